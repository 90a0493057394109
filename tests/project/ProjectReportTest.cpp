#include "project/ProjectReport.h"

#include "report/InlineMarkup.h"
#include "support/DesignCases.h"
#include "workbench/SurveyView.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const std::vector<AxleGroupText> surveyRows{
    {"解放CA10B", "单轴-单轮", "19.40", "320"},
    {"交通SH361", "双轴-双轮组", "220.00", "90"},
};

bool holds(const FullReport& report, std::string_view text) {
    for (const SheetBlock& block : report.blocks) {
        if (const auto* table = std::get_if<SheetTable>(&block)) {
            for (const auto& row : table->rows) {
                for (const std::string& cell : row) {
                    if (plainText(cell).find(text) != std::string::npos) return true;
                }
            }
        }
    }
    return false;
}

TEST(ProjectReport, ShowsTheSurveyOnlyWhileTheInputHoldsTheNsAdoptedFromIt) {
    Project project;
    project.sections.push_back(newProjectSection("K0"));
    ProjectAlternative& a = project.sections[0].alternatives[0];
    a.surveyRows = surveyRows;
    a.nsFromSurvey = true;
    a.input.initialAxleLoads = *surveyView(surveyRows).initialAxleLoads;
    ASSERT_TRUE(alternativeSurvey(a, {}));
    auto report = projectFullReport(project, {});
    ASSERT_TRUE(std::holds_alternative<FullReport>(report));
    EXPECT_TRUE(holds(std::get<FullReport>(report), "解放CA10B"));

    a.input.initialAxleLoads = "2100";
    report = projectFullReport(project, {});
    EXPECT_FALSE(holds(std::get<FullReport>(report), "解放CA10B"));
}

}  // namespace
}  // namespace korvane
