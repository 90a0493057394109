#pragma once

#include "report/FullReport.h"
#include "report/FullReportRtf.h"

#include <vector>

namespace korvane {

// The chart as a PNG at `dpi` of its printed size, for documents that embed
// pictures. Throws DocumentWriterError.
ChartPicture renderChartPicture(const SheetChart& chart, double dpi = 150);

// One picture for each chart of `report`, in order.
std::vector<ChartPicture> chartPictures(const FullReport& report);

}  // namespace korvane
