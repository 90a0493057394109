#pragma once

#include "calc/CalculationError.h"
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
};

struct ThicknessRow {
    std::string slabThickness;  // the text the run was given
    double thickness = 0;       // the same, as a number, for drawing
    std::variant<ThicknessCheck, CalculationError> outcome;
    // The run succeeded but its result lies outside the method (isOutsideMethod):
    // whatever the verdict says, the row is not an adequate design.
    bool outsideMethod = false;

    const ThicknessCheck* check() const { return std::get_if<ThicknessCheck>(&outcome); }
    const CalculationError* error() const { return std::get_if<CalculationError>(&outcome); }
    bool adequate() const { return check() && check()->thicknessAdequate && !outsideMethod; }
};

struct ThicknessDesign {
    std::vector<ThicknessRow> rows;               // thinnest first
    std::optional<std::size_t> thinnestAdequate;  // index into rows
};

// Runs calculateDesign on `input` with slabThickness set to each thickness of
// the range, and names the thinnest adequate one: its verdict is adequate and
// its result lies within the method.
ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range = {});

// `input` with the slab thickness of `row`: the design the row stands for.
DesignInput designInputFor(const DesignInput& input, const ThicknessRow& row);

}  // namespace korvane
