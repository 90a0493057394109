#include "project/ProjectComparison.h"

#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "calc/StrengthMargin.h"
#include "calc/ThicknessDesign.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane {
namespace {

using support::designWith;
using support::rendered;

std::string cellOf(const ComparisonRow& row, ComparisonColumn column) {
    return row.cells[static_cast<std::size_t>(column)];
}

TEST(ProjectComparison, GivesEachAlternativeTheNumbersOfItsOwnCheck) {
    Project project;
    project.sections.push_back(newProjectSection("K0"));
    ProjectAlternative thick = project.sections[0].alternatives[0];
    thick.name = "方案二";
    thick.input.slabThickness = "0.30";
    project.sections[0].alternatives.push_back(thick);
    project.sections[0].chosen = 1;

    const ProjectComparison comparison = compareProject(project);
    ASSERT_EQ(comparison.rows.size(), 2U);
    for (const ComparisonRow& row : comparison.rows) {
        const DesignInput& input = project.sections[0].alternatives[row.alternative].input;
        const DesignResult result = calculateDesign(input);
        EXPECT_EQ(cellOf(row, ComparisonColumn::margin), formatNumber(strengthMargin(result)));
        EXPECT_EQ(cellOf(row, ComparisonColumn::Ne), rendered(result, "Ne"));
        EXPECT_EQ(cellOf(row, ComparisonColumn::trafficClass), result.trafficClass);
        const ThicknessDesign design = designSlabThickness(input);
        EXPECT_EQ(cellOf(row, ComparisonColumn::thinnest), design.rows.at(*design.thinnestAdequate).slabThickness);
        EXPECT_EQ(row.adequate, result.thicknessAdequate);
    }
    EXPECT_FALSE(comparison.rows[0].chosen);
    EXPECT_TRUE(comparison.rows[1].chosen);
}

TEST(ProjectComparison, ThinnestIsTheDesignTablesEvenWhereAdequacyIsNotMonotonic) {
    // Bx readings that fall and rise again make a thicker slab inadequate
    // between two adequate ones.
    ProjectAlternative alternative = newProjectSection("K0").alternatives[0];
    alternative.range = DesignRangeTexts{"0.18", "0.30", "0.02"};
    for (const auto& readings : std::vector<std::vector<BxReadingText>>{
             {}, {{"0.18", "0.40"}, {"0.22", "0.95"}, {"0.30", "0.30"}}, {{"0.20", "1"}, {"0.26", "0.2"}}}) {
        alternative.bxReadings = readings;
        Project project;
        project.sections.push_back({"K0", "", "", {alternative}, 0});
        const ThicknessDesign design = designSlabThickness(alternative.input, ThicknessRange("0.18", "0.30", "0.02"),
                                                           BxReadings(alternative.bxReadings));
        const std::string expected =
            design.thinnestAdequate ? design.rows[*design.thinnestAdequate].slabThickness : std::string("无");
        EXPECT_EQ(cellOf(compareProject(project).rows.at(0), ComparisonColumn::thinnest), expected);
    }
}

TEST(ProjectComparison, TheCacheGivesTheComparisonOfTheProjectAsItNowIs) {
    Project project;
    for (const char* name : {"K0", "K1", "K2"}) project.sections.push_back(newProjectSection(name));
    project.sections[1].alternatives.push_back(project.sections[1].alternatives[0]);
    ComparisonCache cache;
    ASSERT_EQ(cache.compare(project), compareProject(project));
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
        EXPECT_EQ(cache.compare(project), compareProject(project));
    }
}

}  // namespace
}  // namespace korvane
