#pragma once

#include "report/FullReport.h"

#include <span>
#include <string>

namespace korvane {

// A chart drawn as a PNG image by a layer that can render SVG, for the
// document formats that cannot.
struct ChartPicture {
    std::string png;
    int widthPx = 0;
    int heightPx = 0;
};

struct PictureSize {
    int widthPx = 0;
    int heightPx = 0;
};

// The pixels of a chart's picture, whoever draws it: its printed size at
// 150 dpi, sharp on paper and small enough to embed.
PictureSize chartPictureSize(const SheetChart& chart);

// The complete report as Rich Text Format for Word, WPS Office and
// LibreOffice: A4, real tables, page numbers in the footer. `pictures` holds
// one picture per chart of the report, in order; a chart without one is left
// out, its caption kept. Plain ASCII like the classic report's file.
std::string formatFullReportRtf(const FullReport& report, std::span<const ChartPicture> pictures);

}  // namespace korvane
