#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

#include <string>

namespace korvane::cli {

// Tables for a person at a terminal, in Chinese.
std::string describeInputs(const DesignInput& input);
std::string describeResult(const DesignResult& result);

}  // namespace korvane::cli
