#pragma once

#include "jtg2011/DesignInput.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

enum class FieldKind {
    number,
    choice,  // one of `choices`
    layers,  // "h:E,h:E,…"
    text,
};

struct FieldChoice {
    std::string_view value;    // what the input holds, "twoLayer"
    std::string_view caption;  // what the form shows, "双层板"
};

// One box of the 2011 form: its input key, caption, unit and tip. The tip
// says what the value is and where in the standard the engineer reads it;
// values the sources print appear in it only as hints, with where they come from.
struct FormField {
    std::string_view key;
    std::string caption;    // "面层板厚度 hc"
    std::string_view unit;  // "m"; empty for a pure number
    FieldKind kind = FieldKind::number;
    std::span<const FieldChoice> choices;
    std::string tip;
    bool fromStandard = false;  // a coefficient read from a table of the standard
};

struct FormGroup {
    std::string_view title;
    std::vector<FormField> fields;
};

// The form's groups in order, each with its fields in order.
const std::vector<FormGroup>& formGroups();
// Nullptr for an unknown key.
const FormField* findFormField(std::string_view key);

// What the form shows of a box as the inputs stand: whether the check reads
// it (a two-layer slab's base, the traffic that makes Ne when Ne is not
// typed), and why the check cannot take its text (the box is marked).
struct FormFieldState {
    std::string_view key;
    bool enabled = true;
    std::optional<std::string> mark;

    bool operator==(const FormFieldState&) const = default;
};

// One per field, in the order of formGroups().
std::vector<FormFieldState> formFieldStates(const DesignInput& input);

}  // namespace korvane::jtg2011
