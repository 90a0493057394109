#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// Texts are held as UTF-8, exactly as typed or read; these read them
// character by character.

inline constexpr char32_t replacementCharacter = 0xFFFD;

// Decodes one UTF-8 sequence at text[i] and moves i behind it. A malformed
// sequence (overlong, a surrogate, beyond U+10FFFF, cut short) yields U+FFFD
// and skips one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of a code point that is no surrogate and at most U+10FFFF.
void appendUtf8(std::string& out, char32_t cp);

std::size_t characterCount(std::string_view text);

// A blank or a tab: what a value may carry around it in a file or a cell.
constexpr bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks and tabs at either end, as a table cell is read.
std::string_view trimBlanks(std::string_view text);

// The text with every control character (C0, DEL, C1) and every malformed
// byte written as a visible escape: \0, \t, \n, \r, \x1b, \u0085, \xff.
// Messages and terminal lines carry texts from files and command lines this
// way, so that no byte of them can end a message, break a line or drive the
// terminal. Backslashes stay as they are: paths need them.
std::string visibleText(std::string_view text);

}  // namespace korvane
