#pragma once

#include "calc/ThicknessDesign.h"

#include <string>
#include <string_view>

namespace korvane {

// The chart's size in SVG user units (1/96 in).
inline constexpr double thicknessChartWidth = 880;
inline constexpr double thicknessChartHeight = 620;

// The combined stress against the slab thickness as a print-ready SVG: the
// strength fr as a line, the thinnest adequate thickness marked and labelled,
// failed runs left out of the curve and listed in a note. Plain SVG with a
// white background and no scripts.
std::string renderThicknessChart(const ThicknessDesign& design);

// Saves the chart as saveOutputFile does; throws FileSaveError.
void writeThicknessChart(const std::string& path, const ThicknessDesign& design);

// `text` with & < > " ' escaped, for SVG text and attribute values.
void appendXmlText(std::string& out, std::string_view text);

}  // namespace korvane
