#include "calc/DecimalText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace korvane {
namespace {

class TextBuilder {
public:
    explicit TextBuilder(ScientificText& text) : text_(text) {}
    void add(char c) { text_.chars[text_.size++] = c; }
    void add(std::string_view s) {
        for (char c : s) add(c);
    }

private:
    ScientificText& text_;
};

// fmt writes the shortest digits in fixed or in E notation by magnitude;
// this rewrites them in E notation from their digits, the position of the
// point and the exponent.
ScientificText toScientific(std::string_view general) {
    ScientificText out;
    TextBuilder builder(out);
    if (!general.empty() && general.front() == '-') {
        builder.add('-');
        general.remove_prefix(1);
    }
    std::array<char, 24> digits{};
    std::size_t count = 0;
    std::size_t pointAt = std::string_view::npos;
    int exponent = 0;
    for (std::size_t i = 0; i < general.size(); ++i) {
        const char c = general[i];
        if (c == '.') {
            pointAt = count;
        } else if (c == 'e') {
            std::string_view e = general.substr(i + 1);
            const bool negativeExponent = e.front() == '-';
            e.remove_prefix(1);  // fmt always writes the exponent's sign
            for (char d : e) exponent = exponent * 10 + (d - '0');
            if (negativeExponent) exponent = -exponent;
            break;
        } else if (count < digits.size()) {
            digits[count++] = c;
        }
    }
    if (pointAt == std::string_view::npos) pointAt = count;
    std::size_t first = 0;
    while (first < count && digits[first] == '0') ++first;
    if (first == count) {
        builder.add("0e+00");
        return out;
    }
    while (count > first + 1 && digits[count - 1] == '0') --count;
    exponent += static_cast<int>(pointAt) - static_cast<int>(first) - 1;

    builder.add(digits[first]);
    if (count - first > 1) {
        builder.add('.');
        builder.add({digits.data() + first + 1, count - first - 1});
    }
    builder.add(exponent < 0 ? "e-" : "e+");
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) builder.add(static_cast<char>('0' + magnitude / 100));
    builder.add(static_cast<char>('0' + magnitude / 10 % 10));
    builder.add(static_cast<char>('0' + magnitude % 10));
    return out;
}

template <class T>
ScientificText shortest(T value) {
    std::array<char, 40> general;
    const auto written = fmt::format_to_n(general.data(), general.size(), "{}", value);
    return toScientific({general.data(), written.size});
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
    out.size = fmt::format_to_n(out.chars.data(), out.chars.size(), "{:.{}e}", value, decimals).size;
    return out;
}

std::string fixedDecimals(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

}  // namespace korvane
