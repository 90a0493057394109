// Feeds arbitrary bytes to the checker as one batch line, then carries what it
// sets through every output: the JSON answer must parse, the report must be
// 7-bit ASCII RTF, and the design table and chart over the default range must
// hold no nan or inf where a number stands.
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/ThicknessDesign.h"
#include "cli/BatchLine.h"
#include "cli/CheckerJson.h"
#include "input/InMemoryDesignControls.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "report/WriteReport.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

class NoMessages : public korvane::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

bool holdsNonFinite(std::string_view number) {
    return number.find("nan") != std::string_view::npos || number.find("inf") != std::string_view::npos;
}

// The values of the chart's numeric attributes: coordinates, sizes, points.
void checkChart(const std::string& svg) {
    for (const std::string_view name : {" x=\"", " y=\"", " x1=\"", " y1=\"", " x2=\"", " y2=\"", " cx=\"", " cy=\"",
                                        " r=\"", " points=\"", " font-size=\"", "translate("}) {
        for (std::size_t at = svg.find(name); at != std::string::npos; at = svg.find(name, at + 1)) {
            const std::size_t start = at + name.size();
            if (holdsNonFinite(std::string_view(svg).substr(start, svg.find_first_of("\")", start) - start))) {
                std::abort();
            }
        }
    }
}

// The number columns of the table: the second to the fifth of each row.
void checkTable(const std::string& csv) {
    std::size_t lineStart = csv.find("\r\n") + 2;  // below the heading
    while (lineStart < csv.size()) {
        const std::size_t lineEnd = csv.find("\r\n", lineStart);
        const std::string_view line = std::string_view(csv).substr(lineStart, lineEnd - lineStart);
        std::size_t field = 0, fieldStart = 0;
        for (std::size_t i = 0; i <= line.size() && field < 5; ++i) {
            if (i < line.size() && line[i] != ',') continue;
            if (field >= 1 && holdsNonFinite(line.substr(fieldStart, i - fieldStart))) std::abort();
            ++field;
            fieldStart = i + 1;
        }
        lineStart = lineEnd == std::string::npos ? csv.size() : lineEnd + 2;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    korvane::InMemoryDesignControls controls;
    const std::string problem = korvane::cli::applyBatchLine(line, controls);
    std::string answer;
    if (!problem.empty()) {
        korvane::cli::appendInputErrorJson(answer, problem);
        if (!nlohmann::json::accept(answer)) std::abort();
        return 0;
    }
    const korvane::DesignInput input = korvane::readDesignInput(controls);
    korvane::cli::appendCheckJson(answer, input);
    if (!nlohmann::json::accept(answer)) std::abort();

    try {
        const korvane::DesignResult result = korvane::calculateDesign(input);
        std::string rtf;
        korvane::RtfDocumentWriter writer([&](const std::string&, std::string_view contents) { rtf = contents; });
        NoMessages messages;
        korvane::writeReport(korvane::buildReport(input, result), writer, messages, "计算书.Doc");
        if (!rtf.starts_with("{\\rtf1")) std::abort();
        for (const char c : rtf) {
            if (static_cast<unsigned char>(c) >= 0x80) std::abort();
        }
    } catch (const korvane::CalculationError&) {
        // The batch answers this in its JSON; there is no report to write.
    }

    const korvane::ThicknessDesign design = korvane::designSlabThickness(input);
    checkTable(korvane::formatThicknessTableCsv(design));
    checkChart(korvane::renderThicknessChart(design, input.slabThickness));
    return 0;
}
