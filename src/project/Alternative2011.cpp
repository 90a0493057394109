/*
 * Converts between the keyed values an alternative stores and the 2011 engine's input struct,
 * using the engine's input field table in both directions, and builds one comparison row from that
 * struct. The row starts with every cell at the no-value mark; cells that need only the inputs or
 * the thickness sweep are filled first, and those that need a check result follow once the check
 * has computed. A failed check therefore still leaves a row with its inputs readable beside the
 * error.
 */
#include "project/Alternative2011.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/PlausibilityWarnings.h"
#include "jtg2011/ResultFields.h"
#include "jtg2011/ThicknessDesign.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/Jtg2011CheckView.h"

#include <algorithm>

namespace korvane {
namespace {

std::string& cell(ComparisonRow& row, ComparisonColumn column) { return row.cells[static_cast<std::size_t>(column)]; }

// The lookup is dereferenced unchecked, so the key must be one the result table has; a field
// without a value gives the no-value mark.
std::string renderedField(const jtg2011::DesignResult& result, std::string_view key) {
    const std::optional<double> value = jtg2011::findResultField(key)->value(result);
    return value ? formatNumber(*value) : std::string(checkNoValue);
}

// The least margin of the limit states the check met or missed: the
// strength less the stress it is compared with, the base's own included; to
// 0.001 MPa, as the 2002 rows give theirs.
double leastMargin(const jtg2011::DesignResult& result) {
    const jtg2011::InputNumbers& n = result.inputs;
    double margin = std::min(n.fr - result.fatigueStress, n.fr - result.extremeStress);
    // The base counts only when both its stress and its strength are present. With margins of 0.8
    // and 0.4 for the slab and 0.25 for the base, the result is 0.25; a negative result means a
    // limit is exceeded.
    if (result.baseStress && n.baseFr) margin = std::min(margin, *n.baseFr - *result.baseStress);
    margin = roundHalfEven(margin, 3);
    // A margin of -0.0004 rounds to -0.0, which compares equal to 0 and is replaced by plain zero.
    return margin == 0 ? 0.0 : margin;  // never "-0"
}

std::string thinnestText(const ProjectAlternative& alternative, const jtg2011::DesignInput& input) {
    const DesignRangeTexts range = alternative.range.value_or(defaultDesignRange());
    try {
        const jtg2011::ThicknessDesign design =
            jtg2011::designSlabThickness(input, ThicknessRange(range.from, range.to, range.step));
        // thinnestAdequate is an index into the design's rows, empty when no thickness in the
        // range passes.
        return design.thinnestAdequate ? design.rows[*design.thinnestAdequate].slabThickness : std::string("无");
    } catch (const ThicknessRangeError&) {
        // A range that cannot be swept has no thinnest row: the design pane says why.
        return std::string(checkNoValue);
    }
}

}  // namespace

jtg2011::DesignInput alternativeInput2011(const ProjectAlternative& alternative) {
    jtg2011::DesignInput input;
    for (const auto& [key, value] : alternative.inputs2011) {
        // Keys the field table does not know are skipped.
        if (const jtg2011::InputField* field = jtg2011::findInputField(key)) input.*field->member = value;
    }
    return input;
}

void setAlternativeInput2011(ProjectAlternative& alternative, const jtg2011::DesignInput& input) {
    alternative.edition = DesignEdition::jtg2011;
    alternative.input = {};
    // emplace does not overwrite an existing key, so without this clearing the old values would
    // survive.
    alternative.inputs2011.clear();
    for (const jtg2011::InputField& field : jtg2011::inputFields())
        alternative.inputs2011.emplace(std::string(field.key), input.*field.member);
}

ComparisonRow checkedRow2011(const ProjectAlternative& alternative) {
    const jtg2011::DesignInput input = alternativeInput2011(alternative);
    ComparisonRow row;
    row.cells.fill(std::string(checkNoValue));
    cell(row, ComparisonColumn::slabThickness) = formatNumber(parseNumberPrefix(input.slabThickness));
    if (!jtg2011::neTyped(input))
        cell(row, ComparisonColumn::Ns) = formatNumber(parseNumberPrefix(input.initialAxleLoads));
    cell(row, ComparisonColumn::trafficClass) = input.trafficClass;
    cell(row, ComparisonColumn::thinnest) = thinnestText(alternative, input);
    const jtg2011::CheckView view = jtg2011::checkView(input);
    if (!view.computed) {
        row.state = RowState::failed;
        row.error = view.error;
        cell(row, ComparisonColumn::verdict) = checkFailedVerdict;
        return row;
    }
    const jtg2011::DesignResult& result = *view.result;
    const bool outside = view.verdictState == RowState::outsideMethod;
    row.computed = true;
    // A result outside the method never counts as adequate, even when the thickness itself passes.
    row.adequate = result.thicknessAdequate && !outside;
    row.state = view.verdictState;
    constexpr std::string_view verdictLead = "结论：";
    std::string verdict = view.verdict;
    // The lead is removed only where present, so the cell holds just the conclusion.
    if (verdict.starts_with(verdictLead)) verdict.erase(0, verdictLead.size());
    cell(row, ComparisonColumn::verdict) = verdict;
    cell(row, ComparisonColumn::margin) = formatNumber(leastMargin(result));
    cell(row, ComparisonColumn::Ne) = renderedField(result, "Ne");
    return row;
}

}  // namespace korvane
