#pragma once

#include <string>
#include <string_view>

namespace korvane {

// What writing the complete report says, in the window, on the page and in
// the checker alike;
// the cover's captions are its fields' (coverBlockFields).

inline constexpr std::string_view fullReportTitle = "完整计算书";
inline constexpr std::string_view coverDialogTitle = "完整计算书封面";

// The cap of a cover field (coverFieldMaxCharacters, coverFieldMaxLines),
// after the name of the field or of the checker's option.
std::string coverFieldCapText(std::string_view name);
// A remembered field beyond the cap, which the cover dialog shows cut.
std::string coverFieldCutText(std::string_view caption);

// Where the report was written: a path in the window and the checker, a file
// name on the page.
std::string fullReportWritten(std::string_view where);

}  // namespace korvane
