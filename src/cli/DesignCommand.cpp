/*
 * Checks one design over a range of slab thicknesses and reports the thinnest that is adequate, as
 * a table for a person or as one JSON object. The range and the Bx readings are parsed before
 * anything is calculated or printed; the answer is then written, and after it the files that were
 * asked for. Both forms of the answer read the same ThicknessDesign and rely on each row holding
 * either a check or an error. The exit status joins the verdict with the success of the saves.
 */
#include "cli/DesignCommand.h"

#include "calc/Numbers.h"
#include "cli/ArgumentText.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
#include "cli/DesignJson.h"
#include "cli/ExitStatus.h"
#include "cli/OutputPath.h"
#include "cli/ReportOutput.h"
#include "fileio/FileReplacement.h"
#include "report/DocumentWriter.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvane::cli {
namespace {

// The order must match the cells that describeDesign fills by position, and the number of titles
// sets the width of its arrays.
constexpr std::array<std::string_view, 8> columnTitles{"板块厚度 h (m)",    "L/r",      "Bx",  "σpr (MPa)", "σtr (MPa)",
                                                       "γr(σpr+σtr) (MPa)", "fr (MPa)", "结论"};
// A failed run's message starts in this column and runs across the rest.
constexpr std::size_t failureColumn = 3;

// Reads the first and last rows, so the design must have at least one.
std::string rangeText(const ThicknessDesign& design) {
    return "板块厚度 " + design.rows.front().slabThickness + " m 至 " + design.rows.back().slabThickness + " m";
}

bool everyRowFailed(const ThicknessDesign& design) {
    return std::none_of(design.rows.begin(), design.rows.end(), [](const ThicknessRow& r) { return r.check(); });
}

// Total failure is tested first: such a design has no adequate thickness either, and the next case
// would report that instead of the error that caused it.
std::string outcome(const ThicknessDesign& design) {
    if (everyRowFailed(design)) {
        const ThicknessRow& first = design.rows.front();
        return "计算失败：" + rangeText(design) + " 的每个厚度都未能算出结果。第一个错误（" + first.slabThickness +
               " m）：" + visibleText(first.error()->what());
    }
    if (!design.thinnestAdequate) {
        // Zero counts are left out, and the comma appears only between two notes. Two failures and
        // three thicknesses outside the method give "2 个厚度计算失败，3 个厚度超出设计方法的适用范围"; with neither,
        // the brackets go too.
        const auto count = [&](auto&& holds) { return std::count_if(design.rows.begin(), design.rows.end(), holds); };
        const auto failed = count([](const ThicknessRow& r) { return r.error() != nullptr; });
        const auto outside = count([](const ThicknessRow& r) { return r.outsideMethod; });
        std::string notes;
        if (failed) notes = std::to_string(failed) + " 个厚度计算失败";
        if (outside) notes += (notes.empty() ? "" : "，") + std::to_string(outside) + " 个厚度超出设计方法的适用范围";
        return rangeText(design) + " 范围内没有满足要求的厚度" + (notes.empty() ? "" : "（" + notes + "）") + "。";
    }
    // thinnestAdequate is an index into the rows, not a thickness. The row it names must hold a
    // check, which is read below without a test.
    const ThicknessRow& row = design.rows[*design.thinnestAdequate];
    std::string text = "最薄的满足要求的板块厚度：" + row.slabThickness +
                       " m（γr(σpr+σtr) = " + formatNumber(row.check()->combinedStress) +
                       " MPa ≤ fr = " + formatNumber(row.check()->fr) + " MPa）";
    // The sentence above has no full stop, so one is put in only when a request follows.
    const std::string request = bxCheckRequest(design);
    return request.empty() ? text : text + "。" + request;
}

// The outcome, then what it took Bx to be.
std::string conclusion(const ThicknessDesign& design) {
    return outcome(design) + '\n' + visibleText(bxAssumption(design));
}

}  // namespace

// Works in two passes, since no line can be padded before every cell that sets a column's width is
// known. The titles are stored as the first line, so they are measured and padded like the rows.
std::string describeDesign(const ThicknessDesign& design, const std::string& step) {
    struct Line {
        std::array<std::string, columnTitles.size()> cells;
        std::size_t count = columnTitles.size();  // a failure's message is the last cell
    };
    std::vector<Line> lines;
    lines.reserve(design.rows.size() + 1);
    Line& titles = lines.emplace_back();
    std::copy(columnTitles.begin(), columnTitles.end(), titles.cells.begin());
    for (const ThicknessRow& row : design.rows) {
        Line& line = lines.emplace_back();
        const std::string bx = visibleText(row.bx.text);
        if (const ThicknessCheck* c = row.check()) {
            line.cells = {row.slabThickness,
                          lOverRText(*c),
                          bx,
                          formatNumber(c->sigmaPr),
                          formatNumber(c->sigmaTr),
                          formatNumber(c->combinedStress),
                          formatNumber(c->fr),
                          visibleText(verdictText(row))};
        } else {
            line.cells[0] = row.slabThickness;
            line.cells[2] = bx;
            // The L/r cell stays empty, and the count of 4 ends the line at the message, so the
            // later columns are not printed for this row.
            line.cells[failureColumn] = visibleText(failureText(row));
            line.count = failureColumn + 1;
        }
    }
    std::array<std::size_t, columnTitles.size()> widths{};
    for (const Line& line : lines) {
        // A failure's message runs across the columns from where it starts.
        const std::size_t measured = line.count == columnTitles.size() ? line.count : failureColumn;
        for (std::size_t k = 0; k < measured; ++k) widths[k] = std::max(widths[k], displayWidth(line.cells[k]));
    }
    std::string out = "板厚设计：" + rangeText(design) + "，步长 " + step + " m，共 " +
                      std::to_string(design.rows.size()) + " 个厚度\n";
    for (const Line& line : lines) {
        out += "  ";
        for (std::size_t k = 0; k < line.count; ++k) {
            out += line.cells[k];
            // Padding counts terminal columns, not bytes. "板块厚度 h (m)" takes 14 columns in 18
            // bytes, so under it "0.24" gets 14 - 4 + 2 = 12 spaces. The subtraction cannot wrap
            // below zero, because each cell padded here was also measured above.
            if (k + 1 < line.count) out.append(widths[k] - displayWidth(line.cells[k]) + 2, ' ');
        }
        out += '\n';
    }
    out += '\n' + conclusion(design) + '\n';
    return out;
}

