/*
 * Keeps decimals as integer units, so that comparing them is exact integer work. Reading builds
 * the units digit by digit and enforces the limits that keep them within 64 bits, also after
 * scaling. Conversion to double divides when the units are small enough and otherwise goes through
 * the text.
 */
#include "calc/PlainDecimal.h"

#include "calc/Numbers.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {

// A scale below decimals would make the power a fraction, which the cast cuts to 0. {2, 1} at
// scale 2 gives 20.
std::int64_t PlainDecimal::unitsAt(int scale) const {
    // 10^n as an integer; a double holds every power of ten up to 10^22 exactly.
    return units * static_cast<std::int64_t>(powerOfTen(scale - decimals));
}

std::string PlainDecimal::text() const {
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (decimals > 0) {
        // Pads until one digit stands before the point: {5, 3} becomes 0005, then 0.005.
        if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return units < 0 ? "-" + digits : digits;
}

double PlainDecimal::value() const {
    // Both whole numbers are exact doubles below 2^53, and one correctly
    // rounded division of them is the correctly rounded quotient.
    constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
    if (units > -exactLimit && units < exactLimit) return static_cast<double>(units) / powerOfTen(decimals);
    // Larger units could be rounded once on conversion and again by the division.
    return parseNumberPrefix(text());
}

int compare(const PlainDecimal& a, const PlainDecimal& b) {
    if (a.decimals == b.decimals) return a.units < b.units ? -1 : a.units > b.units ? 1 : 0;
    const int scale = std::max(a.decimals, b.decimals);
    const std::int64_t x = a.unitsAt(scale), y = b.unitsAt(scale);
    return x < y ? -1 : x > y ? 1 : 0;
}

PlainDecimalReading readPlainDecimal(std::string_view text) {
    text = trimBlanks(text);
    PlainDecimal d;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int whole = 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                if (++d.decimals > PlainDecimal::maxDecimals) return {std::nullopt, "的小数位数过多（最多 9 位）"};
            } else if (d.units != 0 || c != '0') {
                // Leading zeros are not counted, as units is still 0: 007 has one whole digit.
                if (++whole > PlainDecimal::maxWholeDigits) return {std::nullopt, "过大"};
            }
            d.units = d.units * 10 + (c - '0');
        } else {
            break;
        }
    }
    // A second point or a stray character stops the loop early; a lone sign or point leaves no
    // digit.
    if (!digits || i != text.size()) return {std::nullopt, "不是一个数"};
    if (negative) d.units = -d.units;
    return {d, {}};
}

}  // namespace korvane
