/*
 * Builds one-section projects and checks what the full project report writes for the chosen
 * alternative. One test looks for a survey vehicle in the report's tables before and after the
 * axle loads are typed over; the other compares the end of a 2011 section's report with the report
 * built directly from the same inputs.
 */
#include "project/ProjectReport.h"

#include "project/Alternative2011.h"
#include "report/FullReportHtml.h"
#include "report/InlineMarkup.h"
#include "support/DesignCases.h"
#include "support/Jtg2011Examples.h"
#include "workbench/Jtg2011FullReport.h"
#include "workbench/SurveyView.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

const std::vector<AxleGroupText> surveyRows{
    {"解放CA10B", "单轴-单轮", "19.40", "320"},
    {"交通SH361", "双轴-双轮组", "220.00", "90"},
};

// Searches table cells only, with their markup removed; text in headings or paragraphs is not
// found.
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
    // The loads must equal the survey's own figure for the survey to count as their source, so
    // they are taken from the same view of the same rows.
    a.input.initialAxleLoads = *surveyView(surveyRows).initialAxleLoads;
    ASSERT_TRUE(alternativeSurvey(a, {}));
    auto report = projectFullReport(project, {});
    ASSERT_TRUE(std::holds_alternative<FullReport>(report));
    EXPECT_TRUE(holds(std::get<FullReport>(report), "解放CA10B"));

    // The nsFromSurvey flag stays true: the differing figure alone must hide the survey.
    a.input.initialAxleLoads = "2100";
    report = projectFullReport(project, {});
    EXPECT_FALSE(holds(std::get<FullReport>(report), "解放CA10B"));
}

// A section whose chosen alternative is of the 2011 edition is written by that
// edition's method, as the 2011 window writes the same inputs and range.
TEST(ProjectReport, WritesA2011SectionAsThe2011ReportOfItsInputs) {
    Project project;
    project.cover.project = "某高速公路";
    project.sections.push_back(newProjectSection("K0"));
    project.sections[0].station = "K0+000～K2+000";
    ProjectAlternative& a = project.sections[0].alternatives[0];
    setAlternativeInput2011(a, support::exampleB2());
    a.range = DesignRangeTexts{"0.24", "0.30", "0.02"};
    auto written = projectFullReport(project, {});
    ASSERT_TRUE(std::holds_alternative<FullReport>(written));
    FullReport report = std::get<FullReport>(written);

    jtg2011::FullReportRequest request{support::exampleB2(), a.range, project.cover, {}};
    // The section's station stands in for the cover's section, as the project report is expected
    // to do.
    request.cover.section = project.sections[0].station;
    FullReport expected =
        jtg2011::buildFullReport(std::get<jtg2011::FullReportSource>(jtg2011::fullReportSource(request)));
    ASSERT_LT(expected.blocks.size(), report.blocks.size());
    // The project report has blocks of its own in front, so only its last blocks, as many as
    // expected has, are kept. The assertion above keeps this iterator from falling before the
    // beginning.
    report.blocks.erase(report.blocks.begin(),
                        report.blocks.end() - static_cast<std::ptrdiff_t>(expected.blocks.size()));
    // Title, subtitle and cover belong to the whole document and may differ, so they are made
    // equal and the comparison rests on the blocks.
    expected.title = report.title;
    expected.subtitle = report.subtitle;
    expected.cover = report.cover;
    EXPECT_EQ(formatFullReportHtml(report), formatFullReportHtml(expected));
}

}  // namespace
}  // namespace korvane
