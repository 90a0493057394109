#pragma once

// Command-line arguments come in the encoding of the terminal's locale: a
// zh_CN.GBK terminal sends GBK. The checker holds every text as UTF-8, so
// texts are read in that encoding; paths keep their bytes, which name the
// file, and are shown as the locale reads them.

#include <optional>
#include <string>
#include <string_view>

namespace korvane::cli {

enum class ArgumentEncoding { utf8, gb18030 };

struct LocaleEncoding {
    ArgumentEncoding encoding;
    std::string name;  // as the user knows it: "UTF-8", "GBK"
};

// The encoding of a locale's codeset (nl_langinfo's CODESET, or what follows
// the "." of a locale name). The GB family (GB2312, GBK, GB18030) is read as
// GB18030, which holds the others; UTF-8, ASCII (the C locale) and codesets
// the checker has no reader for are read as UTF-8.
LocaleEncoding encodingOfCodeset(std::string_view codeset);

// The encoding of this process's locale, from LC_ALL, LC_CTYPE and LANG as
// the C library takes them (without setting the process's locale, whose
// numbers the checker never follows); by the name's codeset when the locale
// is not installed.
const LocaleEncoding& argumentEncoding();

// The argument as UTF-8; nothing when its bytes are not text in `encoding`.
std::optional<std::string> argumentText(std::string_view bytes, ArgumentEncoding encoding);

// The text of the argument to `option` in this process's encoding. Throws
// UsageError naming the option when the locale cannot read it.
std::string textArgument(std::string_view option, std::string_view bytes);

// A path as a person reads it: as the locale reads it, where it can, else
// with the bytes it cannot read escaped (\xc9); control characters escaped.
std::string shownPath(std::string_view path);

// The file name for the complete report's footer: the last part of `path` as
// the locale reads it, with unreadable bytes escaped.
std::string footerFileName(std::string_view path);

}  // namespace korvane::cli
