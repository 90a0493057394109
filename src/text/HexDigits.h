#pragma once

namespace korvane {

// The hexadecimal digit of the low four bits, lower case as RTF, JSON and the
// visible escapes write it.
constexpr char hexDigit(unsigned value) { return "0123456789abcdef"[value & 0xF]; }

// The same digit in upper case, as byte dumps in messages show it.
constexpr char upperHexDigit(unsigned value) {
    const char digit = hexDigit(value);
    return digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
}

}  // namespace korvane
