/*
 * Turns a thickness design into Chinese sentences and into a CSV table that is built whole in
 * memory before it is saved. The verdict and the failure message share one ending, the remark on
 * an assumed Bx, added by the same helper. A calculated row must go to the verdict and a failed
 * one to the failure text, since each reads its half of the row without testing it; the table
 * chooses by whether the row has a check.
 */
#include "report/ThicknessTable.h"

#include "calc/Numbers.h"
#include "datafile/OutputFileSave.h"
#include "fileio/CsvField.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace korvane {
namespace {

std::string withNote(std::string text, const ThicknessRow& row) {
    const std::string note = bxNote(row);
    if (!note.empty()) text += "，" + note;
    return text;
}

}  // namespace

std::string bxNote(const ThicknessRow& row) {
    if (!row.bxAssumed()) return {};
    if (row.bx.source == BxSource::nearest) return "Bx 外推，取 h = " + row.bx.lowerReading + " m 的读数";
    return "Bx 沿用试算厚度的值";
}

std::string verdictText(const ThicknessRow& row) {
    std::string text = row.check()->thicknessAdequate ? "满足" : "不满足";
    if (row.outsideMethod) text += "（超出设计方法的适用范围）";
    return withNote(std::move(text), row);
}

std::string failureText(const ThicknessRow& row) {
    return withNote("计算失败：" + std::string(row.error()->what()), row);
}

std::string lOverRText(const ThicknessCheck& check) { return check.lOverR ? formatNumber(*check.lOverR) : ""; }

std::string bxAssumption(const ThicknessDesign& design) {
    // Guards the front() below: with no rows there is no trial value to quote.
    if (design.rows.empty()) return {};
    if (design.bxReadings.empty()) {
        return "Bx 沿用试算厚度的值 " + design.rows.front().bx.text + "，未随板厚变化。";
    }
    const std::vector<BxReadingText> readings = design.bxReadings.texts();
    std::string text = "Bx 按 " + std::to_string(readings.size()) + " 个读数（h = " + readings.front().slabThickness +
                       " m 至 " + readings.back().slabThickness + " m）随板厚线性插值";
    // A single reading has no range to interpolate in, so this sentence replaces the one built
    // above; the extrapolation clause can still follow either.
    if (readings.size() == 1) text = "Bx 取 h = " + readings.front().slabThickness + " m 的读数";
    const bool extrapolated = std::any_of(design.rows.begin(), design.rows.end(),
                                          [](const ThicknessRow& row) { return row.bx.source == BxSource::nearest; });
    if (extrapolated) text += "，读数以外的厚度取最近的读数（外推）";
    return text + "。";
}

std::string bxCheckRequest(const ThicknessDesign& design) {
    if (!design.thinnestAdequate || !design.rows[*design.thinnestAdequate].bxAssumed()) return {};
    return "请按图 B.2.2 查取该厚度的 Bx 后复核。";
}

std::string withBxSubscript(std::string_view marked) {
    // The sentences write the symbol as a word of its own, "Bx " before the
    // rest; a typed number holds no such word.
    std::string out;
    std::size_t at = 0;
    for (std::size_t found = marked.find("Bx "); found != std::string_view::npos; found = marked.find("Bx ", at)) {
        const bool word = found == 0 || !std::isalnum(static_cast<unsigned char>(marked[found - 1]));
        out.append(marked, at, found - at);
        out += word ? "B_{x}" : "Bx";
        // Skips the two letters but not the space, which the next append copies: "取 Bx 后" becomes
        // "取 B_{x} 后".
        at = found + 2;
    }
    return out.append(marked.substr(at));
}

std::string formatThicknessTableCsv(const ThicknessDesign& design) {
    std::string out = "\xEF\xBB\xBF";
    out +=
        "板块厚度 h (m),板长与相对刚度半径之比 L/r,温度应力系数 Bx,荷载疲劳应力 σpr (MPa),温度疲劳应力 σtr (MPa),"
        "综合应力 γr(σpr+σtr) (MPa),弯拉强度标准值 fr (MPa),结论\r\n";
    for (const ThicknessRow& row : design.rows) {
        appendCsvField(out, row.slabThickness);
        out += ',';
        const ThicknessCheck* check = row.check();
        // A failed run writes nothing here; the comma that follows keeps the column in place
        // either way.
        if (check) appendCsvField(out, lOverRText(*check));
        out += ',';
        appendCsvField(out, row.bx.text);
        if (check) {
            for (float value : {check->sigmaPr, check->sigmaTr, check->combinedStress, check->fr}) {
                out += ',';
                out += formatNumber(value);
            }
            out += ',';
            appendCsvField(out, verdictText(row));
        } else {
            // The Bx field is already out, so these five commas leave columns 4 to 7 empty and put
            // the message in column 8, under the verdict's heading.
            out += ",,,,,";
            appendCsvField(out, failureText(row));
        }
        out += "\r\n";
    }
    return out;
}

void writeThicknessTableCsv(const std::string& path, const ThicknessDesign& design) {
    saveOutputFile(path, formatThicknessTableCsv(design));
}

}  // namespace korvane
