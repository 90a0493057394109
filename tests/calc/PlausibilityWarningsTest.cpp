/*
 * Checks the warnings laid over a finished calculation, which do not alter its verdict. Each case
 * runs calculateDesign first and passes both input and result on, since some warnings look at the
 * texts entered and others at the computed stresses. Input warnings mark unusual values; result
 * warnings mark numbers the design method cannot vouch for and carry alwaysWarns. The last test
 * follows the second kind into the thickness search, where such rows must not be picked.
 */
#include "calc/PlausibilityWarnings.h"

#include "calc/CalculateDesign.h"
#include "calc/ThicknessDesign.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

using support::designWith;
using support::FieldValues;

// Keeps the order of the warnings, so the comparisons below fix their order as well as their
// number.
std::vector<std::string> subjects(const std::vector<PlausibilityWarning>& warnings) {
    std::vector<std::string> out;
    for (const PlausibilityWarning& w : warnings) out.push_back(w.subject);
    return out;
}

// Copied by fibreSlabWith and left unchanged, so cases cannot affect each other.
const DesignInput fibreSlab =
    designWith({{"steelFibre", "1"}, {"fibreVolumeFraction", "0.008"}, {"fibreLength", "60"}, {"fibreDiameter", "1"}});

// Writes through the reference that fieldText returns. Each name must be a known design field,
// because the lookup's result is dereferenced without a test.
DesignInput fibreSlabWith(FieldValues values) {
    DesignInput input = fibreSlab;
    for (const auto& [name, value] : values) fieldText(input, *findDesignField(name)) = value;
    return input;
}

// Range ends count as inside: 0.12 passes and 0.11 warns. Some limits depend on the concrete: a
// length of 8 warns for a plain slab but not with steel fibres. The fibre length is judged by its
// ratio to the diameter, so 60 / 1 passes while 60 / 0.5 = 120 warns.
TEST(PlausibilityWarnings, EachInputOutsideItsRangeIsNamed) {
    const struct {
        const char* name;
        DesignInput input;
        std::vector<std::string> expected;
    } cases[] = {
        {"the start-up design is a real one", startupDesignInput(), {}},
        {"the steel-fibre example too", fibreSlab, {}},
        {"bounds are inside",
         designWith({{"slabThickness", "0.12"}, {"slabWidth", "3"}, {"tempStressCoefficient", "1"}}),
         {}},
        {"thin slab", designWith({{"slabThickness", "0.11"}}), {"slabThickness"}},
        {"thick slab", designWith({{"slabThickness", "0.51"}}), {"slabThickness"}},
        {"layers",
         designWith({{"baseThickness", "0.05"}, {"cushionThickness", "0.7"}}),
         {"baseThickness", "cushionThickness"}},
        {"wide slab", designWith({{"slabWidth", "5"}}), {"slabWidth"}},
        {"long plain slab", designWith({{"slabLength", "8"}}), {"slabLength"}},
        {"steel-fibre slabs may be longer", fibreSlabWith({{"slabLength", "8"}}), {}},
        {"moduli",
         designWith({{"subgradeModulus", "10"}, {"baseModulus", "30000"}, {"cushionModulus", "20"}}),
         {"subgradeModulus", "baseModulus", "cushionModulus"}},
        {"Bx above 1", designWith({{"tempStressCoefficient", "1.2"}}), {"tempStressCoefficient"}},
        {"falling traffic", designWith({{"growthRate", "-5"}}), {"growthRate"}},
        {"no traffic", designWith({{"initialAxleLoads", ""}}), {"initialAxleLoads"}},
        {"a percentage for the fraction", fibreSlabWith({{"fibreVolumeFraction", "0.8"}}), {"fibreVolumeFraction"}},
        {"the aspect ratio, not the length",
         fibreSlabWith({{"fibreLength", "60"}, {"fibreDiameter", "0.5"}}),
         {"fibreLength"}},
        {"fibre inputs of a plain slab are not read",
         designWith({{"fibreVolumeFraction", "9"}, {"fibreLength", "x"}}),
         {}},
    };
    for (const auto& c : cases) {
        // The calculation must succeed for each case, even those with values far outside practice;
        // an exception here would end the test.
        const std::vector<PlausibilityWarning> warnings = plausibilityWarnings(c.input, calculateDesign(c.input));
        EXPECT_EQ(subjects(warnings), c.expected) << c.name;
        // Unusual inputs alone must not set the flag reserved for results outside the method.
        for (const PlausibilityWarning& w : warnings) EXPECT_FALSE(w.alwaysWarns) << c.name;
    }
    const DesignInput thin = designWith({{"slabThickness", "0.11"}});
    EXPECT_EQ(plausibilityWarnings(thin, calculateDesign(thin)).front().message,
              "板块厚度 0.11 m 不在常用范围 0.12～0.5 m 内");
}

