/*
 * Runs the whole calculation from input texts to stored results and compares it with worked
 * numbers. Cases change a few fields of the start-up design, so each one isolates a table row, a
 * branch or a way of reading text. Results are compared twice over: as rendered text for
 * readability, and as exact floats and doubles where rendering would hide a difference. The final
 * stage is also run by itself on a hand-filled result, to probe the limit between adequate and
 * not.
 */
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/CombinedStressCheck.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using support::designWith;
using support::FieldValues;
using support::rendered;

// An empty input list means the unchanged start-up design. Only the fields a case is about are
// listed as expected, and each can be traced from the start-up run: a width of 7 raises eta from
// 0.39 to 0.62, so Ne becomes 9884571 · 0.62 / 0.39, about 1.571393E+07. Axle loads of "abc" read
// as 0, and 0 to the power 0.057 is 0, so kf and sigmaPr vanish too.
struct WorkedCase {
    const char* name;
    FieldValues inputs;
    FieldValues expected;  // result field → as formatNumber renders it
};

// Each case's expected fields read as a block.
// clang-format off
const WorkedCase workedCases[] = {
    {"start-up run, every field", {},
     {{"designPeriod", "20"}, {"safetyClass", "三级"}, {"eta", "0.39"}, {"kc", "1.2"}, {"gammaR", "1.13"},
      {"Ne", "9884571"}, {"trafficClass", "重交通"}, {"fr", "5"}, {"Ec", "31000"}, {"Ex", "1013"}, {"Dx", "2.57"},
      {"hx", "0.312"}, {"a", "4.293"}, {"b", "0.792"}, {"Et", "165"}, {"r", "0.677"}, {"sigmaPs", "1.259"},
      {"kr", "0.87"}, {"fatigueExponent", "0.057"}, {"kf", "2.504451"}, {"sigmaPr", "3.292"}, {"Tg", "88"},
      {"tempA", "0.828"}, {"tempB", "0.041"}, {"tempC", "1.323"}, {"sigmaTm", "2.131"}, {"kt", "0.532"},
      {"sigmaTr", "1.134"}, {"combinedStress", "5.001"}, {"thicknessAdequate", "false"}}},
    {"motorway takes 30 years, first safety class and Ne in E form", {{"highwayGrade", "高速公路"}},
     {{"designPeriod", "30"}, {"safetyClass", "一级"}, {"eta", "0.22"}, {"kc", "1.3"}, {"gammaR", "1.33"},
      {"Ne", "1.120358E+07"}, {"trafficClass", "重交通"}}},
    {"first-class highway", {{"highwayGrade", "一级公路"}},
     {{"designPeriod", "30"}, {"safetyClass", "二级"}, {"eta", "0.22"}, {"kc", "1.25"}, {"gammaR", "1.23"}}},
    {"width of exactly 7 m is narrow", {{"pavementWidth", "7"}}, {{"eta", "0.62"}, {"Ne", "1.571393E+07"}}},
    {"medium traffic lowers fr and Ec", {{"initialAxleLoads", "100"}},
     {{"Ne", "470693.8"}, {"trafficClass", "中等交通"}, {"fr", "4.5"}, {"Ec", "29000"}, {"r", "0.662"}}},
    {"light traffic", {{"initialAxleLoads", "5"}},
     {{"Ne", "23534.69"}, {"trafficClass", "轻交通"}, {"fr", "4"}, {"Ec", "27000"}}},
    {"extra-heavy traffic", {{"highwayGrade", "高速公路"}, {"initialAxleLoads", "5000"}},
     {{"Ne", "2.66752E+07"}, {"trafficClass", "特重交通"}, {"fr", "5"}, {"Ec", "31000"}}},
    {"third-class grade falls to the last row", {{"highwayGrade", "三级公路"}},
     {{"designPeriod", "20"}, {"safetyClass", "四级"}, {"kc", "1.1"}, {"gammaR", "1.11"}, {"eta", "0.39"}}},
    {"fourth-class grade with a narrow pavement", {{"highwayGrade", "四级公路"}, {"pavementWidth", "6.5"}},
     {{"safetyClass", "四级"}, {"eta", "0.62"}}},
    {"empty grade text falls to the last row", {{"highwayGrade", ""}}, {{"safetyClass", "四级"}, {"kc", "1.1"}}},
    {"motorway never reads the width", {{"highwayGrade", "高速公路"}, {"pavementWidth", "abc"}}, {{"eta", "0.22"}}},
    {"negative growth goes through the formula", {{"growthRate", "-5"}}, {{"Ne", "3835420"}}},
    {"no axle loads give Ne 0, light traffic and no load fatigue", {{"initialAxleLoads", "abc"}},
     {{"Ne", "0"}, {"trafficClass", "轻交通"}, {"kf", "0"}, {"sigmaPr", "0"}}},
    {"second structure",
     {{"baseThickness", "0.2"}, {"cushionThickness", "0.2"}, {"baseModulus", "1500"}, {"cushionModulus", "500"},
      {"subgradeModulus", "40"}, {"slabThickness", "0.24"}},
     {{"Ex", "1000"}, {"Dx", "4.33"}, {"hx", "0.373"}, {"a", "4.014"}, {"b", "0.755"}, {"Et", "223"}, {"r", "0.668"}}},
    {"steel fibre lowers the fatigue exponent",
     {{"steelFibre", "1"}, {"fibreVolumeFraction", "0.008"}, {"fibreLength", "60"}, {"fibreDiameter", "1"}},
     {{"fatigueExponent", "0.04484"}, {"kf", "2.058988"}, {"sigmaPr", "2.706"}, {"combinedStress", "4.339"},
      {"thicknessAdequate", "true"}}},
    {"a fibre ratio above 0.053/0.017 makes kf fall below 1",
     {{"steelFibre", "1"}, {"fibreVolumeFraction", "0.1"}, {"fibreLength", "60"}, {"fibreDiameter", "1"}},
     {{"fatigueExponent", "-0.049"}, {"kf", "0.4541999"}}},
    {"greyed box is plain concrete and never reads the fibres",
     {{"steelFibre", "2"}, {"fibreDiameter", "abc"}},
     {{"fatigueExponent", "0.057"}, {"kf", "2.504451"}, {"sigmaPr", "3.292"}}},
    {"tied plain joint on a flexible base", {{"baseMaterialKind", "柔性"}}, {{"kr", "0.92"}, {"sigmaPr", "3.481"}}},
    {"untied joint or free edge", {{"longitudinalJoint", "不设拉杆平缝或自由边"}, {"baseMaterialKind", "x"}},
     {{"kr", "1"}}},
    {"tied tongue-and-groove joint", {{"longitudinalJoint", "设拉杆企口缝"}}, {{"kr", "0.8"}}},
    {"unlisted joint text", {{"longitudinalJoint", "其它"}}, {{"kr", "0.8"}}},
    {"zone III", {{"naturalZone", "Ⅲ区"}}, {{"Tg", "95"}, {"tempA", "0.855"}, {"tempB", "0.041"}, {"tempC", "1.355"}}},
    {"zone IV", {{"naturalZone", "Ⅳ区"}}, {{"Tg", "92"}, {"tempA", "0.841"}, {"tempB", "0.058"}, {"tempC", "1.323"}}},
    {"zone V", {{"naturalZone", "Ⅴ区"}}, {{"Tg", "88"}, {"tempA", "0.871"}, {"tempB", "0.071"}, {"tempC", "1.287"}}},
    {"zone VI", {{"naturalZone", "Ⅵ区"}}, {{"Tg", "92"}, {"tempA", "0.837"}, {"tempB", "0.038"}, {"tempC", "1.382"}}},
    {"zone VII", {{"naturalZone", "Ⅶ区"}},
     {{"Tg", "98"}, {"tempA", "0.834"}, {"tempB", "0.052"}, {"tempC", "1.27"}, {"sigmaTm", "2.373"}, {"kt", "0.572"},
      {"sigmaTr", "1.357"}}},
    {"zone spelt with Latin letters is not zone II", {{"naturalZone", "II区"}}, {{"Tg", "98"}, {"tempC", "1.27"}}},
    {"strict reading accepts a trailing blank", {{"slabThickness", "0.22 "}},
     {{"sigmaTm", "2.131"}, {"combinedStress", "5.001"}}},
};
// clang-format on

