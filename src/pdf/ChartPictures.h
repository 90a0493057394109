#pragma once

#include "report/FullReport.h"
#include "report/FullReportRtf.h"

#include <vector>

namespace korvane {

// The chart as a PNG of chartPictureSize, for documents that embed pictures.
// Throws DocumentWriterError.
ChartPicture renderChartPicture(const SheetChart& chart);

// One picture for each chart of `report`, in order.
std::vector<ChartPicture> chartPictures(const FullReport& report);

}  // namespace korvane
