/*
 * Renders numbers for display with the power of ten in superscript digits. One entry point formats
 * a double to a given count of significant digits; the other re-renders number text that carries
 * an E exponent. Both let to_chars do the rounding, then share one helper that rewrites the
 * exponent.
 */
#include "calc/EngineeringNotation.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

namespace korvane {
namespace {

constexpr std::array<std::string_view, 10> superscriptDigits{"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

// "1.867e+07" as "1.867×10⁷".
std::string withPowerOfTen(std::string_view scientific) {
    const std::size_t mark = scientific.find('e');
    if (mark == std::string_view::npos) return std::string(scientific);
    // atoi takes the sign and the padding zero, so "+07" gives 7 and prints as ⁷.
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

std::string significantDigits(double value, int digits) {
    std::array<char, 40> buffer{};
    // General format picks fixed or scientific by the exponent: at 4 digits 1234 stays plain,
    // while 18670000 becomes 1.867e+07.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    return withPowerOfTen(std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())));
}

std::string engineeringNotation(std::string_view rendered) {
    const std::size_t e = rendered.find('E');
    if (e == std::string_view::npos) return std::string(rendered);
    double value = 0;
    const auto [end, ec] = std::from_chars(rendered.data(), rendered.data() + rendered.size(), value);
    // Text that is not wholly one number, or is beyond a double, comes back unchanged.
    if (ec != std::errc() || end != rendered.data() + rendered.size()) return std::string(rendered);
    // Rounding to four digits may carry into the exponent (9.9999E+07 is
    // 1.000×10⁸): to_chars decides both at once.
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 3);
    return withPowerOfTen(std::string_view(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())));
}

}  // namespace korvane
