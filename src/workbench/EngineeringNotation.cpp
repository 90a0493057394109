/*
 * Rewrites numbers in scientific form as a mantissa times a power of ten with superscript digits.
 * Both public functions end in withPowerOfTen, which expects a lowercase 'e', while the rendered
 * text given to engineeringNotation is recognised by its uppercase 'E'.
 */
#include "workbench/EngineeringNotation.h"

#include "calc/DecimalText.h"

#include <array>
#include <cstdlib>
#include <string>

namespace korvane {
namespace {

// Each superscript takes several bytes in UTF-8, so the table holds strings and not single chars.
constexpr std::array<std::string_view, 10> superscriptDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "1.867e+07" as "1.867×10⁷".
std::string withPowerOfTen(std::string_view scientific) {
    const std::size_t mark = scientific.find('e');
    if (mark == std::string_view::npos) return std::string(scientific);
    // atoi accepts the sign and leading zeros, so "+07" gives 7 and "-05" gives -5.
    const int exponent = std::atoi(std::string(scientific.substr(mark + 1)).c_str());
    std::string text(scientific.substr(0, mark));
    text += "×10";
    if (exponent < 0) text += "⁻";
    for (char digit : std::to_string(exponent < 0 ? -exponent : exponent)) {
        text += superscriptDigits[static_cast<std::size_t>(digit - '0')];
    }
    return text;
}

}  // namespace

std::string significantDigits(double value, int digits) { return withPowerOfTen(generalDecimal(value, digits)); }

std::string engineeringNotation(std::string_view rendered) {
    const std::size_t e = rendered.find('E');
    if (e == std::string_view::npos) return std::string(rendered);
    const bool negative = rendered.starts_with('-');
    const std::string_view magnitude = rendered.substr(negative ? 1 : 0);
    // Other text that happens to contain an 'E' is returned untouched and never reaches the number
    // reader. A minus sign has already been taken off here and is put back on the value below.
    if (magnitude.empty() || magnitude.find_first_not_of("0123456789.E+-") != std::string_view::npos)
        return std::string(rendered);
    const double value = readDecimal(magnitude);
    // Rounding to four digits may carry into the exponent (9.9999E+07 is
    // 1.000×10⁸): the scientific rendering decides both at once.
    return withPowerOfTen(roundedScientific(negative ? -value : value, 3).view());
}

}  // namespace korvane
