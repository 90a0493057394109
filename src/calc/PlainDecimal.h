#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// A decimal the user writes as digits with at most one point, held exactly:
// value = units · 10^-decimals. Thicknesses of a sweep and chart readings are
// compared and interpolated in these, so that 0.2 and 0.20 are one thickness
// and no half-way value turns on a binary fraction.
struct PlainDecimal {
    // Nine decimals and nine whole digits keep every value below 10^18, so
    // two of them at a common scale can be compared and subtracted.
    inline static constexpr int maxDecimals = 9;
    inline static constexpr int maxWholeDigits = 9;

    std::int64_t units = 0;
    int decimals = 0;

    // The units at `decimals` no fewer than this one's.
    std::int64_t unitsAt(int scale) const;
    // Rendered with exactly its decimals: {615, 3} is "0.615".
    std::string text() const;
    // The double its text reads as (correctly rounded), without the text.
    double value() const;
};

// -1, 0 or 1 as a is below, equal to or above b.
int compare(const PlainDecimal& a, const PlainDecimal& b);

// A reading of `text` with blanks around it allowed; on failure `problem`
// says why, in Chinese, as the end of a sentence that names the text
// ("不是一个数", "过大", ...).
struct PlainDecimalReading {
    std::optional<PlainDecimal> value;
    std::string problem;
};
PlainDecimalReading readPlainDecimal(std::string_view text);

}  // namespace korvane
