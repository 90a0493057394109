#include "cli/ReportOutput.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "report/RtfDocumentWriter.h"

#include <algorithm>

namespace korvane::cli {

void writeReportFor(const DesignInput& input, const std::string& path, std::ostream& where) {
    DesignResult result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError&) {
        return;  // no report for a failed calculation; the check says why
    }
    RtfDocumentWriter writer;
    RecordingMessageSink messages;
    writeReport(buildReport(input, result), writer, messages, path.empty() ? reportPath() : path);
    std::string shown = messages.shown.front().text;
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    where << shown << '\n';
}

}  // namespace korvane::cli
