/*
 * Evaluates a formula by recursive descent over one shared cursor. A sum reads products, a product
 * reads powers, a power reads a signed number or bracket, and brackets and exponents start again
 * at a sum. That nesting alone gives the operators their precedence.
 */
#pragma once

// Reads a printed formula line back: evaluates the numbers put into it as a
// reader with a calculator would, in the report's own notation (× ÷ / + −,
// brackets, ^{...} powers), and tells the rounding its printed result shows.
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::support {

class FormulaEvaluator {
public:
    static double evaluate(std::string_view text) {
        FormulaEvaluator e(text);
        const double value = e.sum();
        // Text left after a complete sum is an error; otherwise a formula with an unknown sign
        // would yield the value of its first part.
        if (e.i_ != e.s_.size()) throw std::invalid_argument("unread: " + std::string(e.s_.substr(e.i_)));
        return value;
    }

    // Half a unit of the last printed digit of `result`, e.g. 0.0005 for
    // "1.259", 5 for "1.120358×10^{7}"'s mantissa digit 8 scaled.
    static double halfUnit(std::string_view result) {
        const std::size_t times = result.find("×10^{");
        const std::string_view mantissa = result.substr(0, times);
        const std::size_t point = mantissa.find('.');
        const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
        double unit = std::pow(10.0, -decimals);
        // The multiplication sign takes two bytes in UTF-8, so this evaluates from the 10 onwards.
        // For 1.120358×10^{7}, six decimals give 0.000001, times 10^7 is 10, and half of that is
        // 5.
        if (times != std::string_view::npos) unit *= evaluate(result.substr(times + 2));
        return unit / 2;
    }

private:
    explicit FormulaEvaluator(std::string_view s) : s_(s) {}

    // Moves the cursor only on a match, so callers can try one token after another. At the end of
    // the text it returns false.
    bool take(std::string_view token) {
        if (s_.substr(i_, token.size()) != token) return false;
        i_ += token.size();
        return true;
    }

    // Works from left to right, so 5 − 2 − 1 is 2.
    double sum() {
        double value = product();
        for (;;) {
            if (take("+")) {
                value += product();
            } else if (take("−") || take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = power();
        for (;;) {
            if (take("×")) {
                value *= power();
            } else if (take("÷") || take("/")) {
                value /= power();
            } else {
                return value;
            }
        }
    }

    double power() {
        const double base = unary();
        if (!take("^{")) return base;
        const double exponent = sum();
        if (!take("}")) throw std::invalid_argument("unclosed power");
        return std::pow(base, exponent);
    }

    double unary() {
        // The sign applies to the whole power: −2^{2} gives −4, not 4.
        if (take("−") || take("-")) return -power();
        if (take("(")) return closed(")");
        if (take("[")) return closed("]");
        const std::size_t start = i_;
        while (i_ < s_.size() && ((s_[i_] >= '0' && s_[i_] <= '9') || s_[i_] == '.')) ++i_;
        if (i_ == start) throw std::invalid_argument("no number at: " + std::string(s_.substr(start)));
        return std::stod(std::string(s_.substr(start, i_ - start)));
    }

    double closed(std::string_view bracket) {
        const double value = sum();
        if (!take(bracket)) throw std::invalid_argument("unclosed bracket");
        return value;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace korvane::support
