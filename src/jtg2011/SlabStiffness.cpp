// Flexural rigidities and relative stiffness radii: TCCS 39:2022 formula 11
// (single-layer slab) and the two-layer slab of formula 25. The cube roots
// are cbrt's: a power of 1.0/3, a double a little below a third, is not
// quite one.
#include "jtg2011/SlabStiffness.h"

#include "jtg2011/CheckedMath.h"

namespace korvane::jtg2011 {

// D = E·h³ / (12·(1 − ν²))
Checked flexuralRigidity(Checked E, Checked h, Checked nu) { return E * (h * h * h) / (12 * (1 - nu * nu)); }

// r = 1.21·(Dc/Et)^(1/3)
Checked stiffnessRadius(Checked Dc, Checked Et) { return 1.21 * cbrt(Dc / Et); }

// rg = 1.21·((Dc + Db)/Et)^(1/3)
Checked twoLayerStiffnessRadius(Checked Dc, Checked Db, Checked Et) { return 1.21 * cbrt((Dc + Db) / Et); }

}  // namespace korvane::jtg2011
