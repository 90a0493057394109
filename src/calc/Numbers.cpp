#include "calc/Numbers.h"

#include "calc/CalculationError.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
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

// The decimal point is always a point, whatever locale the program runs in.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Converts a text that numberLength() accepted whole. Beyond a double it gives
// ±infinity, as strtod does.
double convertNumber(std::string_view number) {
    std::array<char, 128> small;
    std::string large;
    const char* text;
    if (number.size() < small.size()) {
        number.copy(small.data(), number.size());
        small[number.size()] = '\0';
        text = small.data();
    } else {
        large.assign(number);
        text = large.c_str();
    }
    return strtod_l(text, nullptr, cLocale());
}

bool isIgnoredInPrefix(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// E notation starts at 10^significant, so that every fixed rendering shows
// all its whole digits.
std::string formatSignificant(double value, int significant) {
    if (value == 0 || std::isnan(value)) return "0";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // %e rounds the exact binary value to the wanted digits; its exponent is
    // that of the rounded value.
    std::array<char, 48> buf;
    std::snprintf(buf.data(), buf.size(), "%.*e", significant - 1, value);
    std::string_view s(buf.data());
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const std::size_t ePos = s.find('e');
    const int exponent = std::atoi(s.data() + ePos + 1);
    std::string digits;
    digits.reserve(significant);
    for (char c : s.substr(0, ePos)) {
        if (c != '.') digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= significant || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        std::snprintf(buf.data(), buf.size(), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += buf.data();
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

double parseNumberPrefix(std::string_view text) {
    std::array<char, 128> small;
    std::string large;
    std::size_t n = 0;
    bool useLarge = false;
    for (char c : text) {
        if (isIgnoredInPrefix(c)) continue;
        if (!useLarge && n == small.size()) {
            large.assign(small.data(), n);
            useLarge = true;
        }
        if (useLarge) {
            large.push_back(c);
        } else {
            small[n] = c;
        }
        ++n;
    }
    const std::string_view squeezed = useLarge ? std::string_view(large) : std::string_view(small.data(), n);
    const std::size_t length = numberLength(squeezed);
    if (length == 0) return 0;
    return convertNumber(squeezed.substr(0, length));
}

double parseNumberStrict(std::string_view text, std::string_view operation) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::string_view trimmed =
        first == std::string_view::npos ? std::string_view{} : text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (trimmed.empty() || numberLength(trimmed) != trimmed.size()) {
        throw CalculationError(CalculationError::Kind::conversion, operation,
                               "“" + std::string(text) + "”不是一个有效的数值");
    }
    const double value = convertNumber(trimmed);
    if (std::isinf(value)) {
        throw CalculationError(CalculationError::Kind::overflow, operation,
                               "“" + std::string(text) + "”超出了数值的范围");
    }
    return value;
}

double roundHalfEven(double value, int digits) {
    constexpr std::array<double, 4> scales{1.0, 10.0, 100.0, 1000.0};
    const double scale = digits >= 0 && digits < static_cast<int>(scales.size()) ? scales[digits] : std::pow(10.0, digits);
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

std::string formatNumber(std::int16_t value) { return std::to_string(value); }

std::string formatNumber(float value) { return formatSignificant(value, 7); }

std::string formatNumber(double value) { return formatSignificant(value, 15); }

}  // namespace korvane
