#pragma once

#include "calc/AxleLoadConversion.h"
#include "calc/DesignResult.h"
#include "calc/ThicknessDesign.h"
#include "input/DesignInput.h"
#include "report/FullReport.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The traffic survey that gave the initial daily standard axle loads.
struct TrafficSurvey {
    std::vector<AxleGroupText> rows;
    AxleLoadConversion conversion;
};

// Everything the complete report restates. `result` is the successful
// calculation of `input`.
struct FullReportSource {
    DesignInput input;
    DesignResult result;
    std::optional<TrafficSurvey> survey;    // shown only when it gave the loads the input holds
    std::optional<ThicknessDesign> design;  // a range of thicknesses was designed
    // The form's input when `input` is the thickness the design chose
    // instead of the typed trial: the inputs table and the chart show this.
    std::optional<DesignInput> typedInput;
    CoverBlock cover;
    std::string footerName;
    std::string version;  // of the program that calculated
};

// The numbered sections of the complete report. Computes nothing beyond the
// readings and renderings of numbers the calculation itself made.
FullReport buildFullReport(const FullReportSource& source);

}  // namespace korvane
