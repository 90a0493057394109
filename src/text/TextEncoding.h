#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// Data files are GB18030: byte for byte the same as GBK (code page 936) for
// every character GBK has, the euro sign 0x80 included, and able to hold the
// rest (², µ, ...). Empty when the text is not valid UTF-8.
std::optional<std::string> gb18030FromUtf8(std::string_view utf8);

// Reads GB18030, and a lone byte 0x80 as "€" as code page 936 does. Empty when
// the bytes are valid in neither encoding.
std::optional<std::string> utf8FromGb18030(std::string_view bytes);

// Whether the bytes are UTF-8 throughout: no stray byte, overlong form or
// surrogate.
bool isValidUtf8(std::string_view text);

}  // namespace korvane
