#include "cli/ReportOutput.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "cli/OutputPath.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/WriteReport.h"
#include "text/Utf8Text.h"

namespace korvane::cli {

namespace {

// The completion message as one terminal line, or nothing when the report
// itself goes to standard output and is what the user sees.
class CompletionLine : public MessageSink {
public:
    explicit CompletionLine(std::ostream* progress) : progress_(progress) {}
    void showMessage(const std::string& text, const std::string&) override {
        if (progress_) *progress_ << terminalText(text) << '\n';
    }

private:
    std::ostream* progress_;
};

}  // namespace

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

void writeReportFor(const DesignInput& input, const std::string& path, std::ostream& progress) {
    DesignResult result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError&) {
        return;  // no report for a failed calculation; the check says why
    }
    RtfDocumentWriter writer(saveCheckerOutput);
    CompletionLine completion(isStandardOutput(path) ? nullptr : &progress);
    writeReport(buildReport(input, result), writer, completion, path);
}

}  // namespace korvane::cli
