#pragma once

#include "report/FullReport.h"

#include <string>

namespace korvane {

// The complete report as one HTML document, for a browser to print or save
// as PDF: A4 with the margins of the Word form, the chart as inline SVG
// (vectors on paper), each table's header repeated on every page it runs
// onto, and the footer's "第 N 页 共 M 页" from the print's own page counters.
// Self-contained (no script, no request for anything outside the document),
// and well-formed XML as well as HTML.
std::string formatFullReportHtml(const FullReport& report);

}  // namespace korvane
