#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"

namespace korvane::jtg2011 {

// The two limit states, both required: fatigue under the design traffic,
// γr·(σpr + σtr) ≤ fr, and the heaviest axle, γr·(σp,max + σt,max) ≤ fr.
Checked fatigueLimitStress(Checked gammaR, Checked sigmaPr, Checked sigmaTr);
inline constexpr FormulaForm fatigueLimitStressForm{"γ_{r}(σ_{pr}+σ_{tr})", "", "MPa", ""};
Checked extremeLimitStress(Checked gammaR, Checked sigmaPmax, Checked sigmaTmax);
inline constexpr FormulaForm extremeLimitStressForm{"γ_{r}(σ_{p,max}+σ_{t,max})", "", "MPa", ""};
// The base's own: γr·σbpr ≤ its flexural strength.
Checked baseLimitStress(Checked gammaR, Checked sigmaBpr);
inline constexpr FormulaForm baseLimitStressForm{"γ_{r}σ_{bpr}", "", "MPa", ""};

}  // namespace korvane::jtg2011
