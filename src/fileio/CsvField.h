#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Appends one CSV field, quoted after RFC 4180 only when a spreadsheet would
// otherwise split or misread it.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace korvane
