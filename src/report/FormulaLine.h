#pragma once

// A formula line of the complete report as a hand calculation writes it: the
// stage's notation with the numbers put in, and the numbers as a signed
// document shows them. Both editions' reports write their lines through it.

#include "calc/FormulaForm.h"
#include "calc/Numbers.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvane {

// formatNumber's text with its exponent written as a power of ten: a signed
// document shows 1.120358×10^7, never 1.120358E+07.
std::string sheetNumberText(std::string text);

template <typename T>
std::string number(T value) {
    return sheetNumberText(formatNumber(value));
}

// A number as an operand of a formula: bracketed when it is negative or a
// power of ten, so that the line reads (and evaluates) as written.
template <typename T>
std::string operand(T value) {
    std::string text = number(value);
    if (text.starts_with('-') || text.find("×") != std::string::npos) return "(" + text + ")";
    return text;
}

// "σ_{ps} = 0.077r^{0.6}h^{−2}"
std::string equation(const FormulaForm& form);

// "σ_{pr} = 3.292 MPa": the formula's symbol with a value in its unit.
std::string valueText(const FormulaForm& form, const std::string& value);

// "σ_{pr} (MPa)": a table column of the formula's values.
std::string columnCaption(const FormulaForm& form);

// A symbol of a formula with the number the calculation put in for it.
struct PutIn {
    std::string_view symbol;
    std::string text;
};

// The stage's notation with the numbers put in, as a reader with a calculator
// writes it out: each symbol replaced by its number, and factors that stand
// side by side or between "·" joined by "×". Where the notation is empty the
// symbol is the whole formula.
std::string substituted(const FormulaForm& form, std::initializer_list<PutIn> numbers);

}  // namespace korvane
