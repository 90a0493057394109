/*
 * Checks how a from/to/step text triple becomes a grid of slab thicknesses, and how the design is
 * run once for each of them. The sweep yields one row per thickness holding either a check or an
 * error, and an optional index of the thinnest adequate row. Results are held against
 * calculateDesign on the same inputs, mostly bit for bit, so the sweep cannot drift into
 * arithmetic of its own. The later search test does the same for the numeric path, where one
 * thickness-independent stage is computed first and then reused for every row.
 */
#include "calc/ThicknessDesign.h"

#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {
namespace {

using support::designWith;
using support::FieldValues;

// Collects the texts in index order, so that one comparison against a list covers the count, the
// order and the decimals written.
std::vector<std::string> texts(const ThicknessRange& range) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < range.count(); ++i) out.push_back(range.thicknessText(i));
    return out;
}

// The three numbers stay as text because the way they are written matters: from "0.2" with step
// "0.01" must give "0.20", which a double could not tell apart from "0.2".
struct GridCase {
    const char* name;
    const char* from;
    const char* to;
    const char* step;
    std::vector<std::string> expected;
};

// The upper end need not lie on the grid: from 0.20 by 0.05, the next thickness after 0.25 would
// be 0.30, above 0.2999, so two remain. Decimals come from the step once trailing zeros of from
// are set aside, which is why "0.250" is accepted with a step of "0.05".
const GridCase gridCases[] = {
    {"to on the grid is the last thickness", "0.16", "0.19", "0.01", {"0.16", "0.17", "0.18", "0.19"}},
    {"to off the grid stops at the last thickness not above it", "0.20", "0.2999", "0.05", {"0.20", "0.25"}},
    {"a single thickness when from equals to", "0.22", "0.22", "0.01", {"0.22"}},
    {"texts carry the step's decimals, not from's", "0.2", "0.23", "0.01", {"0.20", "0.21", "0.22", "0.23"}},
    {"trailing zeros of from are not decimals it needs", "0.250", "0.3", "0.05", {"0.25", "0.30"}},
    {"a step written with three decimals", "0.3", "0.302", "0.001", {"0.300", "0.301", "0.302"}},
    {"whole-metre steps have no point", "1", "3", "1", {"1", "2", "3"}},
    {"blanks around the numbers are allowed", " 0.16 ", "0.17\t", " 0.01", {"0.16", "0.17"}},
    {"four-decimal steps stay exact across a decimal place",
     "0.0001",
     "0.0011",
     "0.0001",
     {"0.0001", "0.0002", "0.0003", "0.0004", "0.0005", "0.0006", "0.0007", "0.0008", "0.0009", "0.0010", "0.0011"}},
};

TEST(ThicknessRange, ThicknessesAreExactDecimalsOfTheStep) {
    for (const GridCase& c : gridCases) {
        EXPECT_EQ(texts(ThicknessRange(c.from, c.to, c.step)), c.expected) << c.name;
    }
}

TEST(ThicknessRange, DefaultIsTwentyFiveThicknessesFrom016To040) {
    const ThicknessRange range;
    // Both ends count: (0.40 - 0.16) / 0.01 is 24 steps, hence 25 thicknesses and a last index of
    // 24. The count is asserted because the indices below rely on it.
    ASSERT_EQ(range.count(), 25u);
    EXPECT_EQ(range.thicknessText(0), "0.16");
    EXPECT_EQ(range.thicknessText(24), "0.40");
    // The numbers are the decimals themselves, not sums of 0.01.
    for (std::size_t i = 0; i < range.count(); ++i) {
        // Comparing the bits demands the very double that parsing the text gives. Adding 0.01
        // repeatedly would gather rounding errors that a tolerance would hide, and a row would
        // then differ from a single check of the same text.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(range.thickness(i)),
                  std::bit_cast<std::uint64_t>(parseNumberPrefix(range.thicknessText(i))))
            << range.thicknessText(i);
    }
}

