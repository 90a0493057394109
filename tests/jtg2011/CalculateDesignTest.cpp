// The whole chain of the worked examples from their typed inputs, and the
// faults an engineer's typing meets first.
#include "calc/Numbers.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/PlausibilityWarnings.h"
#include "support/Jtg2011Examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace korvane::jtg2011 {
namespace {

// A missing value prints as none, so a table can also demand that a step has no result. Trailing
// zeros are dropped: 0.20 at two decimals prints as 0.2.
std::string at(std::optional<double> value, int decimals) {
    return value ? formatNumber(roundHalfEven(*value, decimals)) : "none";
}

struct Printed {
    const char* name;
    std::optional<double> value;
    int decimals;
    const char* expected;
};

// EXPECT rather than ASSERT lets every step report, so the first name that fails shows where the
// chain goes off.
void expectPrinted(std::initializer_list<Printed> values) {
    for (const Printed& p : values) EXPECT_EQ(at(p.value, p.decimals), p.expected) << p.name;
}

TEST(Jtg2011Chain, ExampleB1FromItsTypedInputs) {
    const DesignResult r = calculateDesign(support::exampleB1());
    expectPrinted({
        {"α", r.alpha, 3, "0.442"},
        // The example rounds α before Et; unrounded, Et is 97.37 and the rest holds.
        {"Et", r.Et, 2, "97.37"},
        {"Dc", r.Dc, 1, "30.1"},
        {"r", r.r, 3, "0.818"},
        {"σps", r.sigmaPs, 3, "1.831"},
        {"σpm", r.sigmaPm, 3, "2.681"},
        {"t", r.t, 3, "1.834"},
        {"CL", r.CL, 3, "0.758"},
        {"BL", r.BL, 3, "0.447"},
        {"kt", r.kt, 3, "0.357"},
        {"σtr", r.sigmaTr, 3, "0.458"},
        // The example cuts σpr 3.2829, t 1.8338 and σt,max 1.2826 to three
        // decimals, and its sums 3.8896 and 4.1215 again: the chain's own sums
        // lie higher by what it cut.
        {"σpr", r.sigmaPr, 4, "3.2829"},
        {"σt,max", r.sigmaTmax, 4, "1.2826"},
        {"fatigue", r.fatigueStress, 4, "3.8907"},
        {"heaviest axle", r.extremeStress, 4, "4.1221"},
        {"no rg on a single-layer slab", r.rg, 3, "none"},
        {"no ξ on a single-layer slab", r.xi, 3, "none"},
    });
    EXPECT_TRUE(r.fatigueAdequate);
    EXPECT_TRUE(r.extremeAdequate);
    EXPECT_TRUE(r.thicknessAdequate);
    // Asks whether there is a base verdict at all: a base that was checked and failed would also
    // break this line.
    EXPECT_FALSE(r.baseAdequate);
}

TEST(Jtg2011Chain, ExampleB2FromItsTypedInputs) {
    const DesignResult r = calculateDesign(support::exampleB2());
    // The two limit states follow from the rows above them, with the 1.13 that the formula tests
    // use for this example: 1.13 × (3.6365 + 0.4064) = 4.5685 and 1.13 × (2.4457 + 1.2845) =
    // 4.2151.
    expectPrinted({
        {"Dc", r.Dc, 2, "46.45"},
        {"Db", r.Db, 3, "0.903"},
        {"Et", r.Et, 1, "98.7"},
        {"rg", r.rg, 3, "0.947"},
        {"σps", r.sigmaPs, 3, "1.541"},
        {"σpm", r.sigmaPm, 3, "2.677"},
        // The example takes σpr and σp,max from σps 1.541 and σpm 2.677.
        {"σpr", r.sigmaPr, 4, "3.6365"},
        {"σp,max", r.sigmaPmax, 4, "2.4457"},
        {"kn", r.kn, 2, "3081.98"},
        {"ξ", r.xi, 3, "0.139"},
        {"t", r.t, 3, "1.689"},
        {"CL", r.CL, 3, "0.699"},
        // The example takes BL 0.347 from CL 0.699; unrounded, the chain gives these.
        {"BL", r.BL, 4, "0.3465"},
        {"σt,max", r.sigmaTmax, 4, "1.2845"},
        {"kt", r.kt, 4, "0.3164"},
        {"σtr", r.sigmaTr, 4, "0.4064"},
        {"fatigue", r.fatigueStress, 4, "4.5685"},
        {"heaviest axle", r.extremeStress, 4, "4.2151"},
        {"no r on a two-layer slab", r.r, 3, "none"},
        {"no base check on a stabilised base", r.sigmaBps, 3, "none"},
    });
    EXPECT_TRUE(r.thicknessAdequate);
}

TEST(Jtg2011Chain, SeparationLayerAndTheBasesOwnCheck) {
    DesignInput input = support::exampleB2();
    input.separationLayer = std::string("1");
    // B2 alone has no base check; 1.5 is the strength the base stress is held against below.
    input.baseFlexuralStrength = "1.5";
    const DesignResult r = calculateDesign(input);
    // With the separation layer kn is a fixed 3000 instead of the 3081.98 that B2 gives, so exact
    // equality holds.
    EXPECT_EQ(r.kn, 3000.0);
    // ASSERT, because the lines below dereference these optionals.
    ASSERT_TRUE(r.sigmaBps && r.sigmaBpr && r.baseStress && r.baseAdequate);
    // Compared exactly, so the factors must be multiplied in the same order as in the calculation;
    // regrouping them could change the last digit.
    EXPECT_EQ(*r.sigmaBpr, std::pow(r.Ne, 0.065) * 1.05 * *r.sigmaBps);
    EXPECT_EQ(*r.baseAdequate, *r.baseStress <= 1.5);
    EXPECT_EQ(r.thicknessAdequate, r.fatigueAdequate && r.extremeAdequate && *r.baseAdequate);
}

TEST(Jtg2011Chain, NeFromTheTrafficWhenNotTyped) {
    DesignInput input = support::exampleB1();
    // A blank text counts as not typed, so Ne comes from the traffic inputs below.
    input.cumulativeAxleLoads = std::string(" ");
    input.initialAxleLoads = "1800";
    input.growthRate = std::string("5");
    input.designPeriod = std::string("30");
    input.laneDistribution = "0.18";
    // 1800 × 365 × 0.18 × (1.05^30 − 1) / 0.05 is about 7857058, compared in whole thousands; the
    // growth rate is typed as a percentage.
    EXPECT_EQ(at(calculateDesign(input).Ne / 1e3, 0), "7857");
}

struct Fault {
    const char* name;
    const char* key;
    const char* text;
    const char* message;
};

TEST(Jtg2011Chain, FaultsNameTheInputInChinese) {
    // Each granular layer is typed as thickness:modulus with commas between layers, so a trailing
    // comma leaves an empty layer. In a plain number the comma is no decimal mark: 1,05 is
    // refused.
    for (const Fault& f : {
             Fault{"zero thickness", "slabThickness", "0", "面层板厚度 hc须大于 0（现为“0”）"},
             Fault{"negative thickness", "slabThickness", "-0.2", "面层板厚度 hc须大于 0（现为“-0.2”）"},
             Fault{"empty coefficient", "reliabilityCoefficient", "", "未填写可靠度系数 γr"},
             Fault{"not a number", "combinedCoefficient", "1,05", "综合系数 kc“1,05”不是一个有效的数值"},
             Fault{"a layer without modulus", "granularLayers", "0.2",
                   "粒料层（厚度:模量，自上而下） hi:Ei的每一层须写作“厚度:模量”（现有“0.2”）"},
             Fault{"an empty layer", "granularLayers", "0.2:300,",
                   "粒料层（厚度:模量，自上而下） hi:Ei中有一层是空的（多了一个逗号？）"},
         }) {
        DesignInput input = support::exampleB1();
        // Replaces one input of an otherwise valid B1 through its pointer to member, so the
        // message can only come from that text.
        input.*findInputField(f.key)->member = f.text;
        try {
            calculateDesign(input);
            ADD_FAILURE() << f.name;
        } catch (const CalculationError& error) {
            EXPECT_EQ(std::string(error.what()), f.message) << f.name;
            // The fault must carry the reading step as its operation, not that of a later formula.
            EXPECT_EQ(error.operation(), readOperation) << f.name;
        }
    }
}

TEST(Jtg2011Chain, TwoLayerSlabWithoutABaseIsRefused) {
    DesignInput input = support::exampleB1();
    // Only the model changes: B1 brings no base, and one message asks for all three base inputs.
    input.slabModel = "twoLayer";
    try {
        calculateDesign(input);
        ADD_FAILURE();
    } catch (const CalculationError& error) {
        EXPECT_EQ(std::string(error.what()), "双层板须有基层：请填写基层厚度 hb、基层弹性模量 Eb 和基层泊松比 νb");
    }
}

TEST(Jtg2011Chain, WarningsInformWithoutChangingTheVerdict) {
    DesignInput input = support::exampleB1();
    input.heaviestAxleLoad = "80";
    const DesignResult r = calculateDesign(input);
    const auto warnings = plausibilityWarnings(r);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].subject, "heaviestAxleLoad");
    EXPECT_EQ(warnings[0].message, "最重轴载 Pm 80 kN 小于标准轴载 100 kN");
    EXPECT_TRUE(plausibilityWarnings(calculateDesign(support::exampleB1())).empty());
}

