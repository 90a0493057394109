#pragma once

#include "calc/CalculationError.h"
#include "calc/ThicknessDesign.h"
#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace korvane::jtg2011 {

// One thickness of the range: each row is the complete check at that slab
// thickness, BL from its own geometry.
struct ThicknessRow {
    std::string slabThickness;  // the range's text for it
    double thickness = 0;
    std::variant<DesignResult, CalculationError> outcome;
    bool trialThickness = false;  // the slab thickness the input holds
    // The check succeeded but lies outside the method (isOutsideMethod):
    // whatever its verdict, the row is no adequate design.
    bool outsideMethod = false;

    const DesignResult* result() const { return std::get_if<DesignResult>(&outcome); }
    const CalculationError* error() const { return std::get_if<CalculationError>(&outcome); }
    bool adequate() const { return result() && result()->thicknessAdequate && !outsideMethod; }
};

struct ThicknessDesign {
    std::vector<ThicknessRow> rows;               // thinnest first
    std::optional<std::size_t> thinnestAdequate;  // index into rows
    // Why no row could be computed: an input other than the slab thickness
    // does not read. Its rows then each hold that error.
    std::optional<CalculationError> inputError;
};

// The check of `input` at every thickness of the range, its other inputs
// read once; the thinnest adequate row lies within the method.
ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range = {});

}  // namespace korvane::jtg2011
