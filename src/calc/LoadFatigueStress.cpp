// Load fatigue stress: JTG D40-2002 formula B.1.3-1 (load stress σps at the
// critical load position) and formula B.1.2 (σpr = kr·kf·kc·σps).
#include "calc/LoadFatigueStress.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"

#include <array>
#include <string_view>

namespace korvane {
namespace {

// Joint stress reduction factor kr, in the order the joint is tested.
constexpr std::string_view tiedPlainJoint = "设拉杆平缝";
constexpr std::string_view rigidBase = "刚性和半刚性";
constexpr float krTiedPlainOnRigidBase = 0.87f;
constexpr float krTiedPlainOnOtherBase = 0.92f;
constexpr std::string_view untiedJointOrFreeEdge = "不设拉杆平缝或自由边";
constexpr float krUntiedJointOrFreeEdge = 1.0f;
constexpr float krOtherJoint = 0.8f;  // the tied tongue-and-groove joint, and any other text

constexpr double plainConcreteFatigueExponent = 0.057;

}  // namespace

void computeLoadFatigueStress(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults fp("computeLoadFatigueStress");

    fp.computing("荷载应力 σps");
    const double h = parseNumberPrefix(input.slabThickness);
    const double x = fp.mul(fp.pow(static_cast<double>(result.r), 0.6), 0.077);
    result.sigmaPs = fp.narrow(roundHalfEven(fp.mul(fp.pow(h, -2.0), x), 3));

    if (input.longitudinalJoint == tiedPlainJoint) {
        result.kr = input.baseMaterialKind == rigidBase ? krTiedPlainOnRigidBase : krTiedPlainOnOtherBase;
    } else {
        result.kr = input.longitudinalJoint == untiedJointOrFreeEdge ? krUntiedJointOrFreeEdge : krOtherJoint;
    }

    if (isSteelFibreSelected(input.steelFibre)) {
        fp.computing("钢纤维混凝土的疲劳指数 n");
        const double rhoF = parseNumberPrefix(input.fibreVolumeFraction);
        const double lF = parseNumberPrefix(input.fibreLength);
        const double dF = parseNumberPrefix(input.fibreDiameter);
        result.fatigueExponent = fp.sub(0.053, fp.div(fp.mul(fp.mul(rhoF, 0.017), lF), dF));
    } else {
        result.fatigueExponent = plainConcreteFatigueExponent;
    }

    fp.computing("疲劳应力系数 kf");
    result.kf = fp.narrow(fp.pow(static_cast<double>(result.Ne), result.fatigueExponent));

    fp.computing("荷载疲劳应力 σpr");
    const double product = fp.mul(
        fp.mul(fp.mul(static_cast<double>(result.kr), static_cast<double>(result.kf)), static_cast<double>(result.kc)),
        static_cast<double>(result.sigmaPs));
    result.sigmaPr = fp.narrow(roundHalfEven(fp.narrow(product), 3));
}

}  // namespace korvane
