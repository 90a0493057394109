#pragma once

#include "report/FullReportContent.h"
#include "text/MessageSink.h"
#include "workbench/DesignView.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

// What 完整计算书… asks for, in the window and on the page alike: the inputs
// as they stand, the design shown (its range and readings) when there is one,
// the survey while the form holds the Ns it gave, and the cover as entered.
struct FullReportRequest {
    DesignInput input;
    std::optional<DesignRangeTexts> range;
    std::vector<BxReadingText> bxReadings;  // the readings table's rows, as for designView
    std::optional<TrafficSurvey> survey;
    CoverBlock cover;
    std::string footerName;  // the name of the file it is written to
};

// The report's source, or the calculation's message box when the inputs do
// not compute (then no cover is worth asking for), or the cap of the first
// cover field beyond it.
std::variant<FullReportSource, Message> fullReportSource(const FullReportRequest& request);

// The survey the report shows: the one adopted, while the form still holds
// the initial axle loads it gave.
std::optional<TrafficSurvey> surveyShown(const std::optional<TrafficSurvey>& adopted, const DesignInput& input);

// The report's default name without extension: "<data file's name without
// .hd1> 计算书" for a design saved or opened, else "计算书".
std::string fullReportBaseName(std::string_view dataFilePath);

// The cover remembered, dated `today` (local time) when it has no date.
CoverBlock coverWithDefaultDate(CoverBlock cover, const std::tm& today);
// Today in local time, for coverWithDefaultDate.
std::tm localToday();

}  // namespace korvane
