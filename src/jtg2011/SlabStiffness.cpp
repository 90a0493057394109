// Flexural rigidities and relative stiffness radii: TCCS 39:2022 formula 11
// (single-layer slab) and the two-layer slab of formula 25.
#include "jtg2011/SlabStiffness.h"

namespace korvane::jtg2011 {

// D = E·h³ / (12·(1 − ν²))
Checked flexuralRigidity(Checked E, Checked h, Checked nu) { return E * (h * h * h) / (12 * (1 - nu * nu)); }

// r = 1.21·(Dc/Et)^(1/3)
Checked stiffnessRadius(Checked Dc, Checked Et) { return 1.21 * pow(Dc / Et, 1.0 / 3); }

// rg = 1.21·((Dc + Db)/Et)^(1/3)
Checked twoLayerStiffnessRadius(Checked Dc, Checked Db, Checked Et) { return 1.21 * pow((Dc + Db) / Et, 1.0 / 3); }

}  // namespace korvane::jtg2011
