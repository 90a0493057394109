/*
 * Turns command-line bytes into UTF-8 text according to the locale's codeset. The codeset is
 * looked up once and reduced to GB18030 or UTF-8, and the functions below decode by it. They
 * differ on undecodable bytes: textArgument throws, while shownPath and footerFileName fall back
 * to a displayable form.
 */
#include "cli/ArgumentText.h"

#include "cli/FieldSettings.h"
#include "text/HexDigits.h"
#include "text/TextEncoding.h"
#include "text/Utf8Text.h"

#include <langinfo.h>
#include <locale.h>
#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace korvane::cli {

namespace {

// The codeset of the locale named in the environment, where the C library has
// no such locale installed: "zh_CN.GBK@x" gives "GBK".
std::string codesetOfLocaleName() {
    // The first variable that is set and not empty decides, even without a codeset: LC_ALL=C
    // returns empty here and LANG is not consulted.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view name(value);
        const std::size_t dot = name.find('.');
        if (dot == std::string_view::npos) return {};
        const std::string_view codeset = name.substr(dot + 1);
        return std::string(codeset.substr(0, codeset.find('@')));
    }
    return {};
}

// Bytes that are not text: every byte beyond ASCII as an escape, since a run
// of them may happen to spell a character in another encoding.
std::string escapedBytes(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += visibleText(std::string_view(&c, 1));
        } else {
            out += {'\\', 'x', hexDigit(byte >> 4U), hexDigit(byte)};
        }
    }
    return out;
}

std::string environmentCodeset() {
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return codesetOfLocaleName();
    // Copied into a string before freelocale, after which the returned pointer may no longer be
    // valid.
    std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
}

}  // namespace

LocaleEncoding encodingOfCodeset(std::string_view codeset) {
    // Case and punctuation are ignored, so "gb-18030" and "EUC-CN" match as GB18030 and EUCCN.
    // Other codesets, an empty one included, are read as UTF-8.
    std::string key;
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (key == "GB18030" || key == "GBK" || key == "GB2312" || key == "EUCCN" || key == "CP936") {
        return {ArgumentEncoding::gb18030, std::string(codeset)};
    }
    return {ArgumentEncoding::utf8, "UTF-8"};
}

const LocaleEncoding& argumentEncoding() {
    // Computed on the first call and kept, so later changes to the environment have no effect.
    static const LocaleEncoding encoding = encodingOfCodeset(environmentCodeset());
    return encoding;
}

std::optional<std::string> argumentText(std::string_view bytes, ArgumentEncoding encoding) {
    if (encoding == ArgumentEncoding::gb18030) return utf8FromGb18030(bytes);
    if (!isValidUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
}

std::string textArgument(std::string_view option, std::string_view bytes) {
    const LocaleEncoding& locale = argumentEncoding();
    std::optional<std::string> text = argumentText(bytes, locale.encoding);
    if (!text) {
        throw UsageError(std::string(option) + " 的参数“" + escapedBytes(bytes) + "”无法按本机的字符编码 " +
                         locale.name + " 读取");
    }
    return *std::move(text);
}

std::string shownPath(std::string_view path) {
    const std::optional<std::string> text = argumentText(path, argumentEncoding().encoding);
    return visibleText(text ? std::string_view(*text) : path);
}

std::string footerFileName(std::string_view path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const std::optional<std::string> text = argumentText(name, argumentEncoding().encoding);
    return text ? *text : visibleText(name);
}

}  // namespace korvane::cli
