#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// An input or a result outside the range where the design method holds or
// where real pavements lie. A warning informs; it never changes a number or
// the verdict.
struct PlausibilityWarning {
    std::string subject;  // a DesignInput field name (e.g. "slabThickness") or a DesignResult field name (e.g. "r")
    std::string message;  // short, in Chinese
    bool alwaysWarns = false;  // the result itself is outside the method: see isOutsideMethod
};

// Where an input lies in designs the method was calibrated on; bounds are
// inclusive.
struct PlausibleRange {
    double low = 0;
    double high = 0;
    std::string_view unit;

    bool contains(double value) const { return value >= low && value <= high; }
    // "常用范围 0.12～0.5 m"
    std::string text() const;
};

// The range of an input field whose range does not depend on the other
// inputs, such as "slabThickness" or "tempStressCoefficient".
PlausibleRange plausibleRange(std::string_view subject);

// In the order of the input fields, then of the result fields.
std::vector<PlausibilityWarning> plausibilityWarnings(const DesignInput& input, const DesignResult& result);

// The range the table holds for an input, such as "常用范围 0.12～0.50 m", under
// the steel-fibre state given; empty when it holds none. A fibre length or
// diameter is judged by their ratio, which the text names.
std::string plausibleRangeText(std::string_view fieldName, bool steelFibre);

// A stored r or σps of 0, or a negative temperature fatigue stress: the
// formulas no longer describe a slab, so the verdict means nothing.
bool isOutsideMethod(const DesignResult& result);

}  // namespace korvane