TEST(ThicknessRange, TenThousandThicknessesAreTheLimit) {
    // From 0.0001 to 1 by 0.0001 is exactly 10000 thicknesses; one more step to 1.0001 makes
    // 10001, and the constructor itself refuses it.
    EXPECT_EQ(ThicknessRange("0.0001", "1", "0.0001").count(), 10000u);
    EXPECT_THROW(ThicknessRange("0.0001", "1.0001", "0.0001"), ThicknessRangeError);
}

// messagePart is a fragment the message has to contain, so the wording around it may change
// without touching the table.
struct RefusedCase {
    const char* name;
    const char* from;
    const char* to;
    const char* step;
    const char* messagePart;
};

// Most rows spoil one thing and keep the other numbers valid, so that the expected reason is the
// one reported. In the decimals case 0.165 has three decimals against two in 0.01, and 0.01 to
// 1000 by 0.01 would be 100000 thicknesses, ten times the limit.
const RefusedCase refusedCases[] = {
    {"reversed range", "0.40", "0.16", "0.01", "起始厚度大于终止厚度"},
    {"zero step", "0.16", "0.40", "0", "步长必须大于 0"},
    {"negative step", "0.16", "0.40", "-0.01", "步长必须大于 0"},
    {"empty from", "", "0.40", "0.01", "起始厚度“”不是一个数"},
    {"unit suffix on to", "0.16", "0.40m", "0.01", "终止厚度“0.40m”不是一个数"},
    {"exponent form is not a plain decimal", "0.16", "0.40", "1e-2", "不是一个数"},
    {"lone point", "0.16", ".", "0.01", "不是一个数"},
    {"zero thickness", "0", "0.40", "0.01", "起始厚度必须大于 0"},
    {"from finer than the step", "0.165", "0.40", "0.01", "小数位数多于厚度步长"},
    {"more than ten thousand thicknesses", "0.01", "1000", "0.01", "超过上限 10000"},
    {"too many decimals for exact sums", "0.16", "0.40", "0.0000000001", "小数位数过多"},
    {"too large for exact sums", "0.16", "99999999999", "0.01", "过大"},
};

TEST(ThicknessRange, RefusesWhatCannotBeSweptWithAClearMessage) {
    for (const RefusedCase& c : refusedCases) {
        try {
            ThicknessRange(c.from, c.to, c.step);
            // Reached when the constructor returns normally. A failure is added instead of
            // asserted, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ThicknessRangeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(DesignSlabThickness, StartUpValuesFailAt022AndNameTheThinnestAdequate) {
    const ThicknessDesign design = designSlabThickness(startupDesignInput());
    ASSERT_EQ(design.rows.size(), 25u);
    // Row 6 is 0.16 + 6 × 0.01 = 0.22; the text is asserted next, so a changed default range fails
    // there and not in the stress figures.
    const ThicknessRow& at022 = design.rows[6];
    ASSERT_EQ(at022.slabThickness, "0.22");
    ASSERT_NE(at022.check(), nullptr);
    EXPECT_EQ(formatNumber(at022.check()->combinedStress), "5.001");
    EXPECT_FALSE(at022.adequate());
    ASSERT_TRUE(design.thinnestAdequate);
    EXPECT_EQ(design.rows[*design.thinnestAdequate].slabThickness, "0.23");
    // Finding an adequate row is not enough for it to be the thinnest: each row before it, 0.16 up
    // to 0.22, must fail.
    for (std::size_t i = 0; i < *design.thinnestAdequate; ++i) EXPECT_FALSE(design.rows[i].adequate()) << i;
}

// A row is the check of the whole input with its own thickness text in place
// of the trial one: the steel-fibre inputs and the zone must reach it, the
// trial thickness must not.
TEST(DesignSlabThickness, ARowChecksTheInputWithOnlyItsThicknessChanged) {
    // The trial thickness 0.5 lies outside the swept range of 0.15 to 0.35, so no row can match it
    // by chance.
    const FieldValues fibre{{"steelFibre", "1"},    {"fibreVolumeFraction", "0.008"}, {"fibreLength", "60"},
                            {"fibreDiameter", "1"}, {"naturalZone", "Ⅶ区"},           {"slabThickness", "0.5"}};
    const ThicknessDesign design = designSlabThickness(designWith(fibre), ThicknessRange("0.15", "0.35", "0.005"));
    const ThicknessRow& row = design.rows.at(1);
    ASSERT_EQ(row.slabThickness, "0.155");
    ASSERT_NE(row.check(), nullptr);

    // The reference is built by hand from the same fields, with the row's own thickness text
    // replacing the trial one.
    DesignInput alone = designWith(fibre);
    alone.slabThickness = "0.155";
    const DesignResult expected = calculateDesign(alone);
    const ThicknessCheck& c = *row.check();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.sigmaPr), std::bit_cast<std::uint32_t>(expected.sigmaPr));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.sigmaTr), std::bit_cast<std::uint32_t>(expected.sigmaTr));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.combinedStress), std::bit_cast<std::uint32_t>(expected.combinedStress));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(c.fr), std::bit_cast<std::uint32_t>(expected.fr));
    EXPECT_EQ(c.thicknessAdequate, expected.thicknessAdequate);
    // Guards the comparisons above: if thickness had no effect on sigmaPr, they would hold even
    // for a sweep that passed the trial value on.
    EXPECT_NE(std::bit_cast<std::uint32_t>(c.sigmaPr),
              std::bit_cast<std::uint32_t>(calculateDesign(designWith(fibre)).sigmaPr))
        << "the trial thickness 0.5 must not reach the row";
}

