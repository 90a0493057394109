#pragma once

#include "report/FullReport.h"
#include "report/FullReportRtf.h"

#include <cairo.h>

#include <vector>

namespace korvane {

// Draws the chart's SVG as vector drawing into `cr`, scaled into the box of
// `width` × `height` at the current origin. Throws DocumentWriterError when
// the SVG cannot be read.
void drawChart(cairo_t* cr, const SheetChart& chart, double width, double height);

// The chart as a PNG at `dpi` of its printed size, for documents that embed
// pictures. Throws DocumentWriterError.
ChartPicture renderChartPicture(const SheetChart& chart, double dpi = 150);

// One picture for each chart of `report`, in order.
std::vector<ChartPicture> chartPictures(const FullReport& report);

}  // namespace korvane
