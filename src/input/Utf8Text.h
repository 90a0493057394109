#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// Texts are held as UTF-8, exactly as typed or read; these read them
// character by character.

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one UTF-8 sequence at text[i] and moves i behind it. A malformed
// sequence (overlong, a surrogate, beyond U+10FFFF, cut short) yields U+FFFD
// and skips one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

std::size_t characterCount(std::string_view text);

// The text without the blanks and tabs at either end, as a table cell is read.
std::string_view trimBlanks(std::string_view text);

}  // namespace korvane
