#pragma once

#include "text/HexDigits.h"

#include <string>

namespace korvane {

// One byte of a JSON string's text as JSON writes it: the quote, the
// backslash and the control characters escaped, every other byte as it is.
inline void appendJsonEscaped(std::string& out, char c) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    default:
        if (byte < 0x20) {
            out += "\\u00";
            out += hexDigit(byte >> 4U);
            out += hexDigit(byte);
        } else {
            out += c;
        }
    }
}

}  // namespace korvane
