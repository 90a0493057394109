/*
 * Builds the checker's JSON answers by appending to a string the caller owns. A check writes the
 * inputs first, then calculates and adds either the result with its warnings or the error, and its
 * return value says which it was. Text goes through one quoting routine that also repairs
 * malformed UTF-8, while booleans and the steel fibre state are written bare. Nothing here clears
 * the string or ends the line, so both are left to the caller.
 */
#include "cli/CheckerJson.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "input/DesignFields.h"
#include "text/JsonEscape.h"
#include "text/Utf8Text.h"

namespace korvane::cli {
namespace {

// Leaves the separating comma to the caller and escapes nothing: a name with a quote or a
// backslash would break the object.
void appendKey(std::string& out, std::string_view name) {
    out += '"';
    out += name;  // field names are plain ASCII identifiers
    out += "\":";
}

}  // namespace

// Begins with a comma because it continues an object that already has a member, so it cannot be
// the first thing written after a brace.
void appendWarningsJson(std::string& out, const std::vector<PlausibilityWarning>& warnings) {
    if (warnings.empty()) return;
    out += ",\"warnings\":[";
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        if (i) out += ',';
        out += "{\"subject\":";
        appendJsonString(out, warnings[i].subject);
        out += ",\"message\":";
        appendJsonString(out, warnings[i].message);
        out += ",\"alwaysWarns\":";
        out += warnings[i].alwaysWarns ? "true" : "false";
        out += '}';
    }
    out += ']';
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A malformed sequence and a real U+FFFD both come out as U+FFFD.
            const std::size_t start = i;
            // nextCodePoint moves i past the bytes it read, which is why this branch skips the
            // increment below. "δ" (CE B4) moves i from 0 to 2, and both bytes are copied
            // unchanged.
            if (nextCodePoint(text, i) == replacementCharacter) {
                out += "\xEF\xBF\xBD";
            } else {
                out.append(text, start, i - start);
            }
            continue;
        }
        appendJsonEscaped(out, static_cast<char>(c));
        ++i;
    }
    out += '"';
}

void appendInputJson(std::string& out, const DesignInput& input) {
    out += '{';
    bool first = true;
    for (const FieldInfo& field : designFields()) {
        if (!first) out += ',';
        first = false;
        appendKey(out, field.name);
        // The field without a text member is the steel fibre state, an integer, so it goes out as
        // a number without quotes.
        if (field.member) {
            appendJsonString(out, input.*field.member);
        } else {
            out += std::to_string(input.steelFibre);
        }
    }
    out += '}';
}

void appendCalculationErrorJson(std::string& out, const CalculationError& error) {
    out += "{\"kind\":";
    appendJsonString(out, kindName(error.kind()));
    out += ",\"stage\":";
    appendJsonString(out, error.operation());
    out += ",\"message\":";
    appendJsonString(out, error.what());
    out += '}';
}

CheckOutcome appendCheckJson(std::string& out, const DesignInput& input) {
    out += "{\"input\":";
    appendInputJson(out, input);
    out += ',';
    try {
        // Calculated before any of the result is written: if this throws, the text still ends at
        // the comma after the input, and the error member can follow it.
        const DesignResult result = calculateDesign(input);
        out += "\"result\":{";
        bool first = true;
        for (const ResultFieldInfo& field : resultFields()) {
            if (!first) out += ',';
            first = false;
            appendKey(out, field.name);
            if (std::holds_alternative<bool DesignResult::*>(field.member)) {
                out += renderResultField(result, field);  // true or false, as a JSON boolean
            } else {
                appendJsonString(out, renderResultField(result, field));
            }
        }
        out += '}';
        appendWarningsJson(out, plausibilityWarnings(input, result));
        out += '}';
        return result.thicknessAdequate ? CheckOutcome::adequate : CheckOutcome::inadequate;
    } catch (const CalculationError& error) {
        out += "\"error\":";
        appendCalculationErrorJson(out, error);
        out += '}';
        return CheckOutcome::calculationError;
    }
}

void appendInputErrorJson(std::string& out, std::string_view message) {
    out += "{\"error\":{\"kind\":\"input\",\"message\":";
    appendJsonString(out, message);
    out += "}}";
}

}  // namespace korvane::cli
