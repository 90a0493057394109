/*
 * Composes the Chinese sentences of the thickness design from computed rows, keeping no state. The
 * wording branches on the source of a row's Bx and on whether L/r exists, so values that are
 * absent are never rendered.
 */
#include "workbench/DesignViewTexts.h"

#include "calc/Numbers.h"
#include "report/ThicknessTable.h"

namespace korvane {

std::string bxSourceTip(const ThicknessRow& row) {
    const BxChoice& bx = row.bx;
    // Without a default label, compilers can warn when a new source has no case here; the empty
    // return below covers a value outside the cases.
    switch (bx.source) {
    case BxSource::trial:
        // A trial value is described as belonging to the row only when the row is the trial
        // thickness itself; elsewhere it is reported as carried over.
        return row.trialThickness ? "Bx 取自温度应力系数，为试算厚度的值"
                                  : "Bx 沿用试算厚度的值，未按此厚度查取：请按图 B.2.2 由 L/r 和 h 查取";
    case BxSource::reading: return "h = " + bx.lowerReading + " m 的读数";
    case BxSource::interpolated:
        return "由 h = " + bx.lowerReading + " m 与 " + bx.upperReading + " m 的读数按厚度线性插值";
    case BxSource::nearest: return "外推：此厚度在读数以外，取最近的 h = " + bx.lowerReading + " m 的读数";
    }
    return {};
}

std::string lOverRTip(const ThicknessCheck& check, std::string_view slabLength) {
    if (!check.lOverR) return "r 为 0，没有 L/r";
    return "L/r = 板块长度 " + std::string(slabLength) + " m ÷ 相对刚度半径 r " + formatNumber(check.r) +
           " m；按图 B.2.2 由 L/r 和 h 查取 Bx";
}

std::string thinnestVerdict(const ThicknessRow& row) {
    const std::string note = bxNote(row);
    return "满足（最薄）" + (note.empty() ? "" : "，" + note);
}

std::string designSummary(const ThicknessDesign& design) {
    if (design.thinnestAdequate) {
        return "最薄的满足要求的板块厚度 h = " + design.rows[*design.thinnestAdequate].slabThickness + " m";
    }
    // front() and back() below need at least one row, so an empty design returns no text.
    if (design.rows.empty()) return {};
    return "板块厚度 " + design.rows.front().slabThickness + " m 至 " + design.rows.back().slabThickness +
           " m 范围内没有满足要求的厚度";
}

std::string unfinishedBxReadings(std::span<const int> rows) {
    std::string text = "Bx 读数表第 ";
    // The separator goes before each number except the first: rows 2 and 5 read "第 2、5 行".
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "、" : "") + std::to_string(rows[i]);
    return text + " 行未填完，未采用";
}

std::string bxReadingRequest(const ThicknessRow& row) {
    const std::string& h = row.slabThickness;
    std::string text = "板块厚度已设为 " + h + " m。\n\n";
    text += row.bx.source == BxSource::nearest
                ? "此厚度在 Bx 读数以外，Bx " + row.bx.text + " 取自 h = " + row.bx.lowerReading + " m 的读数（外推）"
                : "此厚度的 Bx " + row.bx.text + " 沿用试算厚度的值";
    text += "，温度应力系数未改。\n";
    const ThicknessCheck* check = row.check();
    // The L/r sentence is left out when the row failed or has no L/r; the request itself still
    // stands.
    if (check && check->lOverR) text += "此厚度的 L/r = " + lOverRText(*check) + "。";
    return text + "请按图 B.2.2 由 L/r 和 h = " + h +
           " m 查取 Bx，填入 Bx 读数表中为此厚度添加的一行；再按采用此厚度，温度应力系数即取该读数。";
}

}  // namespace korvane