// At 0.0001 m the radius of about 0.0003 rounds to 0, which makes the load stress 0. The warping
// stress rounds to 0.001, its coefficient comes to about -205, and their product is -0.205. The
// combined stress is then negative, so it stays below the strength and the slab counts as
// adequate, which is why a separate check on the results is needed.
TEST(PlausibilityWarnings, ResultsOutsideTheMethodAlwaysWarn) {
    const DesignInput sliver = designWith({{"slabThickness", "0.0001"}});
    const DesignResult result = calculateDesign(sliver);
    EXPECT_TRUE(result.thicknessAdequate) << "the verdict stays as the formulas give it";
    EXPECT_TRUE(isOutsideMethod(result));
    const std::vector<PlausibilityWarning> warnings = plausibilityWarnings(sliver, result);
    EXPECT_EQ(subjects(warnings), (std::vector<std::string>{"slabThickness", "r", "sigmaPs", "sigmaTr"}));
    // Starts at 1 because the first warning is the ordinary one about the thickness entered.
    for (std::size_t i = 1; i < warnings.size(); ++i) EXPECT_TRUE(warnings[i].alwaysWarns) << warnings[i].subject;
    EXPECT_EQ(warnings[3].message, "温度疲劳应力 σtr 为负值（-0.205 MPa），已超出设计方法的适用范围，验算结论不可信");

    const DesignResult real = calculateDesign(startupDesignInput());
    EXPECT_FALSE(isOutsideMethod(real));
    // Each change breaks one condition alone on an otherwise sound result, showing that any of the
    // three suffices.
    const std::function<void(DesignResult&)> outside[] = {
        [](DesignResult& r) { r.r = 0; },
        [](DesignResult& r) { r.sigmaPs = 0; },
        [](DesignResult& r) { r.sigmaTr = -0.001f; },
    };
    for (const auto& change : outside) {
        DesignResult r = real;
        change(r);
        EXPECT_TRUE(isOutsideMethod(r));
        // The start-up design has no warnings of its own, so the single one must come from the
        // change; the assertion also guards the front() call below.
        ASSERT_EQ(plausibilityWarnings(startupDesignInput(), r).size(), 1u);
        EXPECT_TRUE(plausibilityWarnings(startupDesignInput(), r).front().alwaysWarns);
    }
}

// The range starts at the same sliver as above, so its first row passes the stress check and must
// still be refused.
TEST(PlausibilityWarnings, TheDesignNeverNamesARowOutsideTheMethod) {
    const ThicknessDesign design =
        designSlabThickness(startupDesignInput(), ThicknessRange("0.0001", "0.24", "0.0001"));
    const ThicknessRow& sliver = design.rows.front();
    // check() returns a pointer, so it is tested before the lines below dereference it.
    ASSERT_NE(sliver.check(), nullptr);
    EXPECT_TRUE(sliver.check()->thicknessAdequate);
    EXPECT_TRUE(sliver.outsideMethod);
    EXPECT_FALSE(sliver.adequate());
    // thinnestAdequate is an optional index into rows, not a thickness, and has to hold a value
    // before it is used.
    ASSERT_TRUE(design.thinnestAdequate);
    EXPECT_FALSE(design.rows[*design.thinnestAdequate].outsideMethod);
    // The start-up slab of 0.22 narrowly fails with 5.001 against 5, so a pick down among the
    // slivers would be plainly wrong.
    EXPECT_GT(design.rows[*design.thinnestAdequate].thickness, 0.2);
    // No earlier row may be adequate, whether it fails on stress or lies outside the method.
    for (std::size_t i = 0; i < *design.thinnestAdequate; ++i) EXPECT_FALSE(design.rows[i].adequate()) << i;
}

}  // namespace
}  // namespace korvane
