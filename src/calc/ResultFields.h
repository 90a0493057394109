#pragma once

#include "calc/DesignResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace korvane {

// A field of DesignResult at its storage kind, for printing results by name.
using ResultMember = std::variant<std::int16_t DesignResult::*, float DesignResult::*, double DesignResult::*,
                                  std::string DesignResult::*, bool DesignResult::*>;

struct ResultFieldInfo {
    std::string_view name;     // the member's name, e.g. "sigmaPr"
    std::string_view meaning;  // in the engineer's words, e.g. "荷载疲劳应力 σpr"
    std::string_view unit;     // empty where the value has none
    ResultMember member;
};

inline constexpr std::size_t resultFieldCount = 30;

// In the order the calculation sets them.
const std::array<ResultFieldInfo, resultFieldCount>& resultFields();

// Numbers through formatNumber at the field's kind, texts unchanged, the flag
// as "true" or "false".
std::string renderResultField(const DesignResult& result, const ResultFieldInfo& field);

}  // namespace korvane
