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

bool baseKindSetsKr(std::string_view longitudinalJoint) { return longitudinalJoint == tiedPlainJoint; }

// Formula B.1.3-1: σps = 0.077·r^0.60·h^−2
Checked loadStress(Checked r, Checked h) { return 0.077 * pow(r, 0.6) * pow(h, -2); }

// n = 0.053 − 0.017·ρf·lf/df
Checked steelFibreFatigueExponent(Checked rhoF, Checked lF, Checked dF) { return 0.053 - rhoF * 0.017 * lF / dF; }

// kf = Ne^n
Checked loadFatigueCoefficient(Checked Ne, Checked n) { return pow(Ne, n); }

// Formula B.1.2: σpr = kr·kf·kc·σps
Checked loadFatigueStress(Checked kr, Checked kf, Checked kc, Checked sigmaPs) { return kr * kf * kc * sigmaPs; }

LoadFatigueTerms loadFatigueTerms(const DesignInput& input, const DesignResult& result) {
    LoadFatigueTerms terms;
    if (baseKindSetsKr(input.longitudinalJoint)) {
        terms.kr = input.baseMaterialKind == rigidBase ? krTiedPlainOnRigidBase : krTiedPlainOnOtherBase;
    } else {
        terms.kr = input.longitudinalJoint == untiedJointOrFreeEdge ? krUntiedJointOrFreeEdge : krOtherJoint;
    }
    if (isSteelFibreSelected(input.steelFibre)) {
        const double rhoF = parseNumberPrefix(input.fibreVolumeFraction);
        const double lF = parseNumberPrefix(input.fibreLength);
        const double dF = parseNumberPrefix(input.fibreDiameter);
        terms.fatigueExponent = steelFibreFatigueExponent(rhoF, lF, dF);
    } else {
        terms.fatigueExponent = plainConcreteFatigueExponent;
    }
    // A faulty n is met first, so kf's own fault is then never reached.
    terms.kf = loadFatigueCoefficient(result.Ne, terms.fatigueExponent);
    return terms;
}

void computeLoadFatigueStress(double h, const LoadFatigueTerms& terms, DesignResult& result) {
    ArithmeticFaults faults("computeLoadFatigueStress");

    faults.computing("荷载应力 σps");
    result.sigmaPs = faults.single(roundHalfEven(faults.value(loadStress(result.r, h)), 3));

    result.kr = terms.kr;
    faults.computing("钢纤维混凝土的疲劳指数 n");
    result.fatigueExponent = faults.value(terms.fatigueExponent);

    faults.computing("疲劳应力系数 kf");
    result.kf = faults.single(terms.kf);

    // Rounded from the product narrowed to single.
    faults.computing("荷载疲劳应力 σpr");
    const float product = faults.single(loadFatigueStress(result.kr, result.kf, result.kc, result.sigmaPs));
    result.sigmaPr = faults.single(roundHalfEven(product, 3));
}

}  // namespace korvane