// Each row is the single check at its thickness with the Bx the readings
// give it: the same calculation, bit for bit, not a formula of its own.
TEST(DesignSlabThickness, ARowWithReadingsIsTheCheckAtItsThicknessAndBx) {
    // The trial Bx is left at its start-up value; the readings have to override it in the rows.
    const DesignInput input =
        designWith({{"highwayGrade", "一级公路"}, {"pavementWidth", "7"}, {"initialAxleLoads", "3500"}});
    const ThicknessDesign design =
        designSlabThickness(input, ThicknessRange("0.16", "0.40", "0.01"), BxReadings::parse("0.20:0.78,0.30:0.45"));
    // The row supplies its Bx as text, so the single check parses the same characters a user could
    // type, and any rounding made while interpolating is already in them.
    for (const ThicknessRow& row : design.rows) {
        DesignInput alone = input;
        alone.slabThickness = row.slabThickness;
        alone.tempStressCoefficient = row.bx.text;
        const DesignResult expected = calculateDesign(alone);
        ASSERT_NE(row.check(), nullptr) << row.slabThickness;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(row.check()->combinedStress),
                  std::bit_cast<std::uint32_t>(expected.combinedStress))
            << row.slabThickness;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(row.check()->sigmaTr), std::bit_cast<std::uint32_t>(expected.sigmaTr));
        // designInputFor must rebuild the whole input of a row, not just the two fields that
        // changed, because the complete DesignInput is compared.
        EXPECT_EQ(designInputFor(input, row), alone);
        // An interpolated Bx or one read directly does not count as assumed; one taken from the
        // nearest reading does.
        EXPECT_EQ(row.bxAssumed(), row.bx.source == BxSource::nearest) << row.slabThickness;
    }
    // Row 4 is 0.20, a thickness with a reading of its own. Row 9 is 0.25, halfway between the
    // readings at 0.20 and 0.30, so its Bx is (0.78 + 0.45) / 2 = 0.615.
    EXPECT_EQ(design.rows[4].bx.source, BxSource::reading);
    EXPECT_EQ(design.rows[9].bx.text, "0.615");
    // With Bx falling as the slab thickens, the design finds a thickness that
    // the trial Bx of 0.71 at every thickness missed.
    ASSERT_TRUE(design.thinnestAdequate);
    EXPECT_EQ(design.rows[*design.thinnestAdequate].slabThickness, "0.26");
    EXPECT_FALSE(designSlabThickness(input).thinnestAdequate);
}

