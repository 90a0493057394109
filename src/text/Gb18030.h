#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// GB18030 as the C library of Linux maps it, from tables of our own: the
// browser's and Windows' C libraries cannot encode it.

// Appends the code of `cp`; false, appending nothing, when GB18030 has none:
// a surrogate, beyond U+10FFFF, or a private-use code point whose character
// has since received a code of its own.
bool appendGb18030(std::string& out, char32_t cp);

// What nextGb18030Character gives where no complete code starts: no code point.
inline constexpr char32_t noGb18030Character = 0xFFFFFFFF;

// Decodes the character at bytes[i] and moves i behind it; leaves i as it is
// and gives noGb18030Character when no complete code starts there. (A plain
// value: an optional return costs the decoding of a table a third of its time.)
char32_t nextGb18030Character(std::string_view bytes, std::size_t& i);

// The one or two bytes of `cp` in code page 936 (GBK, with the euro sign as
// 0x80); empty when the code page lacks it.
std::string cp936Bytes(char32_t cp);

}  // namespace korvane
