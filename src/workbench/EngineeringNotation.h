#pragma once

#include <string>
#include <string_view>

namespace korvane {

// A number as the program renders it, rewritten for the screen as engineers
// write it: "1.867264E+07" becomes "1.867×10⁷" (four significant digits);
// fixed notation stays as it is. The report and the checker keep the full
// rendering; the window shows it in the value's tip.
std::string engineeringNotation(std::string_view rendered);

// `value` to at most `digits` significant digits, trailing zeros dropped, in
// ×10ⁿ form where plain digits would run long: 0.3469, 1235, 1.235×10⁵.
std::string significantDigits(double value, int digits);

}  // namespace korvane