TEST(Stages, GiveTheWorkedNumbers) {
    // Inputs a branch does not need may hold nonsense: the motorway case sets the width to "abc"
    // and must still finish, as must the plain slab with a fibre diameter of "abc". Reading those
    // fields strictly and up front would make this loop throw.
    for (const auto& c : workedCases) {
        const DesignResult result = calculateDesign(designWith(c.inputs));
        for (const auto& [field, expected] : c.expected) {
            // The name of the field goes into the message because one case may check thirty of
            // them.
            EXPECT_EQ(rendered(result, field), expected) << c.name << ": " << field;
        }
    }
}

// Guards the stored type of each result as well as its value. A rounded 3.292 held as a single
// equals 3.292f but not the double 3.292, while Dx is held as a double and equals 2.57 exactly.
// Changing a member's type or rounding it at another point would break these lines even if the
// printed text stayed the same.
TEST(Stages, HoldValuesAtTheirStoragePrecision) {
    const DesignResult startup = calculateDesign(startupDesignInput());
    // Rounded singles are the nearest single to the rounded double.
    EXPECT_EQ(startup.sigmaPr, 3.292f);
    EXPECT_EQ(startup.r, 0.677f);
    EXPECT_EQ(startup.Dx, 2.57);
    // Et from the stored, rounded Ex, Dx, hx, a and b: 165.48, not 166 from unrounded ones.
    EXPECT_EQ(startup.Et, 165.0);

    // Rendered, this is 470693.8; the full value shows that Ne is narrowed to a single and not
    // rounded to decimals.
    EXPECT_EQ(calculateDesign(designWith({{"initialAxleLoads", "100"}})).Ne, 470693.84375f);
    EXPECT_EQ(calculateDesign(designWith({{"initialAxleLoads", "5"}})).Ne, 23534.69140625f);
    // E form prints 1.120358E+07 and drops the last digit, so only a direct comparison can see the
    // final 3.
    EXPECT_EQ(calculateDesign(designWith({{"highwayGrade", "高速公路"}})).Ne, 11203583.0f);
    EXPECT_EQ(calculateDesign(designWith({{"pavementWidth", "7"}})).Ne, 15713933.0f);
}

