#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// Lenient reading: blanks, tabs and line feeds anywhere are ignored, then the
// longest leading number is read; no number at all reads as 0. Never fails.
double parseNumberPrefix(std::string_view text);

// Strict reading: the whole text, bar leading and trailing blanks, must be one
// number. Throws CalculationError (conversion, or overflow for a number beyond
// a double) naming `operation`; `what` names the input in the message.
double parseNumberStrict(std::string_view text, std::string_view operation, std::string_view what = {});

// 10^exponent, as std::pow computes it: exact from 10^0 to 10^22.
double powerOfTen(int exponent);

// Half to even on value × 10^digits as computed in double. Inline, so that a
// stage's constant number of digits folds in: a comparison rounds some
// seventy times a section.
inline double roundHalfEven(double value, int digits) {
    constexpr std::array<double, 4> scales{1.0, 10.0, 100.0, 1000.0};
    const double scale =
        digits >= 0 && digits < static_cast<int>(scales.size()) ? scales[digits] : std::pow(10.0, digits);
    const double y = value * scale;
    const double w = std::trunc(y);
    const double f = y - w;
    double whole = w;
    const double awayFromZero = w + (y < 0 ? -1.0 : 1.0);
    if (std::fabs(f) > 0.5) {
        whole = awayFromZero;
    } else if (std::fabs(f) == 0.5) {
        whole = std::fmod(w, 2.0) == 0 ? w : awayFromZero;
    }
    return whole / scale;
}

// Plain digits for an integer; 7 (single) or 15 (double) significant digits,
// in fixed notation, or E notation from 10^7 / 10^15 upward.
std::string formatNumber(std::int16_t value);
std::string formatNumber(float value);
std::string formatNumber(double value);

}  // namespace korvane
