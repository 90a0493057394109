/*
 * Holds the table that compares a project's alternatives to the calculations behind it. Small
 * projects are built in memory and passed to compareProject, and the texts in its rows are matched
 * with what calculateDesign, designSlabThickness and designView give for the same alternative. A
 * row leads back to its source through its section and alternative indices. The last test keeps
 * one ComparisonCache through a chain of edits and compares it with a fresh compareProject after
 * each of them.
 */
#include "project/ProjectComparison.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/StrengthMargin.h"
#include "calc/ThicknessDesign.h"
#include "support/DesignCases.h"
#include "workbench/DesignView.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

using support::designWith;
using support::rendered;

// The enum's value is the cell's index, so the order of ComparisonColumn has to match the order in
// which a row's cells are filled.
std::string cellOf(const ComparisonRow& row, ComparisonColumn column) {
    return row.cells[static_cast<std::size_t>(column)];
}

TEST(ProjectComparison, GivesEachAlternativeTheNumbersOfItsOwnCheck) {
    Project project;
    project.sections.push_back(newProjectSection("K0"));
    // A copy, not a reference: the edits below leave the first alternative as it was, and the
    // push_back cannot invalidate it.
    ProjectAlternative thick = project.sections[0].alternatives[0];
    thick.name = "方案二";
    thick.input.slabThickness = "0.30";
    project.sections[0].alternatives.push_back(thick);
    project.sections[0].chosen = 1;

    const ProjectComparison comparison = compareProject(project);
    ASSERT_EQ(comparison.rows.size(), 2U);
    for (const ComparisonRow& row : comparison.rows) {
        // The row's index picks the input, so a row that carried the numbers of the other
        // alternative would fail here.
        const DesignInput& input = project.sections[0].alternatives[row.alternative].input;
        const DesignResult result = calculateDesign(input);
        EXPECT_EQ(cellOf(row, ComparisonColumn::margin), formatNumber(strengthMargin(result)));
        EXPECT_EQ(cellOf(row, ComparisonColumn::Ne), rendered(result, "Ne"));
        EXPECT_EQ(cellOf(row, ComparisonColumn::trafficClass), result.trafficClass);
        const ThicknessDesign design = designSlabThickness(input);
        // No range or readings are passed, as the alternatives here set none. The dereference
        // relies on the design having an adequate row.
        EXPECT_EQ(cellOf(row, ComparisonColumn::thinnest), design.rows.at(*design.thinnestAdequate).slabThickness);
        EXPECT_EQ(row.adequate, result.thicknessAdequate);
    }
    // The index 1 set above marks the second row and leaves the first unmarked.
    EXPECT_FALSE(comparison.rows[0].chosen);
    EXPECT_TRUE(comparison.rows[1].chosen);
}

TEST(ProjectComparison, ThinnestIsTheDesignTablesEvenWhereAdequacyIsNotMonotonic) {
    // Bx readings that fall and rise again make a thicker slab inadequate
    // between two adequate ones.
    ProjectAlternative alternative = newProjectSection("K0").alternatives[0];
    alternative.range = DesignRangeTexts{"0.18", "0.30", "0.02"};
    // The first set is empty, so the same range is also tried without readings.
    for (const auto& readings : std::vector<std::vector<BxReadingText>>{
             {}, {{"0.18", "0.40"}, {"0.22", "0.95"}, {"0.30", "0.30"}}, {{"0.20", "1"}, {"0.26", "0.2"}}}) {
        alternative.bxReadings = readings;
        Project project;
        project.sections.push_back({"K0", "", "", {alternative}, 0});
        const ThicknessDesign design = designSlabThickness(alternative.input, ThicknessRange("0.18", "0.30", "0.02"),
                                                           BxReadings(alternative.bxReadings));
        // The design's own index decides, not a search by bisection, which could miss the first
        // adequate row when a thicker one fails. Without an adequate row the cell reads 无.
        const std::string expected =
            design.thinnestAdequate ? design.rows[*design.thinnestAdequate].slabThickness : std::string("无");
        EXPECT_EQ(cellOf(compareProject(project).rows.at(0), ComparisonColumn::thinnest), expected);
    }
}

