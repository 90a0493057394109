#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"

namespace korvane::jtg2011 {

// TCCS 39:2022 formula 11: the flexural rigidity of the slab, D = E·h³/(12(1 − ν²)),
// and of the base of a two-layer slab in the same form (unnumbered in the source).
Checked flexuralRigidity(Checked E, Checked h, Checked nu);
inline constexpr FormulaForm slabRigidityForm{"D_{c}", "E_{c}h_{c}^{3}÷[12(1−ν_{c}^{2})]", "MN·m", "TCCS 39 式(11)"};
inline constexpr FormulaForm baseRigidityForm{"D_{b}", "E_{b}h_{b}^{3}÷[12(1−ν_{b}^{2})]", "MN·m", ""};

// The relative stiffness radius of a single-layer slab, r = 1.21·(Dc/Et)^(1/3).
Checked stiffnessRadius(Checked Dc, Checked Et);
inline constexpr FormulaForm stiffnessRadiusForm{"r", "1.21(D_{c}÷E_{t})^{1/3}", "m", "TCCS 39 式(11)"};
// Of a two-layer slab, rg = 1.21·((Dc + Db)/Et)^(1/3).
Checked twoLayerStiffnessRadius(Checked Dc, Checked Db, Checked Et);
inline constexpr FormulaForm twoLayerStiffnessRadiusForm{"r_{g}", "1.21[(D_{c}+D_{b})÷E_{t}]^{1/3}", "m", ""};

}  // namespace korvane::jtg2011
