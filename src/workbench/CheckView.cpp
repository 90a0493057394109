/*
 * Computes the live check of a design and words it for display. The lines are a fixed table built
 * once from the result fields, and checkView() produces its values in that same order, so a line
 * and its value are matched by index alone. A calculation error still gives a complete view, with
 * placeholders for the values and the reason in two forms. Otherwise the result supplies the
 * values, verdict, margin and warnings.
 */
#include "workbench/CheckView.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/EngineeringNotation.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvane {
namespace {

// The values an engineer reads first, in the order of the check.
constexpr std::array<std::string_view, 10> keyValues{
    "trafficClass", "Ne", "Et", "r", "sigmaPs", "sigmaPr", "sigmaTm", "sigmaTr", "combinedStress", "fr"};
// Shown as the verdict, not as a value.
constexpr std::string_view verdictField = "thicknessAdequate";

// A linear search by name. An unknown name is a programming mistake, such as a misspelled entry in
// keyValues, and so throws logic_error.
const ResultFieldInfo& resultField(std::string_view name) {
    for (const ResultFieldInfo& field : resultFields()) {
        if (field.name == name) return field;
    }
    throw std::logic_error("no result field " + std::string(name));
}

CheckLine lineOf(const ResultFieldInfo& field, bool key) {
    // "荷载疲劳应力 σpr" is the meaning and its symbol; "交通等级" has none.
    const std::size_t blank = field.meaning.rfind(' ');
    // The split is at the last blank, so blanks inside the meaning itself stay there. The pieces
    // are views, not copies, and the text behind field.meaning must outlive the line.
    const bool hasSymbol = blank != std::string_view::npos;
    return {field.name,
            field.meaning,
            hasSymbol ? field.meaning.substr(0, blank) : field.meaning,
            hasSymbol ? field.meaning.substr(blank + 1) : std::string_view(),
            field.unit,
            key};
}

std::vector<CheckLine> makeLines() {
    std::vector<CheckLine> lines;
    lines.reserve(resultFields().size());
    for (std::string_view name : keyValues) lines.push_back(lineOf(resultField(name), true));
    for (const ResultFieldInfo& field : resultFields()) {
        // The key values were added by the loop above, so they are passed over here to keep each
        // field to one line.
        if (field.name == verdictField || std::find(keyValues.begin(), keyValues.end(), field.name) != keyValues.end())
            continue;
        lines.push_back(lineOf(field, false));
    }
    return lines;
}

}  // namespace

std::span<const CheckLine> checkLines() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<CheckLine> lines = makeLines();
    return lines;
}

CheckView checkView(const DesignInput& input) {
    CheckView view;
    DesignResult result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        // One placeholder per line, so that indexing by checkLines() still holds. computed,
        // adequate and verdictState keep their defaults of false, false and failed.
        view.values.assign(checkLines().size(), {std::string(checkNoValue), std::string(checkNoValue)});
        view.verdict = checkFailedVerdict;
        view.errorBox = {calculationErrorMessage(error, input), std::string(calculationErrorTitle)};
        view.error = calculationErrorMessage(error, input, true);
        // The message separates its lines with carriage returns, while the text under the verdict
        // uses newlines. errorBox keeps the message as it came.
        std::replace(view.error.begin(), view.error.end(), '\r', '\n');
        view.noWarnings = checkNoWarningsWithoutResult;
        return view;
    }
    view.computed = true;
    for (const CheckLine& line : checkLines()) {
        std::string full = renderResultField(result, resultField(line.field));
        // Braced initialisers are evaluated left to right, so the short form is made from full
        // before full is moved away. Swapping the two would read a moved-from string.
        view.values.push_back({engineeringNotation(full), std::move(full)});
    }
    const bool outside = isOutsideMethod(result);
    view.verdict = checkVerdict(result.thicknessAdequate, outside);
    // Being outside the method does not alter this flag: a result can be adequate here while
    // verdictState says outsideMethod.
    view.adequate = result.thicknessAdequate;
    // The formulas still give a verdict, but it says nothing about a slab.
    view.verdictState = outside                    ? RowState::outsideMethod
                        : result.thicknessAdequate ? RowState::adequate
                                                   : RowState::inadequate;
    view.marginLine = checkMarginLine(formatNumber(strengthMargin(result)));
    for (const PlausibilityWarning& warning : plausibilityWarnings(input, result)) {
        view.warnings.push_back(warning.message);
    }
    if (view.warnings.empty()) view.noWarnings = checkNoWarnings;
    return view;
}

}  // namespace korvane
