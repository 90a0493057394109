#pragma once

#include "calc/ThicknessDesign.h"

#include <string>

namespace korvane {

// "满足" or "不满足" for a row that was calculated, marked when its result lies
// outside the method, so that no reader takes such a row for a design.
std::string verdictText(const ThicknessRow& row);

// The design table for a spreadsheet: a Chinese header with units, one row
// per thickness, numbers as the report renders them, the verdict text or,
// for a failed run, the calculation's own message. UTF-8 with a
// byte order mark, so that a Chinese Excel takes it for UTF-8, and CR LF ends.
std::string formatThicknessTableCsv(const ThicknessDesign& design);

// Saves the table beside `path` and renames it over; throws FileSaveError.
void writeThicknessTableCsv(const std::string& path, const ThicknessDesign& design);

}  // namespace korvane
