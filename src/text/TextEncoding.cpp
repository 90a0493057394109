#include "text/TextEncoding.h"

#include "text/Gb18030.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr char32_t euroSign = 0x20AC;

}  // namespace

std::optional<std::string> gb18030FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp == replacementCharacter && i - start != 3) return std::nullopt;
        // GB18030 writes the euro sign as A2 E3; code page 936 has it as 0x80.
        if (cp == euroSign) {
            out += '\x80';
        } else if (!appendGb18030(out, cp)) {
            return std::nullopt;
        }
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // ASCII, most of a table's bytes, needs no decoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        // A malformed sequence gives U+FFFD for one byte; the character itself takes three.
        if (nextCodePoint(text, i) == replacementCharacter && i - start != 3) return false;
    }
    return true;
}

std::optional<std::string> utf8FromGb18030(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        // Runs of ASCII, most of a table's bytes, are copied whole.
        const std::size_t asciiEnd =
            std::find_if(bytes.begin() + i, bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) -
            bytes.begin();
        out.append(bytes.data() + i, asciiEnd - i);
        i = asciiEnd;
        if (i == bytes.size()) break;
        // A lone 0x80 is code page 936's euro sign; GB18030 itself has no
        // such code. As a trail byte it belongs to its two-byte character.
        if (bytes[i] == '\x80') {
            appendUtf8(out, euroSign);
            ++i;
            continue;
        }
        const char32_t cp = nextGb18030Character(bytes, i);
        if (cp == noGb18030Character) return std::nullopt;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace korvane
