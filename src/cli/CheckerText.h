#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane::cli {

// Tables for a person at a terminal, in Chinese.
std::string describeInputs(const DesignInput& input);
std::string describeResult(const DesignResult& result);

// Columns a text takes at a terminal: East Asian wide characters take two.
std::size_t displayWidth(std::string_view text);

}  // namespace korvane::cli
