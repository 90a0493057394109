#include "cli/ReportOutput.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "input/Utf8Text.h"
#include "report/RtfDocumentWriter.h"

namespace korvane::cli {

std::string terminalText(std::string_view text) {
    std::string out;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n");
        out += visibleText(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        out += '\n';
        text.remove_prefix(text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
    }
}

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
    where << terminalText(messages.shown.front().text) << '\n';
}

}  // namespace korvane::cli
