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

void computeBaseEquivalentModulus(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults fp("computeBaseEquivalentModulus");
    const double e0 = parseNumberPrefix(input.subgradeModulus);
    const double e1 = parseNumberPrefix(input.baseModulus);
    const double e2 = parseNumberPrefix(input.cushionModulus);
    const double h1 = parseNumberPrefix(input.baseThickness);
    const double h2 = parseNumberPrefix(input.cushionThickness);

    fp.computing("基层和垫层的当量回弹模量 Ex");
    // Squares are written as products: pow(x, 2.0) is folded to x*x in an
    // optimised build only, and the two differ in the last bit.
    const double h1Squared = fp.mul(h1, h1);
    const double h2Squared = fp.mul(h2, h2);
    result.Ex =
        roundHalfEven(fp.div(fp.add(fp.mul(h1Squared, e1), fp.mul(h2Squared, e2)), fp.add(h1Squared, h2Squared)), 0);

    fp.computing("基层和垫层的当量弯曲刚度 Dx");
    const double baseBending = fp.div(fp.mul(e1, fp.pow(h1, 3.0)), 12.0);
    const double cushionBending = fp.div(fp.mul(e2, fp.pow(h2, 3.0)), 12.0);
    const double h12 = fp.add(h1, h2);
    const double coupling =
        fp.div(fp.div(fp.mul(h12, h12), 4.0), fp.add(fp.div(1.0, fp.mul(e1, h1)), fp.div(1.0, fp.mul(e2, h2))));
    result.Dx = roundHalfEven(fp.add(fp.add(baseBending, cushionBending), coupling), 2);

    fp.computing("基层和垫层的当量厚度 hx");
    result.hx = roundHalfEven(fp.pow(fp.div(fp.mul(12.0, result.Dx), result.Ex), oneThird), 3);

    fp.computing("回归系数 a");
    const double modulusRatio = fp.div(result.Ex, e0);
    result.a = roundHalfEven(fp.mul(6.22, fp.sub(1.0, fp.mul(1.51, fp.pow(modulusRatio, -0.45)))), 3);

    fp.computing("回归系数 b");
    result.b = roundHalfEven(fp.sub(1.0, fp.mul(1.44, fp.pow(fp.div(result.Ex, e0), -0.55))), 3);

    fp.computing("基层顶面当量回弹模量 Et");
    const double et =
        fp.mul(fp.mul(fp.mul(result.a, fp.pow(result.hx, result.b)), e0), fp.pow(fp.div(result.Ex, e0), oneThird));
    result.Et = roundHalfEven(et, 0);
}

void computeStiffnessRadius(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults fp("computeStiffnessRadius");
    fp.computing("相对刚度半径 r");
    const double h = parseNumberPrefix(input.slabThickness);
    const double r = fp.mul(fp.mul(0.537, h), fp.pow(fp.div(static_cast<double>(result.Ec), result.Et), oneThird));
    // Rounded as a double, then held as a single.
    result.r = fp.narrow(roundHalfEven(r, 3));
}

}  // namespace korvane