TEST(DesignSlabThickness, WithoutReadingsEveryRowButTheTrialThicknessIsMarked) {
    const ThicknessDesign design =
        designSlabThickness(designWith({{"slabThickness", "0.220"}}), ThicknessRange("0.20", "0.24", "0.01"));
    // The trial thickness is written "0.220" and the row "0.22": the match has to be made by
    // value, since the texts differ.
    for (const ThicknessRow& row : design.rows) {
        EXPECT_EQ(row.bx.text, "0.71");
        EXPECT_EQ(row.bx.source, BxSource::trial);
        EXPECT_EQ(row.trialThickness, row.slabThickness == "0.22") << row.slabThickness;
        EXPECT_EQ(row.bxAssumed(), row.slabThickness != "0.22") << row.slabThickness;
    }
}

// L/r is the slab length over the r of each thickness: 5 m over 0.677 m at
// 0.22 m, as the single check computes r.
TEST(DesignSlabThickness, EachRowCarriesTheLengthOverItsStiffnessRadius) {
    // A step of 0.06 gives 0.16, 0.22, 0.28, 0.34 and 0.40, so index 1 is the start-up thickness
    // and index 4 the last row.
    const ThicknessDesign design = designSlabThickness(startupDesignInput(), ThicknessRange("0.16", "0.40", "0.06"));
    ASSERT_EQ(design.rows[1].slabThickness, "0.22");
    EXPECT_EQ(formatNumber(design.rows[1].check()->r), "0.677");
    EXPECT_EQ(formatNumber(*design.rows[1].check()->lOverR), "7.39");
    EXPECT_GT(*design.rows[0].check()->lOverR, *design.rows[4].check()->lOverR) << "r grows with h";

    // At 0.0001 m the computed r is exactly 0. The row still holds a check, and the ratio is left
    // empty instead of becoming infinite.
    const ThicknessDesign sliver =
        designSlabThickness(startupDesignInput(), ThicknessRange("0.0001", "0.0001", "0.0001"));
    EXPECT_EQ(sliver.rows[0].check()->r, 0.0f);
    EXPECT_FALSE(sliver.rows[0].check()->lOverR) << "no L/r for an r of 0";
}

TEST(DesignSlabThickness, FailedRunsAreRowsWithTheirError) {
    // A warping stress that rounds to 0 at the thinnest slabs divides by zero
    // in the temperature stage; thicker slabs go through.
    const ThicknessDesign design =
        designSlabThickness(designWith({{"tempStressCoefficient", "0.001"}}), ThicknessRange("0.01", "0.30", "0.01"));
    ASSERT_NE(design.rows.front().error(), nullptr);
    EXPECT_EQ(design.rows.front().error()->kind(), CalculationError::Kind::divisionByZero);
    EXPECT_FALSE(design.rows.front().adequate());
    EXPECT_NE(design.rows.back().check(), nullptr);

    // Here the input fails at every thickness. The sweep still returns, with an error in each row
    // and no thinnest index, and does not throw.
    const ThicknessDesign none = designSlabThickness(designWith({{"growthRate", "0"}}));
    for (const ThicknessRow& row : none.rows) EXPECT_NE(row.error(), nullptr) << row.slabThickness;
    EXPECT_FALSE(none.thinnestAdequate);
}

