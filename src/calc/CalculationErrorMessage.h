#pragma once

#include "calc/CalculationError.h"

#include <string>

namespace korvane {

// What went wrong, in which step, and which inputs that step reads: three
// lines for the user, in Chinese, each ending in a line feed.
std::string calculationErrorMessage(const CalculationError& error);

}  // namespace korvane
