/*
 * Renders a formula's lines as text from its symbol, notation and unit. The small functions join
 * those parts, while substituted() walks the notation once, puts the numbers in for the symbols
 * and adds the multiplication signs the notation leaves out. The numbers arrive as finished text,
 * so rounding and brackets are settled before they get here.
 */
#include "report/FormulaLine.h"

namespace korvane {

std::string sheetNumberText(std::string text) {
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return text;
    const bool negative = text[e + 1] == '-';
    // Expects a sign after the E. In "1.120358E+07" the digits begin past it, and leading zeros go
    // but never the last digit, which leaves 7.
    std::size_t digits = e + 2;
    while (digits + 1 < text.size() && text[digits] == '0') ++digits;
    return text.substr(0, e) + "×10^{" + (negative ? "−" : "") + text.substr(digits) + "}";
}

std::string equation(const FormulaForm& form) { return std::string(form.symbol) + " = " + std::string(form.notation); }

std::string valueText(const FormulaForm& form, const std::string& value) {
    std::string text = std::string(form.symbol) + " = " + value;
    if (!form.unit.empty()) text.append(" ").append(form.unit);
    return text;
}

std::string columnCaption(const FormulaForm& form) {
    return std::string(form.symbol) + " (" + std::string(form.unit) + ")";
}

std::string substituted(const FormulaForm& form, std::initializer_list<PutIn> numbers) {
    const std::string_view notation = form.notation.empty() ? form.symbol : form.notation;
    std::string out;
    bool afterFactor = false;  // a factor has just ended: a symbol, a number, a bracket or a power
    bool inNumber = false;
    for (std::size_t i = 0; i < notation.size();) {
        const std::string_view rest = notation.substr(i);
        const PutIn* symbol = nullptr;  // the longest that matches, so that h_{x} is not read as h
        for (const PutIn& n : numbers) {
            if (rest.starts_with(n.symbol) && (!symbol || n.symbol.size() > symbol->symbol.size())) symbol = &n;
        }
        const char c = notation[i];
        const bool digit = (c >= '0' && c <= '9') || c == '.';
        // Only a number's first digit opens a factor, so 0.077 is not split; in "0.077r" the
        // symbol opens one right after a digit and gets its "×".
        const bool opens = symbol || c == '(' || c == '[' || (digit && !inNumber);
        if (rest.starts_with("·")) {
            out += "×";
            i += std::string_view("·").size();
            afterFactor = inNumber = false;
            continue;
        }
        if (afterFactor && opens) out += "×";
        if (symbol) {
            out += symbol->text;
            i += symbol->symbol.size();
            afterFactor = true;
            inNumber = false;
            continue;
        }
        // Copies one byte, so a multi-byte sign such as "−" crosses in pieces over several turns.
        out += c;
        ++i;
        inNumber = digit;
        afterFactor = digit || c == ')' || c == ']' || c == '}';
        if (rest.starts_with("^{")) {
            out += '{';
            ++i;
            afterFactor = false;
        }
    }
    return out;
}

}  // namespace korvane
