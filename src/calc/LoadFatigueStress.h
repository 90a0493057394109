#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/FormulaForm.h"
#include "input/DesignInput.h"

#include <string_view>

namespace korvane {

// What of the load fatigue stress no slab thickness changes, each value with
// the fault of its formula, which the stage meets in its turn.
struct LoadFatigueTerms {
    float kr = 0;
    Checked fatigueExponent = 0;  // n
    Checked kf = 0;
};
LoadFatigueTerms loadFatigueTerms(const DesignInput& input, const DesignResult& result);

// The load fatigue stress of a slab h thick whose stiffness radius is in `result`.
void computeLoadFatigueStress(double h, const LoadFatigueTerms& terms, DesignResult& result);

// Whether the base material's kind sets the joint's stress reduction factor
// kr: only under a tied plain joint.
bool baseKindSetsKr(std::string_view longitudinalJoint);

// Formula B.1.3-1: the load stress σps of the standard axle at the critical
// load position, for a slab h thick with the relative stiffness radius r.
Checked loadStress(Checked r, Checked h);
inline constexpr FormulaForm loadStressForm{"σ_{ps}", "0.077r^{0.6}h^{−2}", "MPa", "式(B.1.3-1)"};
// The fatigue exponent n of steel-fibre concrete, from the fibres' volume
// fraction ρf, length lf and diameter df as entered.
Checked steelFibreFatigueExponent(Checked rhoF, Checked lF, Checked dF);
inline constexpr FormulaForm steelFibreFatigueExponentForm{"n", "0.053−0.017ρ_{f}l_{f}÷d_{f}", "", "式(B.1.2)"};
// kf = Ne^n.
Checked loadFatigueCoefficient(Checked Ne, Checked n);
inline constexpr FormulaForm loadFatigueCoefficientForm{"k_{f}", "N_{e}^{n}", "", "式(B.1.2)"};
// Formula B.1.2: σpr = kr·kf·kc·σps.
Checked loadFatigueStress(Checked kr, Checked kf, Checked kc, Checked sigmaPs);
inline constexpr FormulaForm loadFatigueStressForm{"σ_{pr}", "k_{r}k_{f}k_{c}σ_{ps}", "MPa", "式(B.1.2)"};

}  // namespace korvane
