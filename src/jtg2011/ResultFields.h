#pragma once

#include "jtg2011/DesignResult.h"

#include <optional>
#include <span>
#include <string_view>

namespace korvane::jtg2011 {

// A number of the result under the name the checker's JSON gives it, with its
// meaning in Chinese, its symbol in the report's markup and its unit.
struct ResultField {
    std::string_view key;      // "sigmaPr"
    std::string_view meaning;  // "荷载疲劳应力"
    std::string_view symbol;   // "σ_{pr}"
    std::string_view unit;     // "MPa"; empty for a pure number
    // Empty where the slab model does not use it.
    std::optional<double> (*value)(const DesignResult&);
};

// In the order of the check.
std::span<const ResultField> resultFields();
const ResultField* findResultField(std::string_view key);

// The verdicts under their JSON names; baseAdequate only where the base has its own check.
struct VerdictField {
    std::string_view key;
    std::string_view meaning;
    std::optional<bool> (*value)(const DesignResult&);
};
std::span<const VerdictField> verdictFields();

// A symbol without the markup, as a screen shows it: "σ_{p,max}" → "σp,max".
std::string plainSymbol(std::string_view symbol);

}  // namespace korvane::jtg2011
