// A range of slab thicknesses checked by the 2011 method: every row is the
// complete check at its own thickness, BL from its own geometry.
#include "jtg2011/ThicknessDesign.h"

#include "calc/Numbers.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/PlausibilityWarnings.h"

namespace korvane::jtg2011 {

ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range) {
    ThicknessDesign design;
    design.rows.reserve(range.count());
    // The slab thickness is the only input that varies: the others are read
    // once, with a thickness that always reads in its place.
    DesignInput others = input;
    others.slabThickness = std::string(1, '1');
    std::optional<InputNumbers> inputs;
    try {
        inputs = readInputs(others);
    } catch (const CalculationError& error) {
        design.inputError = error;
    }
    const std::string trial(input.slabThickness);
    for (std::size_t i = 0; i < range.count(); ++i) {
        ThicknessRow row{range.thicknessText(i), range.thickness(i), CalculationError({}, {}, {})};
        row.trialThickness = parseNumberPrefix(trial) == row.thickness && !trial.empty();
        if (!inputs) {
            row.outcome = *design.inputError;
        } else {
            InputNumbers rowInputs = *inputs;
            rowInputs.hc = row.thickness;
            try {
                row.outcome = calculateDesign(rowInputs);
                row.outsideMethod = isOutsideMethod(*row.result());
            } catch (const CalculationError& error) {
                row.outcome = error;
            }
        }
        if (row.adequate() && !design.thinnestAdequate) design.thinnestAdequate = design.rows.size();
        design.rows.push_back(std::move(row));
    }
    return design;
}

}  // namespace korvane::jtg2011