// The search runs each row on the thickness and Bx as numbers: every row is
// still the single check of the row's inputs, a failed one with the error of
// that check, and the search stops at the design table's thinnest row.
TEST(FindThinnestAdequate, RunsEachRowAsTheSingleCheckOfItsInputs) {
    // Empty braces for range and readings mean the default sweep of 25 thicknesses and no
    // readings, in which case the trial Bx applies.
    struct SearchCase {
        const char* name;
        DesignInput input;
        ThicknessRange range;
        BxReadings readings;
    };
    // The cases cover both outcomes: inputs that compute, inputs that fail in some rows, and
    // inputs that fail in every row. The readings of the second case are given out of order on
    // purpose.
    const SearchCase cases[] = {
        {"start-up inputs over the default range", startupDesignInput(), {}, {}},
        {"readings interpolated, hit and beyond, thickest first",
         designWith({{"highwayGrade", "一级公路"}, {"initialAxleLoads", "3500"}}),
         {"0.15", "0.42", "0.005"},
         BxReadings::parse("0.30:0.45,0.20:0.78,0.24:0.66")},
        {"steel fibre in the Ⅶ zone",
         designWith({{"steelFibre", "1"},
                     {"fibreVolumeFraction", "0.8"},
                     {"fibreLength", "35"},
                     {"fibreDiameter", "0.5"},
                     {"naturalZone", "Ⅶ区"}}),
         {"0.1", "0.3", "0.01"},
         BxReadings::parse("0.16:0.10,0.20:0.10,0.26:0.70")},
        {"thin rows whose warping stress divides by zero",
         designWith({{"tempStressCoefficient", "0.001"}}),
         {"0.01", "0.30", "0.01"},
         {}},
        {"a fibre exponent that faults in every row, before kf",
         designWith({{"steelFibre", "1"}, {"fibreDiameter", "0"}}),
         {"0.20", "0.24", "0.01"},
         {}},
        {"a stiffness ratio that faults in every row", designWith({{"subgradeModulus", "0.001"}}), {}, {}},
        {"a trial Bx the check reads leniently", designWith({{"tempStressCoefficient", " 0.6 5x"}}), {}, {}},
    };
    for (const SearchCase& c : cases) {
        // Runs outside the try block below, even for inputs that fail in every row: their errors
        // must surface per thickness from calculateAtThickness, not from this shared stage.
        const ThicknessIndependent independent = calculateThicknessIndependent(c.input);
        const ThicknessDesign design = designSlabThickness(c.input, c.range, c.readings);
        const double trialBx = parseNumberPrefix(c.input.tempStressCoefficient);
        // Both sides are optional row indices, so a search that finds nothing must agree with a
        // design that has no adequate row.
        EXPECT_EQ(findThinnestAdequate(c.input, independent, c.range, c.readings), design.thinnestAdequate) << c.name;
        for (std::size_t i = 0; i < c.range.count(); ++i) {
            const ThicknessRow& row = design.rows[i];
            // The exact decimal goes to the readings, while the calculation takes its double
            // value; the reference instead parses the row's texts.
            const PlainDecimal h = c.range.exactThickness(i);
            const DesignInput alone = designInputFor(c.input, row);
            try {
                const DesignResult expected = calculateDesign(alone);
                const DesignResult got = calculateAtThickness(independent, h.value(), c.readings.valueAt(h, trialBx));
                EXPECT_EQ(got, expected) << c.name << " at " << row.slabThickness;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(got.combinedStress),
                          std::bit_cast<std::uint32_t>(expected.combinedStress));
            } catch (const CalculationError& expected) {
                try {
                    // Called again so that its own error can be caught and compared by kind,
                    // operation and message with the reference's. A row that computes here is a
                    // failure.
                    calculateAtThickness(independent, h.value(), c.readings.valueAt(h, trialBx));
                    ADD_FAILURE() << c.name << " at " << row.slabThickness << ": computed";
                } catch (const CalculationError& got) {
                    EXPECT_EQ(got.kind(), expected.kind()) << c.name << " at " << row.slabThickness;
                    EXPECT_EQ(got.operation(), expected.operation()) << c.name;
                    EXPECT_STREQ(got.what(), expected.what()) << c.name;
                }
            }
        }
    }
}

TEST(DesignSlabThickness, NoAdequateThicknessInRange) {
    // Ends one step short of 0.23, the thinnest adequate thickness for these inputs, and so leaves
    // seven failing rows.
    const ThicknessDesign design = designSlabThickness(startupDesignInput(), ThicknessRange("0.16", "0.22", "0.01"));
    EXPECT_EQ(design.rows.size(), 7u);
    EXPECT_FALSE(design.thinnestAdequate);
}

}  // namespace
}  // namespace korvane
