// Carries arbitrary bytes as the six cover fields and the footer's file name
// through the complete report to both writers. The RTF must be 7-bit ASCII
// with balanced groups and no script in its cover; the model must hold each
// field as one literal run, the very text when it is well-formed; the PDF
// writer must draw it without a pango or cairo complaint (a markup it could
// not read would leave a cell blank), which GLib's warnings made fatal catch.
#include "calc/CalculateDesign.h"
#include "input/DesignFields.h"
#include "pdf/FullReportPdf.h"
#include "report/DocumentWriter.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"
#include "report/InlineMarkup.h"
#include "text/Utf8Text.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <glib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace korvane;

const FullReportSource& startupSource() {
    static const FullReportSource source = [] {
        g_log_set_always_fatal(static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        FullReportSource s;
        s.input = startupDesignInput();
        s.result = calculateDesign(s.input);
        s.version = "0.9";
        return s;
    }();
    return source;
}

// Well-formed UTF-8 without a control character other than tab, CR and LF:
// the text a cover cell must show as it stands.
bool printsAsItStands(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t c = nextCodePoint(text, i);
        if (c == replacementCharacter && text.substr(at, 3) != "\uFFFD") return false;
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return false;
    }
    return true;
}

void checkLiteral(std::string_view marked, std::string_view typed) {
    const std::vector<TextRun> runs = textRuns(marked);
    if (runs.size() > 1 || (runs.size() == 1 && runs.front().script != Script::normal)) std::abort();
    if (printsAsItStands(typed) && plainText(marked) != typed) std::abort();
}

// Reads the RTF group by group and control word by control word: the footer
// and the cover lie between the font table and the first heading (\\keepn).
void checkRtf(const std::string& rtf) {
    int depth = 0;
    bool inCover = false;
    bool coverDone = false;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        const auto byte = static_cast<unsigned char>(rtf[i]);
        if (byte >= 0x80) std::abort();
        if (byte == '{') {
            ++depth;
        } else if (byte == '}') {
            if (--depth < 0) std::abort();
            if (depth == 1 && !coverDone) inCover = true;  // the font table has closed
        } else if (byte == '\\') {
            std::size_t end = i + 1;
            while (end < rtf.size() && rtf[end] >= 'a' && rtf[end] <= 'z') ++end;
            const std::string_view word = std::string_view(rtf).substr(i + 1, end - i - 1);
            if (word.empty()) {
                ++i;  // an escaped brace or backslash, or \\'hh
                continue;
            }
            if (word == "keepn") {
                inCover = false;
                coverDone = true;
            }
            if (inCover && (word == "super" || word == "sub")) std::abort();
            i = end - 1;
        }
    }
    if (depth != 0 || !coverDone) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    FullReportSource source = startupSource();
    for (const CoverField& field : coverBlockFields) source.cover.*field.member = provider.ConsumeRandomLengthString();
    source.footerName = provider.ConsumeRandomLengthString();

    FullReport report = buildFullReport(source);
    for (const CoverField& field : coverBlockFields)
        checkLiteral(report.cover.*field.member, source.cover.*field.member);
    checkLiteral(report.footerName, source.footerName);
    checkRtf(formatFullReportRtf(report, {}));

    // The cover and the footer alone: the sections are the same for every input.
    report.blocks.clear();
    try {
        if (!formatFullReportPdf(report).starts_with("%PDF-")) std::abort();
    } catch (const DocumentWriterError&) {
        // A character no installed font draws (a private-use one, say) is
        // refused with what to install: the report's own answer, not a fault.
    }
    return 0;
}
