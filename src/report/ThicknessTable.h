#pragma once

#include "calc/ThicknessDesign.h"

#include <string>
#include <string_view>

namespace korvane {

// "Bx 沿用试算厚度的值", or "Bx 外推，取 h = 0.30 m 的读数", for a row whose Bx
// was not read for its own thickness; empty for the others.
std::string bxNote(const ThicknessRow& row);

// "满足" or "不满足" for a row that was calculated, marked when its result lies
// outside the method, so that no reader takes such a row for a design, and
// followed by the row's Bx note.
std::string verdictText(const ThicknessRow& row);

// "计算失败：" and the calculation's message for a row whose run failed,
// followed by the row's Bx note.
std::string failureText(const ThicknessRow& row);

// L/r as the table shows it: "7.39", or empty when r is 0.
std::string lOverRText(const ThicknessCheck& check);

// What the design took Bx to be, one sentence with its full stop:
// "Bx 沿用试算厚度的值 0.71，未随板厚变化。" or how the readings were used.
std::string bxAssumption(const ThicknessDesign& design);

// "请按图 B.2.2 查取该厚度的 Bx 后复核。" when the thinnest adequate
// thickness has no Bx read for it; empty otherwise.
std::string bxCheckRequest(const ThicknessDesign& design);

// A text of the sentences above, already marked (literalText), with its
// symbol Bx set as the report and the chart set symbols: "B_{x} 沿用…".
std::string withBxSubscript(std::string_view marked);

// The design table for a spreadsheet: a Chinese header with units, one row
// per thickness, numbers as the report renders them, the verdict text or,
// for a failed run, the calculation's own message. UTF-8 with a
// byte order mark, so that a Chinese Excel takes it for UTF-8, and CR LF ends.
std::string formatThicknessTableCsv(const ThicknessDesign& design);

// Saves the table as saveOutputFile does; throws FileSaveError.
void writeThicknessTableCsv(const std::string& path, const ThicknessDesign& design);

}  // namespace korvane
