/*
 * Checks that control characters and malformed UTF-8 come out as readable escapes while other text
 * passes through, first on visibleText directly and then in the message of an InputError.
 */
#include "input/DesignInputControls.h"
#include "input/InMemoryDesignControls.h"
#include "text/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

using namespace std::string_literals;

TEST(VisibleText, ControlsAndMalformedBytesBecomeEscapes) {
    const struct {
        // A std::string built with the s suffix keeps the bytes after an embedded NUL, which a
        // const char* would lose.
        std::string text;
        std::string shown;
    } cases[] = {
        {"0.22", "0.22"},
        {"Ⅱ区 \\ “中”", "Ⅱ区 \\ “中”"},
        {"a\0b"s, "a\\0b"},
        {"\t\n\r", "\\t\\n\\r"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "2J",
         "\\u009b2J"},                        // C1 CSI, which some terminals obey
        {"\xff\xe4\xb8", "\\xff\\xe4\\xb8"},  // malformed and cut-short sequences
        {"\xef\xbf\xbd", "\xef\xbf\xbd"},     // a real U+FFFD stays
    };
    for (const auto& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << c.shown;
}

TEST(VisibleText, ANulNeverCutsAChoiceMessageShort) {
    InMemoryDesignControls controls;
    try {
        setDesignInputField(controls, DesignField::naturalZone, "Ⅱ区\0x"s);
        FAIL() << "accepted a zone with a NUL";
    } catch (const InputError& e) {
        // what() is read as a C string, so a raw NUL would end the message there.
        EXPECT_STREQ(e.what(), "“Ⅱ区\\0x”不是公路自然区划的可选项");
    }
}

}  // namespace
}  // namespace korvane
