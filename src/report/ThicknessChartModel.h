#pragma once

#include "calc/ThicknessDesign.h"
#include "report/ChartModel.h"

#include <string_view>

namespace korvane {

// The page a design chart is laid out on, in page units. A printed page has
// the chart's title, a line summing up the design and the Bx assumption above
// the plot; a window shows these in its own controls, and its page leaves them
// out and sets the axis title and legend closer under the plot.
struct ThicknessChartPage {
    double width = 880;
    double height = 620;
    bool printed = true;
    // The combined stress at the three decimals the calculation sheet gives
    // it in text and table ("4.900"), not as formatNumber shortens it.
    bool stressAtThreeDecimals = false;
};

// The printed chart: A4 landscape with margins, in SVG user units (1/96 in).
inline constexpr ThicknessChartPage printedThicknessChart{};

// The combined stress against the slab thickness: the strength fr as a line,
// the thinnest adequate thickness marked and labelled, the trial thickness
// (the slab thickness as the user typed it) marked where it falls within the
// range, failed runs left out of the curve and listed in a note. A trial
// thickness that is not a number is not marked.
ChartModel thicknessChartModel(const ThicknessDesign& design, std::string_view trialThickness,
                               const ThicknessChartPage& page = printedThicknessChart);

}  // namespace korvane
