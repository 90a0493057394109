#include "calc/Numbers.h"

#include "calc/CalculationError.h"
#include "calc/DecimalText.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace korvane {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of `s`: optional sign, digits with at most
// one point (at least one digit), optional exponent with at least one digit.
// 0 when `s` does not start with a number.
std::size_t numberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Converts a text that numberLength() accepted whole, correctly rounded.
// Beyond a double it gives ±infinity, as strtod does.
double convertNumber(std::string_view number) {
    const bool negative = number.front() == '-';
    if (number.front() == '+' || negative) number.remove_prefix(1);
    const double value = readDecimal(number);
    return negative ? -value : value;
}

bool isIgnoredInPrefix(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The shortest digits that read back as the value are also its correctly
// rounded `significant` digits when there are no more of them than that and
// the decimal grid at that many digits is coarser than the value's own
// spacing: every other grid point then lies farther from the value. A power
// of ten is left out, since the value may lie in the decade below, whose grid
// is finer. Everything else is rounded in full, which costs far more.
template <class T>
DecimalDigits roundToSignificant(T value, int significant) {
    DecimalDigits d = shortestDigits(value);
    if (d.count <= static_cast<std::size_t>(significant) && !(d.count == 1 && d.digits[0] == '1')) {
        const T magnitude = std::fabs(value);
        const double gap = static_cast<double>(std::nextafter(magnitude, std::numeric_limits<T>::infinity())) -
                           static_cast<double>(magnitude);
        const double grid = powerOfTen(d.exponent - (significant - 1));
        if (grid > gap) return d;
    }
    // Rounds the exact binary value, ties to even.
    return roundedDigits(static_cast<double>(value), significant - 1);
}

// E notation starts at 10^significant, so that every fixed rendering shows
// all its whole digits.
template <class T>
std::string formatSignificant(T value, int significant) {
    if (value == 0 || std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const DecimalDigits rounded = roundToSignificant(value, significant);
    const std::string_view digits(rounded.digits.data(), rounded.count);
    const int exponent = rounded.exponent;
    const bool negative = rounded.negative;

    std::string out = negative ? "-" : "";
    if (exponent >= significant || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        if (std::abs(exponent) < 10) out += '0';
        out += std::to_string(std::abs(exponent));
    } else if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

}  // namespace

double powerOfTen(int exponent) {
    static const auto table = [] {
        std::array<double, 64> powers{};
        for (int i = 0; i < 64; ++i) powers[i] = std::pow(10.0, i - 32);
        return powers;
    }();
    return exponent >= -32 && exponent < 32 ? table[exponent + 32] : std::pow(10.0, exponent);
}

double parseNumberPrefix(std::string_view text) {
    const auto readLeadingNumber = [](std::string_view squeezed) {
        const std::size_t length = numberLength(squeezed);
        return length == 0 ? 0.0 : convertNumber(squeezed.substr(0, length));
    };
    // Most texts hold nothing to squeeze out and are read in place.
    if (std::none_of(text.begin(), text.end(), isIgnoredInPrefix)) return readLeadingNumber(text);
    std::string squeezed;
    squeezed.reserve(text.size());
    for (char c : text) {
        if (!isIgnoredInPrefix(c)) squeezed += c;
    }
    return readLeadingNumber(squeezed);
}

double parseNumberStrict(std::string_view text, std::string_view operation, std::string_view what) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::string_view trimmed = first == std::string_view::npos
                                         ? std::string_view{}
                                         : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (trimmed.empty() || numberLength(trimmed) != trimmed.size()) {
        throw CalculationError(CalculationError::Kind::conversion, std::string(operation),
                               std::string(what) + "“" + visibleText(text) + "”不是一个有效的数值");
    }
    const double value = convertNumber(trimmed);
    if (std::isinf(value)) {
        throw CalculationError(CalculationError::Kind::overflow, std::string(operation),
                               std::string(what) + "“" + visibleText(text) + "”超出了数值的范围");
    }
    return value;
}

std::string formatNumber(std::int16_t value) { return std::to_string(value); }

std::string formatNumber(float value) { return formatSignificant(value, 7); }

std::string formatNumber(double value) { return formatSignificant(value, 15); }

}  // namespace korvane
