#pragma once

#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

// When the check reads an input.
enum class Requirement {
    always,
    computedNe,  // Ne is computed from the traffic
    typedNe,     // the typed Ne itself: read when it is typed
    twoLayer,    // the base of a two-layer slab
    baseCheck,   // the base's own strength: optional, read when typed on a two-layer slab
    never,       // the traffic class, printed only
};

// What a number must be.
enum class Domain {
    positive,
    nonNegative,
    poisson,   // 0 ≤ ν < 0.5
    fraction,  // 0 < x ≤ 1
    any,
    slabModel,  // "single" or "twoLayer"
    flag,       // "0" or "1"
    layers,     // "h:E,h:E,…", each positive
    text,
};

// An input under the key the checker, the project file and the front ends
// name it by, with its meaning in Chinese, the symbol and the unit.
struct InputField {
    std::string_view key;
    std::string DesignInput::*member;
    std::string_view name;    // "面层板厚度"
    std::string_view symbol;  // "hc"; empty where none
    std::string_view unit;    // "m"; empty for a pure number
    Requirement requirement;
    Domain domain;
    // Read by the engineer from a table of the standard: the report lists it
    // as chosen by the designer.
    bool fromStandard = false;
};

// In the order of DesignInput.
std::span<const InputField> inputFields();
// Nullptr for an unknown key.
const InputField* findInputField(std::string_view key);

// Whether the check reads the input as the others stand.
bool isRead(const DesignInput& input, const InputField& field);
// "面层板厚度 hc"
std::string fieldCaption(const InputField& field);
// Why the check cannot take the field's text, in Chinese ("未填写面层板厚度 hc");
// nullopt when it can, or when the check does not read the field.
std::optional<std::string> inputProblem(const DesignInput& input, const InputField& field);

// The operation a fault of reading the inputs names.
inline constexpr std::string_view readOperation = "readDesignInput2011";
// A field's text as one number in its domain; throws CalculationError.
double readNumber(const InputField& field, std::string_view text);
// The granular layers, "h:E,h:E,…" (a full-width comma or colon too), top
// first; throws CalculationError.
std::vector<GranularLayer> readGranularLayers(std::string_view text);

}  // namespace korvane::jtg2011
