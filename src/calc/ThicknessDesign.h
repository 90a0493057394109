#pragma once

#include "calc/BxReadings.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationError.h"
#include "calc/DesignResult.h"
#include "calc/PlainDecimal.h"
#include "input/DesignInput.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

// A range of trial slab thicknesses that cannot be swept: not a number, empty
// or reversed, a step of 0 or less, too many thicknesses. what() is the
// message for the user, in Chinese.
class ThicknessRangeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The trial thicknesses from + i·step, held as whole numbers of the step's
// last decimal so that no thickness drifts by repeated floating-point adding.
class ThicknessRange {
public:
    inline static constexpr std::size_t maxCount = 10000;
    // The range the checker and the window start from.
    inline static constexpr std::string_view defaultFrom = "0.16";
    inline static constexpr std::string_view defaultTo = "0.40";
    inline static constexpr std::string_view defaultStep = "0.01";

    // The texts as the user gives them, e.g. "0.16", "0.40", "0.01": plain
    // decimals, blanks around them allowed. The last thickness is the last
    // one of the grid not above `to`. Throws ThicknessRangeError.
    ThicknessRange(std::string_view from, std::string_view to, std::string_view step);
    // The default range: 0.16 m to 0.40 m in steps of 0.01 m.
    ThicknessRange();

    std::size_t count() const { return count_; }
    PlainDecimal exactThickness(std::size_t i) const;
    // The i-th thickness rendered with as many decimals as the step has.
    std::string thicknessText(std::size_t i) const;
    double thickness(std::size_t i) const;

private:
    std::int64_t first_ = 0;  // in units of 10^-decimals_ m
    std::int64_t step_ = 0;
    int decimals_ = 0;
    std::size_t count_ = 0;
};

// What the design table shows of one successful run.
struct ThicknessCheck {
    float sigmaPr = 0;
    float sigmaTr = 0;
    float combinedStress = 0;
    float fr = 0;
    bool thicknessAdequate = false;
    float r = 0;  // m
    // The slab length over r, the abscissa of the Bx chart, to two decimals;
    // none when r is 0.
    std::optional<double> lOverR;
};

struct ThicknessRow {
    std::string slabThickness;  // the text the run was given
    double thickness = 0;       // the same, as a number, for drawing
    std::variant<ThicknessCheck, CalculationError> outcome;
    // The run succeeded but its result lies outside the method (isOutsideMethod):
    // whatever the verdict says, the row is not an adequate design.
    bool outsideMethod = false;
    BxChoice bx{};                // the temperature stress coefficient the run was given
    bool trialThickness = false;  // the thickness of the input the design started from

    const ThicknessCheck* check() const { return std::get_if<ThicknessCheck>(&outcome); }
    const CalculationError* error() const { return std::get_if<CalculationError>(&outcome); }
    bool adequate() const { return check() && check()->thicknessAdequate && !outsideMethod; }
    // Its Bx was not read for its thickness: the trial thickness's value, or
    // the nearest reading beyond the readings.
    bool bxAssumed() const {
        return bx.source == BxSource::nearest || (bx.source == BxSource::trial && !trialThickness);
    }
};

struct ThicknessDesign {
    std::vector<ThicknessRow> rows;               // thinnest first
    std::optional<std::size_t> thinnestAdequate;  // index into rows
    BxReadings bxReadings;                        // empty: every row takes the input's Bx
};

// Runs calculateDesign on `input` with slabThickness set to each thickness of
// the range and tempStressCoefficient to the Bx the readings give for it, and
// names the thinnest adequate one: its verdict is adequate and its result
// lies within the method.
ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range = {},
                                    const BxReadings& bxReadings = {});

// The index of the row designSlabThickness names thinnestAdequate, found
// without building the table: the rows run thinnest first, each on
// `independent` (calculateThicknessIndependent of `input`) with its thickness
// and Bx as numbers, and the search stops at the first adequate one.
// Adequacy need not grow with the thickness (readings, faults and the
// method's limits differ row by row), so every row up to it is run.
std::optional<std::size_t> findThinnestAdequate(const DesignInput& input, const ThicknessIndependent& independent,
                                                const ThicknessRange& range, const BxReadings& bxReadings);

// The slab length over r to two decimals, the abscissa of chart B.2.2; none
// when r is 0.
std::optional<double> lengthOverRadius(const DesignInput& input, float r);

// `input` with the slab thickness and Bx of `row`: the design the row stands for.
DesignInput designInputFor(const DesignInput& input, const ThicknessRow& row);

}  // namespace korvane