void appendDesignJson(std::string& out, const DesignRequest& request, const DesignInput& input,
                      const ThicknessDesign& design) {
    out += "{\"input\":";
    appendInputJson(out, input);
    appendDesignRangeJson(out, request.range);
    out += ",\"bxReadings\":[";
    const std::vector<BxReadingText> readings = design.bxReadings.texts();
    for (std::size_t i = 0; i < readings.size(); ++i) {
        out += i ? ",{\"slabThickness\":" : "{\"slabThickness\":";
        appendJsonString(out, readings[i].slabThickness);
        out += ",\"tempStressCoefficient\":";
        appendJsonString(out, readings[i].tempStressCoefficient);
        out += '}';
    }
    out += ']';
    // The callback adds to the row's object through the same string. Its text begins with a comma,
    // so it must run after the row's first member has been written.
    appendDesignRowsJson(out, design, [&](const ThicknessRow& row) {
        out += ",\"tempStressCoefficient\":";
        appendJsonString(out, row.bx.text);
        out += ",\"bxSource\":";
        appendJsonString(out, bxSourceName(row.bx.source));
        const ThicknessCheck* c = row.check();
        // A row that failed still tells which Bx it used and where that came from, but has no
        // ratio or result to add.
        if (!c) return;
        out += ",\"lOverR\":";
        // The ratio may be missing even in a row that was calculated; null keeps the key present
        // for readers.
        if (c->lOverR) {
            appendJsonString(out, lOverRText(*c));
        } else {
            out += "null";
        }
        out += ",\"result\":{\"sigmaPr\":";
        appendJsonString(out, formatNumber(c->sigmaPr));
        out += ",\"sigmaTr\":";
        appendJsonString(out, formatNumber(c->sigmaTr));
        out += ",\"combinedStress\":";
        appendJsonString(out, formatNumber(c->combinedStress));
        out += ",\"fr\":";
        appendJsonString(out, formatNumber(c->fr));
        out += ",\"thicknessAdequate\":";
        out += c->thicknessAdequate ? "true" : "false";
        out += '}';
    });
    out += '}';
}

// Returns exitError for an unusable range or reading before anything reaches the output. Later
// failures to save do not stop the run: they are remembered and decide the status at the end.
int runDesign(const DesignRequest& request, const DesignInput& input, std::ostream& out, std::ostream& err) {
    // Optional so that the range can be built inside the try block and still be used after it.
    std::optional<ThicknessRange> range;
    try {
        range.emplace(request.range.from, request.range.to, request.range.step);
    } catch (const ThicknessRangeError& error) {
        err << "korvane-check：" << visibleText(error.what()) << '\n';
        return exitError;
    }
    // Stays empty when no readings were given, and the design runs with none.
    BxReadings bxReadings;
    try {
        if (request.bxReadings) bxReadings = BxReadings::parse(*request.bxReadings);
    } catch (const BxReadingError& error) {
        err << "korvane-check：" << visibleText(error.what()) << '\n';
        return exitError;
    }
    const ThicknessDesign design = designSlabThickness(input, *range, bxReadings);

    // What the saves say goes beside the table, or to the error stream when
    // the standard output is JSON.
    std::ostream& progress = request.json ? err : out;
    if (request.json) {
        std::string json;
        appendDesignJson(json, request, input, design);
        out << json << '\n';
    } else {
        out << describeDesign(design, request.range.step);
    }

    bool saved = true;
    if (request.csvPath) {
        // The &= does not short-circuit, so a table that could not be saved does not keep the
        // chart from being tried, and one failure is enough to leave saved false.
        saved &= saveNamedOutput("设计表", *request.csvPath, formatThicknessTableCsv(design), progress, err);
    }
    if (request.chartPath) {
        saved &= saveNamedOutput("设计图", *request.chartPath, renderThicknessChart(design, input.slabThickness),
                                 progress, err);
    }
    if (request.report) {
        // Having no thickness to report on is not a failed save: saved is left alone, and the
        // status comes from the verdict below.
        if (!design.thinnestAdequate) {
            progress << "没有满足要求的板块厚度，未写出计算书。\n";
        } else {
            try {
                // The report is for the thinnest adequate row, not for the thickness typed in the
                // input.
                writeReportFor(designInputFor(input, design.rows[*design.thinnestAdequate]), request.reportPath,
                               progress);
            } catch (const DocumentWriterError& error) {
                err << terminalText(documentWriterErrorMessage(error)) << '\n';
                saved = false;
            }
        }
    }
    // Errors outrank the verdict: a design with an adequate thickness still returns exitError when
    // one of its files could not be written.
    if (!saved || everyRowFailed(design)) return exitError;
    return design.thinnestAdequate ? exitAdequate : exitInadequate;
}

}  // namespace korvane::cli
