// Conversions between doubles and decimal text over fast_float and fmt; the
// rounding of a value to a number of digits is written out here for the
// values whose exact decimal fits in 64 bits (see roundedFromUnits), which
// fmt rounds in big numbers.
#include "calc/DecimalText.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace korvane {
namespace {

// Digits and the exponent of the first one, as to_chars writes them in
// scientific notation ("-1.25e-07"); `count` digits, at least one.
ScientificText scientific(bool negative, const char* digits, int count, int exponent) {
    ScientificText out;
    const auto add = [&](char c) { out.chars[out.size++] = c; };
    if (negative) add('-');
    add(digits[0]);
    if (count > 1) {
        add('.');
        for (int k = 1; k < count; ++k) add(digits[k]);
    }
    add('e');
    add(exponent < 0 ? '-' : '+');
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) add(static_cast<char>('0' + magnitude / 100));
    add(static_cast<char>('0' + magnitude / 10 % 10));
    add(static_cast<char>('0' + magnitude % 10));
    return out;
}

// The shortest digits come straight from fmt's Dragonbox step: its public
// formatting would write them in fixed or E notation by magnitude, and
// reading them back from there took three times as long. The step lies in
// fmt's detail namespace, so a change there fails the build, not a number.
template <class T>
ScientificText shortest(T value) {
    if (value == 0) return scientific(std::signbit(value), "0", 1, 0);
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    char digits[24];
    const int count = static_cast<int>(fmt::format_to(digits, FMT_COMPILE("{}"), decimal.significand) - digits);
    return scientific(std::signbit(value), digits, count, decimal.exponent + count - 1);
}

// The exact value of a double whose binary point lies at most 27 places into
// its fraction is a whole number of units of 10^-places that fits in 64 bits
// when it is small enough: m·2^-k = m·5^k·10^-k. Rounding that whole number
// to the digits asked for, ties to even, is exact integer arithmetic, and
// takes a fraction of the time of fmt's rounding in big numbers (Dragon4),
// which every other value still goes through. The singles a result holds,
// such as Ne, all have such values.
std::optional<ScientificText> roundedFromUnits(double value, int decimals) {
    if (value == 0 || !std::isfinite(value)) return std::nullopt;
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = binaryExponent - 53;
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    shift += zeros;
    std::uint64_t units = mantissa;
    int places = 0;  // the value is units · 10^-places
    if (shift >= 0) {
        if (shift > std::countl_zero(mantissa)) return std::nullopt;
        units <<= shift;
    } else {
        places = -shift;
        if (places > 27) return std::nullopt;
        std::uint64_t power = 1;
        for (int k = 0; k < places; ++k) power *= 5;
        if (__builtin_mul_overflow(mantissa, power, &units)) return std::nullopt;
    }
    char digits[24];
    int count = static_cast<int>(fmt::format_to(digits, FMT_COMPILE("{}"), units) - digits);
    int exponent = count - 1 - places;
    const int kept = decimals + 1;
    if (count > kept) {
        std::uint64_t dropped = 1;
        for (int k = kept; k < count; ++k) dropped *= 10;
        std::uint64_t rounded = units / dropped;
        const std::uint64_t rest = units % dropped;
        if (rest > dropped / 2 || (rest == dropped / 2 && rounded % 2 != 0)) ++rounded;
        count = static_cast<int>(fmt::format_to(digits, FMT_COMPILE("{}"), rounded) - digits);
        // 9.99… rounded up to 10.0…: one more digit, and the exponent one higher.
        if (count > kept) {
            --count;
            ++exponent;
        }
    }
    for (int k = count; k < kept; ++k) digits[k] = '0';
    return scientific(std::signbit(value), digits, kept, exponent);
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
    if (const std::optional<ScientificText> exact = roundedFromUnits(value, decimals)) return *exact;
    ScientificText out;
    out.size = fmt::format_to_n(out.chars.data(), out.chars.size(), FMT_COMPILE("{:.{}e}"), value, decimals).size;
    return out;
}

std::string fixedDecimals(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string generalDecimal(double value, int significant) { return fmt::format("{:.{}g}", value, significant); }

}  // namespace korvane
