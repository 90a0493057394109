/*
 * Sweeps trial slab thicknesses through the design calculation and finds the thinnest that passes.
 * ThicknessRange turns three decimal texts into an integer grid. designSlabThickness walks that
 * grid from thin to thick and keeps a row for each thickness, failed runs included, while
 * findThinnestAdequate walks it without a table and stops at the first pass. Both share one
 * ThicknessIndependent among their rows, and both must apply the same adequacy test, or they would
 * name different rows.
 */
#include "calc/ThicknessDesign.h"

#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {
namespace {

PlainDecimal parseDecimal(std::string_view text, std::string_view what) {
    const PlainDecimalReading reading = readPlainDecimal(text);
    if (!reading.value) {
        throw ThicknessRangeError(std::string(what) + "“" + visibleText(trimBlanks(text)) + "”" + reading.problem);
    }
    return *reading.value;
}

}  // namespace

ThicknessRange::ThicknessRange() : ThicknessRange(defaultFrom, defaultTo, defaultStep) {}

ThicknessRange::ThicknessRange(std::string_view fromText, std::string_view toText, std::string_view stepText) {
    const PlainDecimal from = parseDecimal(fromText, "起始厚度");
    const PlainDecimal to = parseDecimal(toText, "终止厚度");
    const PlainDecimal step = parseDecimal(stepText, "厚度步长");
    if (step.units <= 0) throw ThicknessRangeError("厚度步长必须大于 0");
    if (from.units <= 0) throw ThicknessRangeError("起始厚度必须大于 0");
    // The thicknesses carry the step's decimals, so the first one must have no more.
    PlainDecimal first = from;
    // Trailing zeros are dropped until the start fits the step's decimals: with step 0.01, "0.160"
    // goes from 160 at three decimals to 16 at two, while "0.165" stays at three and is refused
    // below.
    while (first.decimals > step.decimals && first.units % 10 == 0) {
        first.units /= 10;
        --first.decimals;
    }
    if (first.decimals > step.decimals) {
        throw ThicknessRangeError("起始厚度" + visibleText(fromText) + "的小数位数多于厚度步长" +
                                  visibleText(stepText) + "，厚度无法落在步长的网格上");
    }
    // The end may have more decimals than the step, so the three are compared at the finest scale.
    // From 0.16 to 0.405 by 0.01 gives a span of 245 and a step of 10; the division truncates to
    // 24, which makes 25 thicknesses ending at 0.40.
    const int common = std::max({first.decimals, to.decimals, step.decimals});
    const std::int64_t span = to.unitsAt(common) - first.unitsAt(common);
    if (span < 0) throw ThicknessRangeError("厚度范围为空：起始厚度大于终止厚度");
    const std::int64_t count = span / step.unitsAt(common) + 1;
    if (count > static_cast<std::int64_t>(maxCount)) {
        throw ThicknessRangeError("厚度个数" + std::to_string(count) + "超过上限 " + std::to_string(maxCount) +
                                  "，请缩小范围或加大步长");
    }
    decimals_ = step.decimals;
    first_ = first.unitsAt(decimals_);
    step_ = step.units;
    count_ = static_cast<std::size_t>(count);
}

PlainDecimal ThicknessRange::exactThickness(std::size_t i) const {
    return {first_ + static_cast<std::int64_t>(i) * step_, decimals_};
}

std::string ThicknessRange::thicknessText(std::size_t i) const { return exactThickness(i).text(); }

double ThicknessRange::thickness(std::size_t i) const {
    // One division of the exact integer, so the error does not grow with i; designSlabThickness
    // compares the result with the trial thickness by plain equality.
    return static_cast<double>(exactThickness(i).units) / powerOfTen(decimals_);
}

std::optional<double> lengthOverRadius(const DesignInput& input, float r) {
    if (r == 0) return std::nullopt;
    // The length is read as the form's other inputs are, leniently.
    return roundHalfEven(parseNumberPrefix(input.slabLength) / static_cast<double>(r), 2);
}

ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range,
                                    const BxReadings& bxReadings) {
    ThicknessDesign design;
    design.bxReadings = bxReadings;
    design.rows.reserve(range.count());
    // The trial thickness as the single check reads it, so that 0.220 is the row 0.22.
    const double trialThickness = parseNumberPrefix(input.slabThickness);
    // What no row's thickness or Bx changes, a fault included, is computed once.
    std::optional<ThicknessIndependent> independent;
    std::optional<CalculationError> independentError;
    try {
        independent = calculateThicknessIndependent(input);
    } catch (const CalculationError& error) {
        // A fault in the shared part is kept rather than thrown, so that the table still lists
        // each thickness with its Bx and carries this error as the outcome.
        independentError = error;
    }
    DesignInput trial = input;
    for (std::size_t i = 0; i < range.count(); ++i) {
        ThicknessRow& row = design.rows.emplace_back();
        row.slabThickness = range.thicknessText(i);
        row.thickness = range.thickness(i);
        row.bx = bxReadings.at(range.exactThickness(i), input.tempStressCoefficient);
        row.trialThickness = row.thickness == trialThickness;
        trial.slabThickness = row.slabThickness;
        trial.tempStressCoefficient = row.bx.text;
        if (independentError) {
            row.outcome = *independentError;
            continue;
        }
        try {
            // `independent` holds a value here, since a CalculationError in computing it would
            // have sent the row to the branch above.
            const DesignResult result = calculateAtThickness(trial, *independent);
            row.outcome = ThicknessCheck{result.sigmaPr,
                                         result.sigmaTr,
                                         result.combinedStress,
                                         result.fr,
                                         result.thicknessAdequate,
                                         result.r,
                                         lengthOverRadius(trial, result.r)};
            // Has to be set before adequate() is asked below, which reads it together with the
            // verdict.
            row.outsideMethod = isOutsideMethod(result);
        } catch (const CalculationError& error) {
            row.outcome = error;
        }
        // Tests whether an index is held, not its value, so row 0 can be the answer. Later rows
        // still run, because the table shows them too.
        if (!design.thinnestAdequate && row.adequate()) design.thinnestAdequate = i;
    }
    return design;
}

std::optional<std::size_t> findThinnestAdequate(const DesignInput& input, const ThicknessIndependent& independent,
                                                const ThicknessRange& range, const BxReadings& bxReadings) {
    const double trialBx = parseNumberPrefix(input.tempStressCoefficient);
    for (std::size_t i = 0; i < range.count(); ++i) {
        const PlainDecimal h = range.exactThickness(i);
        try {
            const DesignResult result = calculateAtThickness(independent, h.value(), bxReadings.valueAt(h, trialBx));
            // The same condition as ThicknessRow::adequate(), applied to the result directly.
            if (result.thicknessAdequate && !isOutsideMethod(result)) return i;
        } catch (const CalculationError&) {
            // A row that does not compute is not adequate; the search goes on.
        }
    }
    return std::nullopt;
}

// Replaces the same two fields as the loop in designSlabThickness, so calculating the returned
// input repeats the row's run.
DesignInput designInputFor(const DesignInput& input, const ThicknessRow& row) {
    DesignInput trial = input;
    trial.slabThickness = row.slabThickness;
    trial.tempStressCoefficient = row.bx.text;
    return trial;
}

}  // namespace korvane
