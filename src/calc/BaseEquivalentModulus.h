#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/FormulaForm.h"
#include "input/DesignInput.h"

namespace korvane {

void computeBaseEquivalentModulus(const DesignInput& input, DesignResult& result);
// The stiffness radius of a slab h thick, with the factor (Ec/Et)^(1/3)
// that no thickness changes (stiffnessRatioRoot of the result), its fault
// and all: the stage meets that fault here, where r is computed.
void computeStiffnessRadius(double h, Checked stiffnessRatioRoot, DesignResult& result);

// Formula B.1.5, over base (h1, E1) and cushion (h2, E2) on the subgrade (E0),
// term by term: each takes the stored, rounded values of the ones before it.
Checked equivalentModulus(Checked h1, Checked E1, Checked h2, Checked E2);
inline constexpr FormulaForm equivalentModulusForm{"E_{x}", "(h_{1}^{2}E_{1}+h_{2}^{2}E_{2})÷(h_{1}^{2}+h_{2}^{2})",
                                                   "MPa", "式(B.1.5)"};
Checked equivalentBendingStiffness(Checked h1, Checked E1, Checked h2, Checked E2);
inline constexpr FormulaForm equivalentBendingStiffnessForm{
    "D_{x}", "E_{1}h_{1}^{3}÷12+E_{2}h_{2}^{3}÷12+(h_{1}+h_{2})^{2}÷4×[1÷(E_{1}h_{1})+1÷(E_{2}h_{2})]^{−1}", "MN·m",
    "式(B.1.5)"};
Checked equivalentThickness(Checked Dx, Checked Ex);
inline constexpr FormulaForm equivalentThicknessForm{"h_{x}", "(12D_{x}÷E_{x})^{1/3}", "m", "式(B.1.5)"};
Checked regressionCoefficientA(Checked Ex, Checked E0);
inline constexpr FormulaForm regressionCoefficientAForm{"a", "6.22×[1−1.51×(E_{x}÷E_{0})^{−0.45}]", "", "式(B.1.5)"};
Checked regressionCoefficientB(Checked Ex, Checked E0);
inline constexpr FormulaForm regressionCoefficientBForm{"b", "1−1.44×(E_{x}÷E_{0})^{−0.55}", "", "式(B.1.5)"};
Checked baseTopModulus(Checked a, Checked hx, Checked b, Checked E0, Checked Ex);
inline constexpr FormulaForm baseTopModulusForm{"E_{t}", "a·h_{x}^{b}·E_{0}·(E_{x}÷E_{0})^{1/3}", "MPa", "式(B.1.5)"};

// The slab's relative stiffness radius r on that support, for formula B.1.3-1,
// in two factors: (Ec/Et)^(1/3), and r from it.
Checked relativeStiffnessRadius(Checked h, Checked Ec, Checked Et);
Checked stiffnessRatioRoot(Checked Ec, Checked Et);
Checked relativeStiffnessRadius(Checked h, Checked stiffnessRatioRoot);
inline constexpr FormulaForm relativeStiffnessRadiusForm{"r", "0.537h(E_{c}÷E_{t})^{1/3}", "m", "附录B.1.3"};

}  // namespace korvane
