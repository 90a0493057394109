#include "calc/DecimalText.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

// The shortest digits come straight from fmt's Dragonbox step: its public
// formatting would write them in fixed or E notation by magnitude, and
// reading them back from there took three times as long. The step lies in
// fmt's detail namespace, so a change there fails the build, not a number.
template <class T>
ScientificText shortest(T value) {
    ScientificText out;
    const auto add = [&](char c) { out.chars[out.size++] = c; };
    if (std::signbit(value)) add('-');
    if (value == 0) {
        for (char c : {'0', 'e', '+', '0', '0'}) add(c);
        return out;
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    char digits[24];
    const int count = static_cast<int>(fmt::format_to(digits, FMT_COMPILE("{}"), decimal.significand) - digits);
    add(digits[0]);
    if (count > 1) {
        add('.');
        for (int k = 1; k < count; ++k) add(digits[k]);
    }
    const int exponent = decimal.exponent + count - 1;
    add('e');
    add(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) add(static_cast<char>('0' + magnitude / 100));
    add(static_cast<char>('0' + magnitude / 10 % 10));
    add(static_cast<char>('0' + magnitude % 10));
    return out;
}

}  // namespace

double readDecimal(std::string_view text) {
    double value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

ScientificText shortestScientific(double value) { return shortest(value); }

ScientificText shortestScientific(float value) { return shortest(value); }

ScientificText roundedScientific(double value, int decimals) {
    ScientificText out;
    out.size = fmt::format_to_n(out.chars.data(), out.chars.size(), FMT_COMPILE("{:.{}e}"), value, decimals).size;
    return out;
}

std::string fixedDecimals(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string generalDecimal(double value, int significant) { return fmt::format("{:.{}g}", value, significant); }

}  // namespace korvane
