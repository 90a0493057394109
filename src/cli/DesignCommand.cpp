#include "cli/DesignCommand.h"

#include "calc/Numbers.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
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

constexpr std::array<std::string_view, 6> columnTitles{"板块厚度 h (m)",    "σpr (MPa)", "σtr (MPa)",
                                                       "γr(σpr+σtr) (MPa)", "fr (MPa)",  "结论"};

std::string rangeText(const ThicknessDesign& design) {
    return "板块厚度 " + design.rows.front().slabThickness + " m 至 " + design.rows.back().slabThickness + " m";
}

bool everyRowFailed(const ThicknessDesign& design) {
    return std::none_of(design.rows.begin(), design.rows.end(), [](const ThicknessRow& r) { return r.check(); });
}

std::string conclusion(const ThicknessDesign& design) {
    if (everyRowFailed(design)) {
        const ThicknessRow& first = design.rows.front();
        return "计算失败：" + rangeText(design) + " 的每个厚度都未能算出结果。第一个错误（" + first.slabThickness +
               " m）：" + visibleText(first.error()->what());
    }
    if (!design.thinnestAdequate) {
        const auto count = [&](auto&& holds) { return std::count_if(design.rows.begin(), design.rows.end(), holds); };
        const auto failed = count([](const ThicknessRow& r) { return r.error() != nullptr; });
        const auto outside = count([](const ThicknessRow& r) { return r.outsideMethod; });
        std::string notes;
        if (failed) notes = std::to_string(failed) + " 个厚度计算失败";
        if (outside) notes += (notes.empty() ? "" : "，") + std::to_string(outside) + " 个厚度超出设计方法的适用范围";
        return rangeText(design) + " 范围内没有满足要求的厚度" + (notes.empty() ? "" : "（" + notes + "）") + "。";
    }
    const ThicknessRow& row = design.rows[*design.thinnestAdequate];
    return "最薄的满足要求的板块厚度：" + row.slabThickness +
           " m（γr(σpr+σtr) = " + formatNumber(row.check()->combinedStress) +
           " MPa ≤ fr = " + formatNumber(row.check()->fr) + " MPa）";
}

// Reports a failed save; true when the file was written.
bool save(std::string_view what, const std::string& path, std::string_view contents, std::ostream& progress,
          std::ostream& err) {
    try {
        saveCheckerOutput(path, contents);
    } catch (const FileSaveError& error) {
        err << "korvane-check：" << what << "未能保存：" << visibleText(error.what()) << '\n';
        return false;
    }
    if (!isStandardOutput(path)) progress << what << "已保存到“" << visibleText(path) << "”。\n";
    return true;
}

}  // namespace

std::string describeDesign(const ThicknessDesign& design, const std::string& step) {
    std::vector<std::array<std::string, 6>> cells;
    cells.reserve(design.rows.size());
    for (const ThicknessRow& row : design.rows) {
        if (const ThicknessCheck* c = row.check()) {
            cells.push_back({row.slabThickness, formatNumber(c->sigmaPr), formatNumber(c->sigmaTr),
                             formatNumber(c->combinedStress), formatNumber(c->fr), verdictText(row)});
        } else {
            cells.push_back({row.slabThickness, "计算失败：" + visibleText(row.error()->what())});
        }
    }
    std::array<std::size_t, 6> widths{};
    for (std::size_t k = 0; k < widths.size(); ++k) widths[k] = displayWidth(columnTitles[k]);
    for (const auto& line : cells) {
        if (line[2].empty()) continue;  // a failure message runs across the columns
        for (std::size_t k = 0; k < widths.size(); ++k) widths[k] = std::max(widths[k], displayWidth(line[k]));
    }
    std::string out = "板厚设计：" + rangeText(design) + "，步长 " + step + " m，共 " +
                      std::to_string(design.rows.size()) + " 个厚度\n";
    const auto appendLine = [&](auto&& texts) {
        out += "  ";
        for (std::size_t k = 0; k < widths.size(); ++k) {
            const std::string_view text = texts[k];
            out += text;
            if (k + 1 == widths.size() || texts[k + 1].empty()) break;
            out.append(widths[k] - displayWidth(text) + 2, ' ');
        }
        out += '\n';
    };
    appendLine(columnTitles);
    for (const auto& line : cells) appendLine(line);
    out += '\n' + conclusion(design) + '\n';
    return out;
}

void appendDesignJson(std::string& out, const DesignRequest& request, const DesignInput& input,
                      const ThicknessDesign& design) {
    out += "{\"input\":";
    appendInputJson(out, input);
    out += ",\"design\":{\"from\":";
    appendJsonString(out, request.from);
    out += ",\"to\":";
    appendJsonString(out, request.to);
    out += ",\"step\":";
    appendJsonString(out, request.step);
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < design.rows.size(); ++i) {
        const ThicknessRow& row = design.rows[i];
        if (i) out += ',';
        out += "{\"slabThickness\":";
        appendJsonString(out, row.slabThickness);
        if (const ThicknessCheck* c = row.check()) {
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
            if (row.outsideMethod) out += ",\"outsideMethod\":true";
        } else {
            out += ",\"error\":";
            appendCalculationErrorJson(out, *row.error());
        }
        out += '}';
    }
    out += "],\"thinnestAdequate\":";
    if (design.thinnestAdequate) {
        appendJsonString(out, design.rows[*design.thinnestAdequate].slabThickness);
    } else {
        out += "null";
    }
    out += "}}";
}

int runDesign(const DesignRequest& request, const DesignInput& input, std::ostream& out, std::ostream& err) {
    std::optional<ThicknessRange> range;
    try {
        range.emplace(request.from, request.to, request.step);
    } catch (const ThicknessRangeError& error) {
        err << "korvane-check：" << visibleText(error.what()) << '\n';
        return exitError;
    }
    const ThicknessDesign design = designSlabThickness(input, *range);

    // What the saves say goes beside the table, or to the error stream when
    // the standard output is JSON.
    std::ostream& progress = request.json ? err : out;
    if (request.json) {
        std::string json;
        appendDesignJson(json, request, input, design);
        out << json << '\n';
    } else {
        out << describeDesign(design, request.step);
    }

    bool saved = true;
    if (request.csvPath) {
        saved &= save("设计表", *request.csvPath, formatThicknessTableCsv(design), progress, err);
    }
    if (request.chartPath) {
        saved &= save("设计图", *request.chartPath, renderThicknessChart(design, input.slabThickness), progress, err);
    }
    if (request.report) {
        if (!design.thinnestAdequate) {
            progress << "没有满足要求的板块厚度，未写出计算书。\n";
        } else {
            try {
                writeReportFor(designInputFor(input, design.rows[*design.thinnestAdequate]), request.reportPath,
                               progress);
            } catch (const DocumentWriterError& error) {
                err << terminalText(documentWriterErrorMessage(error)) << '\n';
                saved = false;
            }
        }
    }
    if (!saved || everyRowFailed(design)) return exitError;
    return design.thinnestAdequate ? exitAdequate : exitInadequate;
}

}  // namespace korvane::cli
