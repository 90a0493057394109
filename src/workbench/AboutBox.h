#pragma once

#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view aboutTitle = "关于Korvane";

// Ten lines joined by carriage returns, with none after the last.
std::string aboutText();

}  // namespace korvane
