/*
 * Checks where and how a design calculation stops, and the strength margin drawn from a finished
 * one. The fault cases feed calculateDesign a design with a few field values replaced and expect a
 * CalculationError with a given kind and stage name; a further test looks those names up with
 * findStage. The margin test fills in a result by hand and needs no calculation.
 */
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "calc/StrengthMargin.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using support::designWith;
using support::FieldValues;
using Kind = CalculationError::Kind;

// The inputs map field names to values as typed, and the operation is the internal name of the
// stage that has to report the fault.
struct FaultCase {
    const char* name;
    FieldValues inputs;
    Kind kind;
    const char* operation;
};

// The expected stage depends on how strictly a field is read. The pavement width is read strictly,
// so an empty text or 9m is a conversion fault. The growth rate is read leniently: empty or abc
// counts as 0 and ends in 0/0. The slab thickness meets both readings: an empty one divides by
// zero in the load stress stage, while 0.22m gets through that stage and fails at the strict
// reading in the temperature stage. Changing either reading moves faults to another stage.
const FaultCase faultCases[] = {
    {"non-numeric width on a second-class road", {{"pavementWidth", "abc"}}, Kind::conversion, "deriveGradeParameters"},
    {"empty width on a fourth-class road",
     {{"highwayGrade", "四级公路"}, {"pavementWidth", ""}},
     Kind::conversion,
     "deriveGradeParameters"},
    {"width with a unit suffix", {{"pavementWidth", "9m"}}, Kind::conversion, "deriveGradeParameters"},
    {"width beyond a double", {{"pavementWidth", "1e999"}}, Kind::overflow, "deriveGradeParameters"},
    {"empty growth rate is 0/0", {{"growthRate", ""}}, Kind::invalidOperation, "analyseTraffic"},
    {"zero growth rate is 0/0", {{"growthRate", "0"}}, Kind::invalidOperation, "analyseTraffic"},
    {"non-numeric growth rate is 0/0", {{"growthRate", "abc"}}, Kind::invalidOperation, "analyseTraffic"},
    {"axle loads overflowing a double", {{"initialAxleLoads", "1e307"}}, Kind::overflow, "analyseTraffic"},
    {"Ne beyond a single", {{"initialAxleLoads", "1e40"}}, Kind::overflow, "analyseTraffic"},
    {"no cushion layer", {{"cushionThickness", "0"}}, Kind::divisionByZero, "computeBaseEquivalentModulus"},
    {"no base layer", {{"baseThickness", "0"}}, Kind::divisionByZero, "computeBaseEquivalentModulus"},
    {"zero base modulus", {{"baseModulus", "0"}}, Kind::divisionByZero, "computeBaseEquivalentModulus"},
    {"neither layer is 0/0",
     {{"baseThickness", "0"}, {"cushionThickness", ""}},
     Kind::invalidOperation,
     "computeBaseEquivalentModulus"},
    {"empty subgrade modulus", {{"subgradeModulus", ""}}, Kind::divisionByZero, "computeBaseEquivalentModulus"},
    {"Ex rounded to 0 under a thick structure",
     {{"baseModulus", "0.4"}, {"cushionModulus", "0.4"}, {"baseThickness", "2"}, {"cushionThickness", "2"}},
     Kind::divisionByZero,
     "computeBaseEquivalentModulus"},
    {"negative base modulus gives a negative root",
     {{"baseModulus", "-1300"}},
     Kind::invalidOperation,
     "computeBaseEquivalentModulus"},
    {"Et rounded to 0", {{"subgradeModulus", "0.001"}}, Kind::divisionByZero, "computeStiffnessRadius"},
    {"zero slab thickness", {{"slabThickness", "0"}}, Kind::divisionByZero, "computeLoadFatigueStress"},
    {"empty slab thickness fails before the strict reading",
     {{"slabThickness", ""}},
     Kind::divisionByZero,
     "computeLoadFatigueStress"},
    {"steel fibre with the default fibre inputs",
     {{"steelFibre", "1"}},
     Kind::invalidOperation,
     "computeLoadFatigueStress"},
    {"steel fibre of zero diameter",
     {{"steelFibre", "1"}, {"fibreVolumeFraction", "0.008"}, {"fibreLength", "60"}, {"fibreDiameter", "0"}},
     Kind::divisionByZero,
     "computeLoadFatigueStress"},
    {"slab thickness with a unit suffix",
     {{"slabThickness", "0.22m"}},
     Kind::conversion,
     "computeTemperatureFatigueStress"},
    {"zero temperature stress coefficient",
     {{"tempStressCoefficient", "0"}},
     Kind::divisionByZero,
     "computeTemperatureFatigueStress"},
    {"warping stress rounding to 0",
     {{"tempStressCoefficient", "0.0001"}},
     Kind::divisionByZero,
     "computeTemperatureFatigueStress"},
    {"negative warping stress to a fractional power",
     {{"tempStressCoefficient", "-0.71"}},
     Kind::invalidOperation,
     "computeTemperatureFatigueStress"},
};

// The stages run in order and the first fault ends the calculation, so the stage named also shows
// that the earlier ones accepted the input. Zero over zero is expected as invalidOperation, and a
// nonzero number over zero as divisionByZero.
TEST(CalculateDesign, StopsAtTheFirstFaultWithItsKindAndStage) {
    for (const auto& c : faultCases) {
        try {
            calculateDesign(designWith(c.inputs));
            // ADD_FAILURE records the case and lets the loop go on, where FAIL would leave the
            // test and hide the later cases.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name << ": " << e.what();
            EXPECT_EQ(e.operation(), c.operation) << c.name;
            // The wording is left open here; it just must not be empty.
            EXPECT_NE(std::string(e.what()), "") << c.name;
        }
    }
}

// A stage name thrown by the calculation has to be known to findStage as well, so renaming a stage
// means changing both places.
TEST(CalculateDesign, EveryFailingOperationIsAStageTheUserCanBeToldAbout) {
    for (const auto& c : faultCases) {
        EXPECT_NE(findStage(c.operation), nullptr) << c.operation;
    }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// The margin is the difference of the two numbers the report prints, not of
// their single-precision bit patterns.
TEST(StrengthMargin, IsTheDifferenceOfTheRenderedValues) {
    // The strength 5 less the single nearest to 4.897 is about 0.103000164, and those extra digits
    // would show in the output. The margin has to be 0.103, the difference a reader gets from the
    // two printed numbers. It is negative when the stress exceeds the strength, as 5 − 5.001 =
    // −0.001, and plain 0 when they are equal.
    const struct {
        const char* name;
        float fr;
        float combinedStress;
        const char* margin;
    } cases[] = {
        {"adequate slab spares 0.103", 5.0f, 4.897f, "0.103"},
        {"just inadequate start-up slab", 5.0f, 5.001f, "-0.001"},
        {"exactly at the strength", 4.5f, 4.5f, "0"},
        {"fibre concrete with a fractional strength", 6.64f, 5.372f, "1.268"},
    };
    for (const auto& c : cases) {
        DesignResult result;
        // The margin depends on these two fields, so the rest of the result keeps its initial
        // state.
        result.fr = c.fr;
        result.combinedStress = c.combinedStress;
        EXPECT_EQ(formatNumber(strengthMargin(result)), c.margin) << c.name;
    }
}

}  // namespace
}  // namespace korvane
