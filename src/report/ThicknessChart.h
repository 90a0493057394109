#pragma once

#include "calc/ThicknessDesign.h"
#include "report/ChartSvg.h"
#include "report/ThicknessChartModel.h"

#include <string>
#include <string_view>

namespace korvane {

// The printed chart's size in SVG user units (1/96 in), for documents that
// place it.
inline constexpr double thicknessChartWidth = printedThicknessChart.width;
inline constexpr double thicknessChartHeight = printedThicknessChart.height;

// The design chart (thicknessChartModel on the printed page) as SVG, the
// trial thickness as the user typed it marked on it.
std::string renderThicknessChart(const ThicknessDesign& design, std::string_view trialThickness);

// Saves the chart as saveOutputFile does; throws FileSaveError.
void writeThicknessChart(const std::string& path, const ThicknessDesign& design, std::string_view trialThickness);

}  // namespace korvane
