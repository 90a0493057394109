#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Doubles to and from decimal text, whatever the locale, in exactly the forms
// std::from_chars and std::to_chars read and write; the browser build's C++
// library lacks those for floating point.

// Reads digits with at most one point and an optional exponent (no sign),
// correctly rounded; beyond the largest double it gives infinity.
double readDecimal(std::string_view text);

// A finite value's decimal digits: its sign, its significant digits without
// trailing zeros (a lone 0 for zero) and the decimal exponent of the first.
struct DecimalDigits {
    bool negative = false;
    std::array<char, 24> digits{};
    std::size_t count = 0;
    int exponent = 0;
};

// The shortest digits that read back as the finite value.
DecimalDigits shortestDigits(double value);
DecimalDigits shortestDigits(float value);

// The exact binary value of a finite double rounded, ties to even, to
// `decimals` digits after the first (0 to 16).
DecimalDigits roundedDigits(double value, int decimals);

// A scientific rendering such as "-1.25e-07": at most 17 significant digits.
struct ScientificText {
    std::array<char, 32> chars{};
    std::size_t size = 0;

    std::string_view view() const { return {chars.data(), size}; }
};

// The shortest digits, as to_chars writes them in scientific notation.
ScientificText shortestScientific(double value);
ScientificText shortestScientific(float value);

// The rounded digits with all `decimals` digits after the first, as to_chars
// writes them in scientific notation with that precision.
ScientificText roundedScientific(double value, int decimals);

// Fixed notation with `decimals` digits after the point, rounded as above.
std::string fixedDecimals(double value, int decimals);

// `significant` digits in fixed or scientific notation by magnitude, without
// trailing zeros, as printf's %.*g writes them ("1.867e+07", "0.0001234").
std::string generalDecimal(double value, int significant);

}  // namespace korvane