// No stage hands its parsed number to the next. A shared number parsed once would either let
// "0.22m" through everywhere or stop it earlier, and the operation named in the error would
// change.
TEST(Stages, EachStageReadsTheInputTextAnew) {
    // The load stress reads 0.22 from "0.22m"; only the strict reading of the
    // temperature stage stops it.
    try {
        // The unit suffix passes the lenient reading, so the stages before the temperature stress
        // must all finish.
        calculateDesign(designWith({{"slabThickness", "0.22m"}}));
        FAIL();
    } catch (const CalculationError& e) {
        EXPECT_EQ(e.operation(), "computeTemperatureFatigueStress");
        EXPECT_EQ(e.kind(), CalculationError::Kind::conversion);
    }
}

// The stress is rounded to three decimals before the comparison, and equality passes. 1.25 · (3 +
// 1) is exactly 5; 5.0004 becomes 5.000 and is adequate though the unrounded value exceeds the
// strength; 1.13 · 4.426 = 5.00138 becomes 5.001 and fails.
TEST(CombinedStressCheck, TheStoredRoundedStressMeetsTheStrength) {
    struct Case {
        const char* name;
        float sigmaPr, sigmaTr, gammaR, fr;
        const char* combined;
        bool adequate;
    } cases[] = {
        {"equal to fr is adequate", 3.0f, 1.0f, 1.25f, 5.0f, "5", true},
        {"5.0004 rounds to 5 and passes", 5.0004f, 0.0f, 1.0f, 5.0f, "5", true},
        {"5.001 exceeds 5", 3.292f, 1.134f, 1.13f, 5.0f, "5.001", false},
    };
    for (const auto& c : cases) {
        // A fresh result for each case, so no verdict carries over from the one before.
        DesignResult result;
        result.sigmaPr = c.sigmaPr;
        result.sigmaTr = c.sigmaTr;
        result.gammaR = c.gammaR;
        result.fr = c.fr;
        // Reads the four fields set above and writes the combined stress and the verdict into the
        // same object, so earlier stages need not run here.
        checkCombinedStress(result);
        EXPECT_EQ(rendered(result, "combinedStress"), c.combined) << c.name;
        EXPECT_EQ(result.thicknessAdequate, c.adequate) << c.name;
    }
}

}  // namespace
}  // namespace korvane
