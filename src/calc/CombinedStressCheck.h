#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/FormulaForm.h"

namespace korvane {

void checkCombinedStress(DesignResult& result);

// The reliability-weighted combined stress γr(σpr + σtr) of the limit state
// γr(σpr + σtr) ≤ fr.
Checked combinedStress(Checked gammaR, Checked sigmaPr, Checked sigmaTr);
// The symbol is the whole formula, and the limit state has no number.
inline constexpr FormulaForm combinedStressForm{"γ_{r}(σ_{pr}+σ_{tr})", "", "MPa", ""};

}  // namespace korvane
