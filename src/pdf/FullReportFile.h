#pragma once

#include "report/FullReport.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

enum class FullReportFormat { pdf, rtf };

// By the name's extension in any case: .pdf, or .doc and .rtf for Word.
std::optional<FullReportFormat> fullReportFormat(std::string_view path);

// The report's bytes in `format`; the RTF takes the chart as a picture.
// Throws DocumentWriterError.
std::string formatFullReport(const FullReport& report, FullReportFormat format);

// Where the finished bytes go; throws FileSaveError.
using SaveFullReport = std::function<void(const std::string& path, std::string_view contents)>;

// Formats the report in `format`, or by the extension of `path` when none is
// given, and saves it through `save`, by default the refusing save that never
// replaces a design data file. A failed save, or a path of another
// extension, is a DocumentWriterError.
void writeFullReport(const std::string& path, const FullReport& report, const SaveFullReport& save = {},
                     std::optional<FullReportFormat> format = {});

}  // namespace korvane
