#pragma once

#include "input/DesignFields.h"
#include "input/DesignInput.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// What the form shows of one input besides its value: the line of its tip
// (meaning, unit, plausible range, clause), how the calculation reads what
// the box holds where that differs from how it looks (the box is marked),
// and whether the box takes input at all.
struct FormFieldView {
    DesignField field;
    std::string tip;
    std::optional<std::string> readingNote;
    bool enabled = true;

    bool operator==(const FormFieldView&) const = default;
};

// Every field of the form, in the field table's order. The steel-fibre
// inputs take input, and are read, only while the steel-fibre calculation
// is selected.
std::vector<FormFieldView> formFieldViews(const DesignInput& input);

}  // namespace korvane
