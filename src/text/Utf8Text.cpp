/*
 * Decodes, encodes, counts, trims and escapes UTF-8 text. characterCount and visibleText both walk
 * the text with nextCodePoint, which advances at least one byte even on malformed input, so their
 * loops end. That one-byte step also tells a malformed byte from a genuine U+FFFD, which takes
 * three.
 */
#include "text/Utf8Text.h"
#include "text/HexDigits.h"

namespace korvane {

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length;
    char32_t cp;
    // The smallest code point that needs this length; C0 80 decodes to 0, below 0x80, and is
    // rejected as overlong.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return replacementCharacter;
    }
    // Tested before the continuation bytes are read, so that a sequence cut short is not read past
    // the end.
    if (i + length > text.size()) {
        ++i;
        return replacementCharacter;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return replacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return replacementCharacter;
    }
    i += length;
    return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // Indexed by the number of trailing bytes; U+20AC has two, so its lead is E0 | 2 = E2,
    // followed by 82 and AC.
    constexpr unsigned char leadBits[] = {0, 0xC0, 0xE0, 0xF0};
    const int trailing = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
    char bytes[4];
    bytes[0] = static_cast<char>(leadBits[trailing] | (cp >> (6 * trailing)));
    for (int k = 1; k <= trailing; ++k) bytes[k] = static_cast<char>(0x80 | ((cp >> (6 * (trailing - k))) & 0x3F));
    out.append(bytes, trailing + 1);
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Each malformed byte counts as one character.
    for (std::size_t i = 0; i < text.size(); ++count) nextCodePoint(text, i);
    return count;
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string visibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto escape = [&](char kind, unsigned value, int digits) {
        out += '\\';
        out += kind;
        // Writes the highest digit first; hexDigit masks off the higher bits, so 0x1B gives 1,
        // then b.
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hexDigit(value >> shift);
    };
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t code = nextCodePoint(text, i);
        if (code == replacementCharacter && i - start == 1) {
            escape('x', static_cast<unsigned char>(text[start]), 2);
        } else if (code == 0) {
            out += "\\0";
        } else if (code == '\t') {
            out += "\\t";
        } else if (code == '\n') {
            out += "\\n";
        } else if (code == '\r') {
            // These named escapes must precede the general control test below, which would write
            // them as \x codes.
            out += "\\r";
        } else if (code < 0x20 || code == 0x7F) {
            escape('x', code, 2);
        } else if (code >= 0x80 && code < 0xA0) {
            escape('u', code, 4);
        } else {
            // Copies the original bytes, so a genuine U+FFFD passes through unchanged.
            out.append(text, start, i - start);
        }
    }
    return out;
}

}  // namespace korvane
