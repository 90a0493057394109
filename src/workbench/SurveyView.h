#pragma once

#include "calc/AxleLoadConversion.h"
#include "report/FullReportContent.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// One row of the survey's table as its computed cells show it: four
// significant digits, every digit in the tip (and in the exports).
struct SurveyRowView {
    std::string delta;  // surveyNoDelta for an axle type without one or a row with a bad cell
    std::string deltaTip;
    std::string standardAxles;
    std::string standardAxlesTip;

    bool operator==(const SurveyRowView&) const = default;
};

// A bad cell of the table, by its row in the table.
struct SurveyCellFault {
    std::size_t row;
    AxleLoadColumn column;
    std::string message;

    bool operator==(const SurveyCellFault&) const = default;
};

struct SurveyView {
    std::vector<SurveyRowView> rows;  // one per row of the table
    std::vector<SurveyCellFault> faults;
    std::string total;  // the Ns line
    // What 采用 puts into the form; none while the table has no Ns to adopt.
    std::optional<std::string> initialAxleLoads;
    // The rows converted and what they gave, for the complete report.
    std::vector<AxleGroupText> converted;
    AxleLoadTableConversion conversion;
};

// The table as typed. A row still being typed (`newRow`) is not marked while
// it has a bad cell, and Ns waits for it.
SurveyView surveyView(const std::vector<AxleGroupText>& rows, std::optional<std::size_t> newRow = std::nullopt);

// The row 添加行 adds: blank but for the axle type a group takes by default.
AxleGroupText newSurveyRow();

// What 采用 keeps for the complete report: the rows and what each gave;
// none while the table has no Ns to adopt.
std::optional<TrafficSurvey> adoptedSurvey(const SurveyView& view);

}  // namespace korvane