TEST(Jtg2011Chain, WarningsComeInputsFirstThenTheAxleLoadThenTheMethodsLimits) {
    DesignInput input = support::exampleB1();
    // Each value lies just past its limit: 0.52 over 0.5, 6.5 over 6, 110 over 100, and 90 under
    // the standard 100. Together they also push σtr below zero, which brings the last warning.
    input.slabThickness = "0.52";
    input.slabLength = "6.5";
    input.subgradeModulus = "110";
    input.heaviestAxleLoad = "90";
    const DesignResult r = calculateDesign(input);
    const auto warnings = plausibilityWarnings(r);
    // The number in the σtr message is taken from the result, so the table fixes the wording but
    // not the value.
    const struct {
        std::string subject;
        std::string message;
        bool alwaysWarns;
    } expected[] = {
        {"slabThickness", "面层板厚度 hc 0.52 m 不在常用范围 0.12～0.5 m 内", false},
        {"slabLength", "板长 L 6.5 m 不在常用范围 4～6 m 内", false},
        {"subgradeModulus", "路基回弹模量 E0 110 MPa 不在常用范围 20～100 MPa 内", false},
        {"heaviestAxleLoad", "最重轴载 Pm 90 kN 小于标准轴载 100 kN", false},
        {"sigmaTr",
         "温度疲劳应力 σtr 为负值（" + formatNumber(r.sigmaTr) + " MPa），已超出设计方法的适用范围，验算结论不可信",
         true},
    };
    ASSERT_EQ(warnings.size(), std::size(expected));
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        EXPECT_EQ(warnings[i].subject, expected[i].subject) << i;
        EXPECT_EQ(warnings[i].message, expected[i].message) << i;
        EXPECT_EQ(warnings[i].alwaysWarns, expected[i].alwaysWarns) << i;
    }
    // B1 has a σtr of 0.458 and stays within the method; here σtr is negative.
    EXPECT_TRUE(isOutsideMethod(r));
    EXPECT_FALSE(isOutsideMethod(calculateDesign(support::exampleB1())));
}

}  // namespace
}  // namespace korvane::jtg2011
