#pragma once

#include "calc/PlainDecimal.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The temperature stress coefficient Bx is read off chart B.2.2 of
// JTG D40-2002 against L/r and the slab thickness h; the chart is not held
// as data. Readings that the engineer took from it for some thicknesses give
// Bx for the others of a thickness design.

// A reading that cannot be used: not a number, outside the plausible range,
// a second reading for one thickness. what() is the message for the user.
class BxReadingError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Where the Bx of one thickness of a design came from.
enum class BxSource {
    trial,         // the form's value, read for the trial thickness
    reading,       // a reading for this very thickness
    interpolated,  // linearly in h between the two readings around it
    nearest,       // outside the readings: the nearest one, extrapolated
};

// "trial", "reading", "interpolated", "nearest"
std::string_view bxSourceName(BxSource source);

// A reading as the engineer wrote it.
struct BxReadingText {
    std::string slabThickness;
    std::string tempStressCoefficient;
    bool operator==(const BxReadingText&) const = default;
};

// The Bx one thickness computes with.
struct BxChoice {
    std::string text;  // what the calculation reads as tempStressCoefficient
    BxSource source = BxSource::trial;
    // The thicknesses of the readings it came from, as written: the same one
    // twice for a reading or the nearest, empty for the trial value.
    std::string lowerReading;
    std::string upperReading;
};

class BxReadings {
public:
    BxReadings() = default;
    // Each thickness and Bx must be a plain decimal within the plausible
    // range of its input field, one reading per thickness. Throws BxReadingError.
    explicit BxReadings(const std::vector<BxReadingText>& readings);
    // "0.20:0.78,0.30:0.45", as the checker takes it. Throws BxReadingError.
    static BxReadings parse(std::string_view list);

    bool empty() const { return readings_.empty(); }
    std::size_t size() const { return readings_.size(); }
    // Thinnest first, as given.
    std::vector<BxReadingText> texts() const;

    // The Bx for thickness h; `trialBx` when there are no readings. Between two
    // readings Bx is interpolated exactly and rounded half to even to three
    // decimals, and written with all three.
    BxChoice at(const PlainDecimal& h, std::string_view trialBx) const;
    // The number the calculation reads the text of at(h, ...) as, without the
    // text: `trialBx` when there are no readings.
    double valueAt(const PlainDecimal& h, double trialBx) const;

private:
    struct Reading {
        PlainDecimal h;
        PlainDecimal bx;
        BxReadingText text;
        double value = 0;  // the Bx text as the calculation reads it
    };
    // Where h lies among the readings: the readings it came from (the same
    // one twice for a reading or the nearest), none without readings.
    struct Place {
        BxSource source = BxSource::trial;
        const Reading* lower = nullptr;
        const Reading* upper = nullptr;
    };
    Place place(const PlainDecimal& h) const;

    std::vector<Reading> readings_;  // thinnest first
};

}  // namespace korvane