// The row a comparison shows for an alternative, as the form's single check
// and the design pane show it one by one.
struct ExpectedCells {
    std::string verdict, margin, Ne, trafficClass, thinnest, error;
};

ExpectedCells checkedOneByOne(const ProjectAlternative& alternative) {
    ExpectedCells expected;
    // Worked out ahead of the check and outside the try: the design can still have a thinnest row
    // when the check at the trial thickness throws.
    const DesignView design =
        designView(alternative.input, alternative.range.value_or(defaultDesignRange()), alternative.bxReadings);
    // Three outcomes: a dash when no design is shown, 无 when one is shown without an adequate row,
    // otherwise the thickness as its row writes it.
    expected.thinnest = !design.shown     ? "—"
                        : design.thinnest ? design.design.rows[*design.thinnest].slabThickness
                                          : "无";
    try {
        const DesignResult result = calculateDesign(alternative.input);
        // Being outside the method is asked first, so such a result never reads as 满足 or 不满足,
        // whatever its adequacy flag says.
        expected.verdict = isOutsideMethod(result) ? "超出适用范围" : result.thicknessAdequate ? "满足" : "不满足";
        expected.margin = formatNumber(strengthMargin(result));
        expected.Ne = rendered(result, "Ne");
        expected.trafficClass = result.trafficClass;
    } catch (const CalculationError& error) {
        // Replaces every field, so nothing half filled remains. The thinnest thickness is copied
        // into the new value before the assignment and survives it.
        expected = {"计算错误", "—", "—", "—", expected.thinnest, calculationErrorMessage(error, alternative.input)};
    }
    return expected;
}

TEST(ProjectComparison, EachRowIsTheSingleCheckAndTheDesignTablesThinnestRow) {
    const ProjectAlternative plain = newProjectSection("K0").alternatives[0];
    // Every case edits its own copy of the plain alternative, so no edit reaches another case.
    const auto with = [&plain](const std::function<void(ProjectAlternative&)>& edit) {
        ProjectAlternative alternative = plain;
        edit(alternative);
        return alternative;
    };
    // Named so that the next case but one can add readings to the same fibre input.
    const auto fibre = [](ProjectAlternative& a) {
        a.input.steelFibre = 1;
        a.input.fibreVolumeFraction = "0.8";
        a.input.fibreLength = "35";
        a.input.fibreDiameter = "0.5";
    };
    const std::vector<BxReadingText> fallingAndRising{{"0.18", "0.40"}, {"0.22", "0.95"}, {"0.30", "0.30"}};
    const std::vector<std::pair<const char*, ProjectAlternative>> cases{
        {"plain, default range", plain},
        {"steel fibre", with(fibre)},
        {"steel fibre with readings", with([&](ProjectAlternative& a) {
             fibre(a);
             a.bxReadings = {{"0.20", "0.78"}, {"0.24", "0.66"}, {"0.30", "0.45"}};
         })},
        {"readings that fall and rise", with([&](ProjectAlternative& a) {
             a.range = DesignRangeTexts{"0.18", "0.30", "0.02"};
             a.bxReadings = fallingAndRising;
         })},
        {"readings given thickest first, one unfinished", with([](ProjectAlternative& a) {
             // The order and the empty reading are passed on as they stand, to the comparison and
             // to designView alike.
             a.bxReadings = {{"0.30", "0.45"}, {"0.22", ""}, {"0.20", "0.78"}};
         })},
        {"readings that put the thinner slabs outside the method", with([](ProjectAlternative& a) {
             a.bxReadings = {{"0.16", "0.10"}, {"0.20", "0.10"}, {"0.26", "0.70"}};
         })},
        {"a reading that is no number", with([](ProjectAlternative& a) {
             a.bxReadings = {{"0.20", "甲"}};
         })},
        {"a reversed range", with([](ProjectAlternative& a) {
             a.range = DesignRangeTexts{"0.30", "0.20", "0.01"};
         })},
        {"no adequate thickness", with([](ProjectAlternative& a) {
             a.range = DesignRangeTexts{"0.10", "0.12", "0.01"};
         })},
        {"a trial thickness only the check cannot read",
         with([](ProjectAlternative& a) { a.input.slabThickness = "0.22米"; })},
        {"a fault before the thickness", with([](ProjectAlternative& a) { a.input.subgradeModulus = "0"; })},
    };
    // Confirms that this fault already stops the part of the calculation that does not depend on
    // thickness. It refers to the last case, so a case added after it would be tested here
    // instead.
    EXPECT_THROW(calculateThicknessIndependent(cases.back().second.input), CalculationError);
    Project project;
    for (const auto& [name, alternative] : cases) {
        project.sections.push_back(newProjectSection(name));
        // Replaces the section's alternatives with the one case, so section i holds case i and
        // row.section can index the cases below.
        project.sections.back().alternatives = {alternative};
    }
    const ProjectComparison comparison = compareProject(project);
    for (const ComparisonRow& row : comparison.rows) {
        SCOPED_TRACE(cases[row.section].first);
        const ExpectedCells expected = checkedOneByOne(cases[row.section].second);
        EXPECT_EQ(cellOf(row, ComparisonColumn::verdict), expected.verdict);
        EXPECT_EQ(cellOf(row, ComparisonColumn::margin), expected.margin);
        EXPECT_EQ(cellOf(row, ComparisonColumn::Ne), expected.Ne);
        EXPECT_EQ(cellOf(row, ComparisonColumn::trafficClass), expected.trafficClass);
        EXPECT_EQ(cellOf(row, ComparisonColumn::thinnest), expected.thinnest);
        // Empty on both sides when the check succeeds, so an error reported for a sound row fails
        // too.
        EXPECT_EQ(row.error, expected.error);
    }
}

