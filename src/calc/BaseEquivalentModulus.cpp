// Equivalent resilient modulus at the top of the base: JTG D40-2002 formula
// B.1.5, over base (h1, E1) and cushion (h2, E2) on the subgrade (E0); then the
// relative stiffness radius of the slab on that support.
#include "calc/BaseEquivalentModulus.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"

namespace korvane {
namespace {

constexpr double oneThird = 1.0 / 3.0;

}  // namespace

// Formula B.1.5: Ex = (h1²·E1 + h2²·E2) / (h1² + h2²). Squares are written as
// products: pow(x, 2.0) is folded to x*x in an optimised build only, and the
// two differ in the last bit.
Checked equivalentModulus(Checked h1, Checked E1, Checked h2, Checked E2) {
    return (h1 * h1 * E1 + h2 * h2 * E2) / (h1 * h1 + h2 * h2);
}

// Formula B.1.5: Dx = E1·h1³/12 + E2·h2³/12 + (h1+h2)²/4 · [1/(E1·h1) + 1/(E2·h2)]^−1,
// the last term formed as a quotient. The terms are formed one after the
// other, so a fault in an earlier term is the one reported.
Checked equivalentBendingStiffness(Checked h1, Checked E1, Checked h2, Checked E2) {
    return sumInTurn(
        {E1 * pow(h1, 3) / 12, E2 * pow(h2, 3) / 12, (h1 + h2) * (h1 + h2) / 4 / (1 / (E1 * h1) + 1 / (E2 * h2))});
}

// Formula B.1.5: hx = (12·Dx/Ex)^(1/3)
Checked equivalentThickness(Checked Dx, Checked Ex) { return pow(12 * Dx / Ex, oneThird); }

// Formula B.1.5: a = 6.22·[1 − 1.51·(Ex/E0)^−0.45]
Checked regressionCoefficientA(Checked Ex, Checked E0) { return 6.22 * (1 - 1.51 * pow(Ex / E0, -0.45)); }

// Formula B.1.5: b = 1 − 1.44·(Ex/E0)^−0.55
Checked regressionCoefficientB(Checked Ex, Checked E0) { return 1 - 1.44 * pow(Ex / E0, -0.55); }

// Formula B.1.5: Et = a·hx^b·E0·(Ex/E0)^(1/3)
Checked baseTopModulus(Checked a, Checked hx, Checked b, Checked E0, Checked Ex) {
    return a * pow(hx, b) * E0 * pow(Ex / E0, oneThird);
}

// r = 0.537·h·(Ec/Et)^(1/3), for formula B.1.3-1
Checked relativeStiffnessRadius(Checked h, Checked Ec, Checked Et) {
    return relativeStiffnessRadius(h, stiffnessRatioRoot(Ec, Et));
}

Checked stiffnessRatioRoot(Checked Ec, Checked Et) { return pow(Ec / Et, oneThird); }

Checked relativeStiffnessRadius(Checked h, Checked stiffnessRatioRoot) { return 0.537 * h * stiffnessRatioRoot; }

void computeBaseEquivalentModulus(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults faults("computeBaseEquivalentModulus");
    const double E0 = parseNumberPrefix(input.subgradeModulus);
    const double E1 = parseNumberPrefix(input.baseModulus);
    const double E2 = parseNumberPrefix(input.cushionModulus);
    const double h1 = parseNumberPrefix(input.baseThickness);
    const double h2 = parseNumberPrefix(input.cushionThickness);

    // Each step reads the stored, rounded results of the steps before it.
    faults.computing("基层和垫层的当量回弹模量 Ex");
    result.Ex = roundHalfEven(faults.value(equivalentModulus(h1, E1, h2, E2)), 0);
    faults.computing("基层和垫层的当量弯曲刚度 Dx");
    result.Dx = roundHalfEven(faults.value(equivalentBendingStiffness(h1, E1, h2, E2)), 2);
    faults.computing("基层和垫层的当量厚度 hx");
    result.hx = roundHalfEven(faults.value(equivalentThickness(result.Dx, result.Ex)), 3);
    faults.computing("回归系数 a");
    result.a = roundHalfEven(faults.value(regressionCoefficientA(result.Ex, E0)), 3);
    faults.computing("回归系数 b");
    result.b = roundHalfEven(faults.value(regressionCoefficientB(result.Ex, E0)), 3);
    faults.computing("基层顶面当量回弹模量 Et");
    result.Et = roundHalfEven(faults.value(baseTopModulus(result.a, result.hx, result.b, E0, result.Ex)), 0);
}

void computeStiffnessRadius(double h, Checked stiffnessRatioRoot, DesignResult& result) {
    ArithmeticFaults faults("computeStiffnessRadius");
    faults.computing("相对刚度半径 r");
    // Rounded as a double, then held as a single.
    result.r = faults.single(roundHalfEven(faults.value(relativeStiffnessRadius(h, stiffnessRatioRoot)), 3));
}

}  // namespace korvane
