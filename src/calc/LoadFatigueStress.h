#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "input/DesignInput.h"

#include <string_view>

namespace korvane {

void computeLoadFatigueStress(const DesignInput& input, DesignResult& result);

// Whether the base material's kind sets the joint's stress reduction factor
// kr: only under a tied plain joint.
bool baseKindSetsKr(std::string_view longitudinalJoint);

// Formula B.1.3-1: the load stress σps of the standard axle at the critical
// load position, for a slab h thick with the relative stiffness radius r.
Checked loadStress(Checked r, Checked h);
// The fatigue exponent n of steel-fibre concrete, from the fibres' volume
// fraction ρf, length lf and diameter df as entered.
Checked steelFibreFatigueExponent(Checked rhoF, Checked lF, Checked dF);
// kf = Ne^n.
Checked loadFatigueCoefficient(Checked Ne, Checked n);
// Formula B.1.2: σpr = kr·kf·kc·σps.
Checked loadFatigueStress(Checked kr, Checked kf, Checked kc, Checked sigmaPs);

}  // namespace korvane
