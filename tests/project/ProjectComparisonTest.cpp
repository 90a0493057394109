#include "project/ProjectComparison.h"

#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "calc/StrengthMargin.h"
#include "calc/ThicknessDesign.h"
#include "support/DesignCases.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korvane
