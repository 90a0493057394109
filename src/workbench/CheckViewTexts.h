#pragma once

#include <string>
#include <string_view>

namespace korvane {

// What the live check of the current inputs says, in the window and on the
// page alike.

inline constexpr std::string_view checkViewTitle = "当前输入的校核";
// Each value while the inputs do not compute.
inline constexpr std::string_view checkNoValue = "—";
inline constexpr std::string_view checkFailedVerdict = "计算错误";
inline constexpr std::string_view checkWarningsTitle = "合理性提示";
inline constexpr std::string_view checkNoWarnings = "无";
inline constexpr std::string_view checkNoWarningsWithoutResult = "无（计算未完成）";

// "结论：满足", "结论：不满足", with "（超出适用范围）" for a result outside the method.
std::string checkVerdict(bool adequate, bool outsideMethod);

// The margin fr − γr(σpr+σtr) as rendered, in its line.
std::string checkMarginLine(std::string_view margin);

}  // namespace korvane
