#pragma once

#include "report/FullReport.h"

#include <string>

namespace korvane {

// The complete report as PDF: A4 with the margins of a bound engineering
// document, Song-style body and Hei-style headings with every font embedded,
// selectable text, tables with repeated headers, the chart as vector
// drawing, and the file name with 第 N 页 共 M 页 in each footer. Needs no
// display. Throws DocumentWriterError.
std::string formatFullReportPdf(const FullReport& report);

}  // namespace korvane
