#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "input/DesignInput.h"

namespace korvane {

void computeBaseEquivalentModulus(const DesignInput& input, DesignResult& result);
void computeStiffnessRadius(const DesignInput& input, DesignResult& result);

// Formula B.1.5, over base (h1, E1) and cushion (h2, E2) on the subgrade (E0),
// term by term: each takes the stored, rounded values of the ones before it.
Checked equivalentModulus(Checked h1, Checked E1, Checked h2, Checked E2);           // Ex
Checked equivalentBendingStiffness(Checked h1, Checked E1, Checked h2, Checked E2);  // Dx
Checked equivalentThickness(Checked Dx, Checked Ex);                                 // hx
Checked regressionCoefficientA(Checked Ex, Checked E0);                              // a
Checked regressionCoefficientB(Checked Ex, Checked E0);                              // b
Checked baseTopModulus(Checked a, Checked hx, Checked b, Checked E0, Checked Ex);    // Et

// The slab's relative stiffness radius r on that support, for formula B.1.3-1.
Checked relativeStiffnessRadius(Checked h, Checked Ec, Checked Et);

}  // namespace korvane
