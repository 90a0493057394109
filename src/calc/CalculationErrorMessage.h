#pragma once

#include "calc/CalculationError.h"
#include "input/DesignInput.h"

#include <string>
#include <string_view>

namespace korvane {

inline constexpr std::string_view calculationErrorTitle = "计算错误";

// What went wrong, in which step, and which inputs that step reads, so that
// the engineer knows where to look. Lines are separated by carriage returns,
// as in every message box text. With `nameBlankInputs`, a line names those
// inputs of the step that are empty or read as 0, which the window adds:
// "除数为零" alone does not say which box to fill in.
std::string calculationErrorMessage(const CalculationError& error, const DesignInput& input,
                                    bool nameBlankInputs = false);

}  // namespace korvane
