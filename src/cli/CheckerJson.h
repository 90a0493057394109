#pragma once

#include "calc/CalculationError.h"
#include "calc/PlausibilityWarnings.h"
#include "cli/ExitStatus.h"
#include "input/DesignInput.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvane::cli {

// The checker writes its answers straight into a line of text: building a
// JSON tree for each design would cost more than the calculation itself.
// Reading JSON is left to nlohmann::json.

// A JSON string literal; invalid UTF-8 becomes U+FFFD so the line stays JSON.
void appendJsonString(std::string& out, std::string_view text);

// {FIELD: TEXT, ..., "steelFibre": 0}: the inputs as typed.
void appendInputJson(std::string& out, const DesignInput& input);
// ,"warnings":[{"subject", "message", "alwaysWarns"}, ...], nothing when there are none.
void appendWarningsJson(std::string& out, const std::vector<PlausibilityWarning>& warnings);
// {"kind": ..., "stage": ..., "message": ...}
void appendCalculationErrorJson(std::string& out, const CalculationError& error);

enum class CheckOutcome { adequate, inadequate, calculationError };

// The checker's exit status for a check's outcome.
inline int exitCode(CheckOutcome outcome) {
    switch (outcome) {
    case CheckOutcome::adequate: return exitAdequate;
    case CheckOutcome::inadequate: return exitInadequate;
    case CheckOutcome::calculationError: break;
    }
    return exitError;
}

// {"input": {FIELD: TEXT, ..., "steelFibre": 0}, "result": {FIELD: RENDERED, ...}}, with
// "warnings": [{"subject", "message", "alwaysWarns"}, ...] after "result" when there are any,
// or {"input": {...}, "error": {"kind": ..., "stage": ..., "message": ...}}.
CheckOutcome appendCheckJson(std::string& out, const DesignInput& input);

// {"error": {"kind": "input", "message": ...}} for a line that is not a valid input object.
void appendInputErrorJson(std::string& out, std::string_view message);

}  // namespace korvane::cli
