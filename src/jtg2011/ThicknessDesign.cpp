// A range of slab thicknesses checked by the 2011 method: every row is the
// complete check at its own thickness, BL from its own geometry.
#include "jtg2011/ThicknessDesign.h"

#include "calc/Numbers.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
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
    // The trial thickness is marked only where the check reads the input's own.
    const bool trialTyped = !inputProblem(input, inputFieldTable[fieldIndex("slabThickness")]);
    const double trial = parseNumberPrefix(input.slabThickness);
    for (std::size_t i = 0; i < range.count(); ++i) {
        ThicknessRow row;
        row.slabThickness = range.thicknessText(i);
        row.thickness = range.thickness(i);
        row.trialThickness = trialTyped && trial == row.thickness;
        if (!inputs) {
            row.outcome = *design.inputError;
        } else {
            inputs->hc = row.thickness;
            row.outcome = checkDesign(*inputs);
            if (const DesignResult* result = row.result()) row.outsideMethod = isOutsideMethod(*result);
        }
        if (row.adequate() && !design.thinnestAdequate) design.thinnestAdequate = design.rows.size();
        design.rows.push_back(std::move(row));
    }
    return design;
}

}  // namespace korvane::jtg2011
