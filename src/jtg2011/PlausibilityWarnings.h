#pragma once

#include "calc/PlausibilityWarnings.h"
#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"

#include <optional>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

// Inputs and results outside where real slabs and the method's regressions
// lie, by the input key or the result's field name. A warning informs; it
// never changes a number or a verdict.
std::vector<PlausibilityWarning> plausibilityWarnings(const DesignResult& result);

// Where real slabs lie for an input key that has a range ("slabThickness"),
// for the form's tips; none for the others.
std::optional<PlausibleRange> plausibleRange(std::string_view key);

// ξ at or below −1, CL outside 0 to 1, or a negative σtr: the regressions no
// longer describe a slab, and no verdict holds.
bool isOutsideMethod(const DesignResult& result);

}  // namespace korvane::jtg2011
