#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// Lenient reading: blanks, tabs and line feeds anywhere are ignored, then the
// longest leading number is read; no number at all reads as 0. Never fails.
double parseNumberPrefix(std::string_view text);

// Strict reading: the whole text, bar leading and trailing blanks, must be one
// number. Throws CalculationError (conversion, or overflow for a number beyond
// a double) naming `operation`; `what` names the input in the message.
double parseNumberStrict(std::string_view text, std::string_view operation, std::string_view what = {});

// 10^exponent, as std::pow computes it: exact from 10^0 to 10^22.
double powerOfTen(int exponent);

// Half to even on value × 10^digits as computed in double.
double roundHalfEven(double value, int digits);

// Plain digits for an integer; 7 (single) or 15 (double) significant digits,
// in fixed notation, or E notation from 10^7 / 10^15 upward.
std::string formatNumber(std::int16_t value);
std::string formatNumber(float value);
std::string formatNumber(double value);

}  // namespace korvane
