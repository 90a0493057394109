#pragma once

#include "report/ChartModel.h"

#include <string>
#include <string_view>

namespace korvane {

// The chart as a print-ready SVG document: the page's background as a rect,
// each shape as one element in the model's order, plain SVG with no scripts.
std::string renderChartSvg(const ChartModel& chart);

// `text` with & < > " ' escaped, for SVG text and attribute values.
void appendXmlText(std::string& out, std::string_view text);

}  // namespace korvane
