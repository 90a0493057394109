#pragma once

#include "calc/ThicknessDesign.h"

#include <string>

namespace korvane {

// The design table for a spreadsheet: a Chinese header with units, one row
// per thickness, numbers as the report renders them, the verdict as "满足" or
// "不满足" or, for a failed run, the calculation's own message. UTF-8 with a
// byte order mark, so that a Chinese Excel takes it for UTF-8, and CR LF ends.
std::string formatThicknessTableCsv(const ThicknessDesign& design);

// Saves the table as saveOutputFile does; throws FileSaveError.
void writeThicknessTableCsv(const std::string& path, const ThicknessDesign& design);

}  // namespace korvane
