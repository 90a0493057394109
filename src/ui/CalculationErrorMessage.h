#pragma once

#include "calc/CalculationError.h"
#include "input/DesignInput.h"

#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view calculationErrorTitle = "计算错误";
inline constexpr std::string_view reportErrorTitle = "计算书生成错误";

// What went wrong, in which step, and which inputs that step reads, so that
// the engineer knows where to look. Lines are separated by carriage returns.
std::string calculationErrorMessage(const CalculationError& error, const DesignInput& input);

// The failing document operation and the writer's reason.
std::string reportErrorMessage(std::string_view operation, std::string_view reason);

}  // namespace korvane
