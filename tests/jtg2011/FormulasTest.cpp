// Each formula of the 2011 method with the worked examples' own printed
// inputs to that step, checked at the rounding the example prints: a formula
// that is wrong by a factor, a sign or an exponent misses its printed digits.
#include "calc/Numbers.h"
#include "jtg2011/CurlingStress.h"
#include "jtg2011/LimitStates.h"
#include "jtg2011/LoadStress.h"
#include "jtg2011/SlabStiffness.h"
#include "jtg2011/SupportModulus.h"
#include "jtg2011/TrafficLoading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace korvane::jtg2011 {
namespace {

std::string printed(Checked x, int decimals) {
    if (x.fault()) return std::string(kindName(*x.fault()));
    return formatNumber(roundHalfEven(x.value(), decimals));
}

// Where the examples cut a value to its printed decimals instead of rounding
// it: t in both, and the two sums of B.1.
std::string cut(Checked x, int decimals) {
    if (x.fault()) return std::string(kindName(*x.fault()));
    const double scale = powerOfTen(decimals);
    return formatNumber(std::trunc(x.value() * scale) / scale);
}

struct Step {
    const char* name;
    Checked value;
    int decimals;
    const char* expected;
    bool cut = false;
};

void expectPrinted(std::initializer_list<Step> steps) {
    for (const Step& s : steps) {
        EXPECT_EQ(s.cut ? cut(s.value, s.decimals) : printed(s.value, s.decimals), s.expected) << s.name;
    }
}

TEST(Jtg2011Formulas, SingleLayerSlabOfExampleB1) {
    const std::vector<GranularLayer> layer{{0.20, 300}};
    expectPrinted({
        {"Ex of one layer is its modulus", equivalentModulus(layer), 0, "300"},
        {"hx", totalThickness(layer), 2, "0.2"},
        {"α", supportExponent(0.20), 3, "0.442"},
        {"Et from the rounded α", supportModulus(300, 40, 0.442), 2, "97.46"},
        {"Dc", flexuralRigidity(29000, 0.23, 0.15), 1, "30.1"},
        {"r", stiffnessRadius(30.1, 97.46), 3, "0.818"},
        {"σps", singleLayerLoadStress(0.818, 0.23, standardAxleLoad), 3, "1.831"},
        {"σpm", singleLayerLoadStress(0.818, 0.23, 150), 3, "2.681"},
        {"σpr", loadFatigueStress(1.00, loadFatigueCoefficient(2.8e4, 0.057), 1.00, 1.831), 3, "3.282"},
        {"σp,max", maximumLoadStress(1.00, 1.00, 2.681), 3, "2.681"},
        {"t, cut", curlingArgument(4.5, 0.818), 3, "1.833", true},
        {"CL", curlingCoefficient(1.833), 3, "0.758"},
        {"BL", curlingStressCoefficient(0.23, 0.758), 3, "0.447"},
        {"σt,max", maximumCurlingStress(1e-5, 0.23, 29000, 86, 0.447), 3, "1.282"},
        {"kt", temperatureFatigueCoefficient(4.5, 1.282, 0.841, 1.323, 0.058), 3, "0.357"},
        {"σtr", temperatureFatigueStress(0.357, 1.282), 3, "0.458"},
        {"fatigue limit state, cut", fatigueLimitStress(1.04, 3.282, 0.458), 3, "3.889", true},
        {"heaviest-axle limit state, cut", extremeLimitStress(1.04, 2.681, 1.282), 3, "4.121", true},
    });
}

TEST(Jtg2011Formulas, TwoLayerSlabOfExampleB2) {
    const Checked rBeta = contactRadius(46.45, 0.903, 3081.98);
    expectPrinted({
        {"Dc", flexuralRigidity(31000, 0.26, 0.15), 2, "46.45"},
        {"Db", flexuralRigidity(1300, 0.20, 0.20), 3, "0.903"},
        {"Et", supportModulus(300, 45, supportExponent(0.18)), 1, "98.7"},
        {"rg", twoLayerStiffnessRadius(46.45, 0.903, 98.7), 3, "0.947"},
        {"σps", twoLayerLoadStress(46.45, 0.903, 0.947, 0.26, standardAxleLoad), 3, "1.541"},
        {"σpm", twoLayerLoadStress(46.45, 0.903, 0.947, 0.26, 180), 3, "2.677"},
        {"σpr", loadFatigueStress(0.87, loadFatigueCoefficient(17.07e6, 0.057), 1.05, 1.541), 3, "3.637"},
        {"σp,max", maximumLoadStress(0.87, 1.05, 2.677), 3, "2.445"},
        {"kn", contactStiffness(0.26, 31000, 0.20, 1300), 2, "3081.98"},
        {"ξ, its sign kept", layerInteraction(3081.98, 0.947, rBeta, 46.45), 3, "0.139"},
        {"t, cut", curlingArgument(4.8, 0.947), 3, "1.689", true},
        {"CL", twoLayerCurlingCoefficient(1.689, 0.139), 3, "0.699"},
        {"BL", curlingStressCoefficient(0.26, 0.699), 3, "0.347"},
        {"σt,max", maximumCurlingStress(1e-5, 0.26, 31000, 92, 0.347), 3, "1.287"},
        {"kt", temperatureFatigueCoefficient(5.0, 1.287, 0.841, 1.323, 0.058), 3, "0.317"},
        {"σtr", temperatureFatigueStress(0.317, 1.287), 3, "0.408"},
        {"fatigue limit state", fatigueLimitStress(1.13, 3.637, 0.408), 3, "4.571"},
        {"heaviest-axle limit state", extremeLimitStress(1.13, 2.445, 1.287), 3, "4.217"},
    });
}

// The Chinese course design H1, to σpm; its Db needs another hb than it
// states. It takes Et from the unrounded α.
TEST(Jtg2011Formulas, SupportAndRigidityOfTheChineseExample) {
    expectPrinted({
        {"α", supportExponent(0.16), 3, "0.384"},
        {"Et", supportModulus(220, 81, supportExponent(0.16)), 1, "118.8"},
        {"Dc", flexuralRigidity(31000, 0.26, 0.15), 1, "46.4"},
    });
}

TEST(Jtg2011Formulas, CumulativeAxleLoads) {
    // TCCS 39:2022 A.3 and H2: 1800 a day, 5 %, 30 years, η 0.18.
    EXPECT_EQ(printed(designLaneAxleLoads(1800, 0.05, 30, 0.18) / 1e3, 0), "7857");
    // No growth is the limit of the sum, not a division by zero.
    EXPECT_EQ(printed(designLaneAxleLoads(1000, 0, 20, 0.2), 0), "1460000");
}

TEST(Jtg2011Formulas, TrafficBandsStateNeAgainstTheAgreedBounds) {
    struct Case {
        double Ne;
        TrafficBand band;
    };
    for (const Case& c : {Case{1e4, {std::nullopt, 3e4}}, Case{3e4, {3e4, 1e6}}, Case{1.707e7, {1e6, 2e7}},
                          Case{5e8, {2e7, std::nullopt}}}) {
        EXPECT_EQ(trafficBand(c.Ne), c.band) << c.Ne;
    }
}

TEST(Jtg2011Formulas, FaultsOfTheFunctionsTheMethodAdds) {
    expectPrinted({
        {"ln of a zero thickness", supportExponent(0), 3, "division-by-zero"},
        {"ln of a negative thickness", supportExponent(-0.1), 3, "invalid-operation"},
        {"sinh beyond a double", curlingCoefficient(1000), 3, "overflow"},
        {"a fault travels through exp", curlingStressCoefficient(Checked(0) / 0.0, 0.5), 3, "invalid-operation"},
    });
}

}  // namespace
}  // namespace korvane::jtg2011
