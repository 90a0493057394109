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

// The digits of a whole number, in place of those `out` held.
void setDigits(DecimalDigits& out, std::uint64_t whole) {
    out.count =
        static_cast<std::size_t>(fmt::format_to(out.digits.data(), FMT_COMPILE("{}"), whole) - out.digits.data());
}

void dropTrailingZeros(DecimalDigits& d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// The digits, padded with zeros to `count` of them, in scientific notation as
// to_chars writes it ("-1.25e-07").
ScientificText scientific(const DecimalDigits& d, std::size_t count) {
    ScientificText out;
    const auto add = [&](char c) { out.chars[out.size++] = c; };
    const auto digit = [&](std::size_t k) { return k < d.count ? d.digits[k] : '0'; };
    if (d.negative) add('-');
    add(digit(0));
    if (count > 1) {
        add('.');
        for (std::size_t k = 1; k < count; ++k) add(digit(k));
    }
    add('e');
    add(d.exponent < 0 ? '-' : '+');
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    if (magnitude >= 100) add(static_cast<char>('0' + magnitude / 100));
    add(static_cast<char>('0' + magnitude / 10 % 10));
    add(static_cast<char>('0' + magnitude % 10));
    return out;
}

// The digits of a rendering in scientific notation.
DecimalDigits splitScientific(std::string_view s) {
    DecimalDigits d;
    d.negative = s.front() == '-';
    if (d.negative) s.remove_prefix(1);
    const std::size_t ePos = s.find('e');
    const bool negativeExponent = s[ePos + 1] == '-';
    for (char c : s.substr(ePos + 2)) d.exponent = d.exponent * 10 + (c - '0');
    if (negativeExponent) d.exponent = -d.exponent;
    for (char c : s.substr(0, ePos)) {
        if (c != '.' && d.count < d.digits.size()) d.digits[d.count++] = c;
    }
    dropTrailingZeros(d);
    return d;
}

// The shortest digits come straight from fmt's Dragonbox step: its public
// formatting would write them in fixed or E notation by magnitude, and
// reading them back from there took three times as long. The step lies in
// fmt's detail namespace, so a change there fails the build, not a number.
template <class T>
DecimalDigits shortest(T value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    if (value == 0) {
        d.digits[0] = '0';
        d.count = 1;
        return d;
    }
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    setDigits(d, decimal.significand);
    d.exponent = decimal.exponent + static_cast<int>(d.count) - 1;
    return d;
}

// The exact value of a double whose binary point lies at most 27 places into
// its fraction is a whole number of units of 10^-places that fits in 64 bits
// when it is small enough: m·2^-k = m·5^k·10^-k. Rounding that whole number
// to the digits asked for, ties to even, is exact integer arithmetic, and
// takes a fraction of the time of fmt's rounding in big numbers (Dragon4),
// which every other value still goes through. The singles a result holds,
// such as Ne, all have such values.
std::optional<DecimalDigits> roundedFromUnits(double value, int decimals) {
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
    DecimalDigits d;
    d.negative = std::signbit(value);
    setDigits(d, units);
    d.exponent = static_cast<int>(d.count) - 1 - places;
    const std::size_t kept = static_cast<std::size_t>(decimals) + 1;
    if (d.count > kept) {
        std::uint64_t dropped = 1;
        for (std::size_t k = kept; k < d.count; ++k) dropped *= 10;
        std::uint64_t rounded = units / dropped;
        const std::uint64_t rest = units % dropped;
        if (rest > dropped / 2 || (rest == dropped / 2 && rounded % 2 != 0)) ++rounded;
        setDigits(d, rounded);
        // 9.99… rounded up to 10.0…: one more digit, and the exponent one higher.
        if (d.count > kept) {
            --d.count;
            ++d.exponent;
        }
    }
    dropTrailingZeros(d);
    return d;
}

}  // namespace

double readDecimal(std::string_view text) {
    double value = 0;
    fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

DecimalDigits shortestDigits(double value) { return shortest(value); }

DecimalDigits shortestDigits(float value) { return shortest(value); }

DecimalDigits roundedDigits(double value, int decimals) {
    if (const std::optional<DecimalDigits> exact = roundedFromUnits(value, decimals)) return *exact;
    std::array<char, 32> chars{};
    const std::size_t size = fmt::format_to_n(chars.data(), chars.size(), FMT_COMPILE("{:.{}e}"), value, decimals).size;
    return splitScientific({chars.data(), size});
}

ScientificText shortestScientific(double value) {
    const DecimalDigits d = shortest(value);
    return scientific(d, d.count);
}

ScientificText shortestScientific(float value) {
    const DecimalDigits d = shortest(value);
    return scientific(d, d.count);
}

ScientificText roundedScientific(double value, int decimals) {
    return scientific(roundedDigits(value, decimals), static_cast<std::size_t>(decimals) + 1);
}

std::string fixedDecimals(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string generalDecimal(double value, int significant) { return fmt::format("{:.{}g}", value, significant); }

}  // namespace korvane
