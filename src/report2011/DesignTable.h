#pragma once

#include "jtg2011/ThicknessDesign.h"

#include <string>

namespace korvane::jtg2011 {

// The design table as CSV (UTF-8 with a byte order mark, CR LF, as
// spreadsheets open it): each row's thickness, radius, BL, both limit states'
// stresses and its verdict, every number at full precision.
std::string formatDesignTableCsv(const ThicknessDesign& design);

}  // namespace korvane::jtg2011
