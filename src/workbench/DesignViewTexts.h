#pragma once

#include "calc/ThicknessDesign.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// What the thickness design beside the form says: its range, its Bx
// readings, its table and what adopting a row of it asks, in the window and
// on the page alike.

inline constexpr std::string_view designViewTitle = "板厚设计";
// The range reads "板块厚度 自 [from] m 至 [to] m，步长 [step] m".
inline constexpr std::string_view rangeFromCaption = "板块厚度 自";
inline constexpr std::string_view rangeToCaption = "m 至";
inline constexpr std::string_view rangeStepCaption = "m，步长";
inline constexpr std::string_view rangeUnitCaption = "m";

inline constexpr std::string_view bxReadingsCaption = "Bx 读数（图 B.2.2）";
inline constexpr std::string_view bxReadingsTip =
    "按图 B.2.2 由 L/r 和 h 查得的 Bx，每行一个厚度；其间的厚度按 h 线性插值，以外的厚度取最近的读数";
inline constexpr std::array<std::string_view, 2> bxReadingsColumns{"h (m)", "Bx"};

inline constexpr std::array<std::string_view, 8> designColumns{
    "板块厚度 h (m)", "L/r", "Bx", "σpr (MPa)", "σtr (MPa)", "γr(σpr+σtr) (MPa)", "fr (MPa)", "结论"};
inline constexpr std::string_view outsideMethodRowTip = "此厚度的计算结果超出设计方法的适用范围，结论不可信";
inline constexpr std::string_view thinnestRowTip = "最薄的满足要求的板块厚度";
inline constexpr std::string_view failedRowVerdict = "计算失败";

inline constexpr std::string_view adoptThicknessCaption = "采用此厚度";
inline constexpr std::string_view exportTableCaption = "导出表格…";
inline constexpr std::string_view exportChartCaption = "导出图…";

// Where the row's Bx came from.
std::string bxSourceTip(const ThicknessRow& row);

// How L/r follows from the slab length (as rendered) and r, or that r is 0.
std::string lOverRTip(const ThicknessCheck& check, std::string_view slabLength);

// The verdict of the thinnest adequate row, with its Bx note.
std::string thinnestVerdict(const ThicknessRow& row);

// The thinnest adequate thickness, or that the range has none; empty
// without rows.
std::string designSummary(const ThicknessDesign& design);

// Rows of the readings table (numbered from 1) with one cell filled.
std::string unfinishedBxReadings(std::span<const int> rows);

// What 采用此厚度 says of a row whose Bx was not read for its thickness
// (bxAssumed): the Bx it kept, its L/r and the reading to take.
std::string bxReadingRequest(const ThicknessRow& row);

}  // namespace korvane
