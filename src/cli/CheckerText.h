#pragma once

#include "calc/DesignResult.h"
#include "calc/PlausibilityWarnings.h"
#include "input/DesignInput.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::cli {

// Tables for a person at a terminal, in Chinese.
std::string describeInputs(const DesignInput& input);
std::string describeResult(const DesignResult& result);
// Empty when there are none; else a heading and one line for each.
std::string describeWarnings(const std::vector<PlausibilityWarning>& warnings);

// Columns a text takes at a terminal: East Asian wide and full-width
// characters take two, combining marks none, as the C library counts them.
std::size_t displayWidth(std::string_view text);

}  // namespace korvane::cli
