#include "cli/ReportOutput.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "cli/OutputPath.h"
#include "report/RtfDocumentWriter.h"

#include <algorithm>

namespace korvane::cli {

std::string terminalText(std::string text) {
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

void writeReportFor(const DesignInput& input, const std::string& path, std::ostream& where) {
    DesignResult result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError&) {
        return;  // no report for a failed calculation; the check says why
    }
    RtfDocumentWriter writer(saveCheckerOutput);
    RecordingMessageSink messages;
    writeReport(buildReport(input, result), writer, messages, path);
    // On standard output the report itself is what the user sees.
    if (!isStandardOutput(path)) where << terminalText(messages.shown.front().text) << '\n';
}

}  // namespace korvane::cli
