#pragma once

#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view aboutTitle = "关于Korvane";
// The manual page's window in the program and its dialog on the page.
inline constexpr std::string_view manualTitle = "Korvane 使用说明";

// Ten lines joined by carriage returns, with none after the last.
std::string aboutText();

}  // namespace korvane
