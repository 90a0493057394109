#pragma once

#include "cli/ArgumentCursor.h"
#include "cli/FullReportOutput.h"
#include "report/FullReport.h"
#include "workbench/DesignView.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane::cli {

// What the checker is asked for alike by either edition's method: the inputs
// set, the form of the answer, the design's range and files, and the complete
// report with its cover.
struct CheckerOptions {
    std::vector<std::string> assignments;  // --set, as typed
    bool json = false;
    bool batch = false;
    bool help = false;
    bool design = false;
    bool designOptionGiven = false;  // --from, --to, --step, --csv or --chart (or 2002's --bx)
    DesignRangeTexts range = defaultDesignRange();
    std::optional<std::string> csvPath;
    std::optional<std::string> chartPath;
    std::optional<FullReportRequest> fullReport;
    CoverBlock cover;
};

// Reads the option at `args`, and its value, when it is one of these or
// --edition (which requestedEdition has read); false, taking nothing, for
// another. Throws UsageError for a value missing or unreadable, or a cover
// field over its cap.
bool readCheckerOption(ArgumentCursor& args, CheckerOptions& options);

// Gives the complete report its cover once every option is read. Throws
// UsageError for a file name that names no format the report is written in.
void finishFullReportOption(CheckerOptions& options);

}  // namespace korvane::cli
