#pragma once

#include "calc/CalculationError.h"
#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"

#include <variant>

namespace korvane::jtg2011 {

// The inputs read strictly: each read field must be one number in its domain.
// Throws CalculationError (operation "readDesignInput2011") naming the first
// field that is not, in the order of inputFields().
InputNumbers readInputs(const DesignInput& input);

// The check from numbers already read: every formula in the order of the
// method, both limit states and the base's own where it applies. Throws
// CalculationError at the first fault; never returns a partial result.
DesignResult calculateDesign(InputNumbers inputs);
// The same as a value: the result, or the fault that stopped the check.
std::variant<DesignResult, CalculationError> checkDesign(InputNumbers inputs);
DesignResult calculateDesign(const DesignInput& input);

}  // namespace korvane::jtg2011