TEST(ProjectComparison, TheCacheGivesTheComparisonOfTheProjectAsItNowIs) {
    Project project;
    for (const char* name : {"K0", "K1", "K2"}) project.sections.push_back(newProjectSection(name));
    // Two equal alternatives in one section: the edits below change the range and readings of the
    // second alone, and its row must then follow without the first.
    project.sections[1].alternatives.push_back(project.sections[1].alternatives[0]);
    ComparisonCache cache;
    // Fills the cache, so that the comparisons after the edits start from rows already stored.
    ASSERT_EQ(cache.compare(project), compareProject(project));
    // The edits build on one another and their order matters. Once the first section is erased,
    // sections[0] is the former K1 and sections[1] the former K2, now K2+500. The last two differ
    // in a single 2011 input, 0.25 and then 0.26.
    const std::function<void(Project&)> edits[] = {
        [](Project& p) { p.sections[0].alternatives[0].input.slabThickness = "0.26"; },
        [](Project& p) {
            p.sections[1].alternatives[1].range = DesignRangeTexts{"0.20", "0.24", "0.01"};
        },
        [](Project& p) {
            p.sections[1].alternatives[1].bxReadings = {{"0.22", "0.60"}};
        },
        [](Project& p) { p.sections[1].chosen = 1; },
        [](Project& p) { p.sections[2].name = "K2+500"; },
        [](Project& p) { p.sections.erase(p.sections.begin()); },
        [](Project& p) { p.sections[0].alternatives[0].input.steelFibre = 1; },
        [](Project& p) { p.sections[1].alternatives[0].edition = DesignEdition::jtg2011; },
        [](Project& p) { p.sections[1].alternatives[0].inputs2011["slabThickness"] = "0.25"; },
        [](Project& p) { p.sections[1].alternatives[0].inputs2011["slabThickness"] = "0.26"; },
    };
    for (const auto& edit : edits) {
        edit(project);
        // The same cache serves every step, so a row kept from before an edit shows up as a
        // difference from the fresh comparison.
        EXPECT_EQ(cache.compare(project), compareProject(project));
    }
}

}  // namespace
}  // namespace korvane
