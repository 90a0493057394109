#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// GB18030 as the C library of Linux maps it, from tables of our own: the
// browser's and Windows' C libraries cannot encode it.

// Appends the code of `cp`; false, appending nothing, when GB18030 has none:
// a surrogate, beyond U+10FFFF, or a private-use code point whose character
// has since received a code of its own.
bool appendGb18030(std::string& out, char32_t cp);

// Decodes the character at bytes[i] and moves i behind it. Empty, leaving i
// as it is, when no complete code starts there.
std::optional<char32_t> nextGb18030Character(std::string_view bytes, std::size_t& i);

// The one or two bytes of `cp` in code page 936 (GBK, with the euro sign as
// 0x80); empty when the code page lacks it.
std::string cp936Bytes(char32_t cp);

}  // namespace korvane
