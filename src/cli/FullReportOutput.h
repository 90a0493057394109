#pragma once

#include "cli/DesignCommand.h"
#include "datafile/AxleLoadTable.h"
#include "input/DesignInput.h"
#include "report/FullReport.h"

#include <optional>
#include <ostream>
#include <string>

namespace korvane::cli {

// What --full-report and the cover options asked for.
struct FullReportRequest {
    std::string path;  // "-": standard output
    CoverBlock cover;
};

// The file name the complete report's footer gives `path`: none for
// standard output.
std::string footerNameFor(const std::string& path);

// Saves the complete report under `path`, as PDF or Word by its name, or as
// PDF to standard output, which has no name to go by; then tells `progress`
// where it lies. Throws DocumentWriterError.
void saveFullReport(const std::string& path, const FullReport& report, std::ostream& progress);

// Writes the complete report of `input`: with --design, of the thinnest
// adequate thickness (or of the input's, when none is) with the design's
// table and chart. A failed calculation or a bad range writes nothing, says
// so on `err` and returns false; the check has said what failed. Tells
// `progress` where the report lies. Throws DocumentWriterError.
bool writeFullReportFor(const FullReportRequest& request, const DesignInput& input,
                        const std::optional<AxleLoadSurvey>& survey, const DesignRequest* design,
                        std::ostream& progress, std::ostream& err);

}  // namespace korvane::cli
