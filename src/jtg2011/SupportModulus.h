#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"
#include "jtg2011/DesignResult.h"

#include <span>

namespace korvane::jtg2011 {

// TCCS 39:2022 formulas 12 to 15 (one number is not known for each): the granular layers as one layer of
// modulus Ex and thickness hx, and the modulus Et at the top of the support.
Checked equivalentModulus(std::span<const GranularLayer> layers);
inline constexpr FormulaForm equivalentModulusForm{"E_{x}", "Σh_{i}^{2}E_{i}÷Σh_{i}^{2}", "MPa",
                                                   "TCCS 39 式(12)～(15)"};
Checked totalThickness(std::span<const GranularLayer> layers);
inline constexpr FormulaForm totalThicknessForm{"h_{x}", "Σh_{i}", "m", "TCCS 39 式(12)～(15)"};
Checked supportExponent(Checked hx);
inline constexpr FormulaForm supportExponentForm{"α", "0.86+0.26ln h_{x}", "", "TCCS 39 式(12)～(15)"};
Checked supportModulus(Checked Ex, Checked E0, Checked alpha);
inline constexpr FormulaForm supportModulusForm{"E_{t}", "(E_{x}÷E_{0})^{α}E_{0}", "MPa", "TCCS 39 式(12)～(15)"};

}  // namespace korvane::jtg2011
