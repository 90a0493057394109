#pragma once

#include <string>
#include <string_view>

namespace korvane {

// What a CSV file in UTF-8 starts with, so that a spreadsheet reads it as UTF-8
// and not in the system's code page.
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// Appends one CSV field, quoted after RFC 4180 only when a spreadsheet would
// otherwise split or misread it.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace korvane
