/*
 * Checks the conversion between UTF-8 and GB18030 in both directions. Texts that GBK can hold are
 * compared with the output of toGbk, and characters beyond GBK are checked by converting there and
 * back. Both functions report bad input as an empty optional for the whole text, so no partly
 * converted result is accepted. Decoding is tested on short strings and again on one long text
 * built from them.
 */
#include "text/TextEncoding.h"

#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "support/GbkReference.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using support::toGbk;

TEST(TextEncoding, HeaderIsThirtySixBytesAsInGbk) {
    const std::optional<std::string> header = gb18030FromUtf8(dataFileHeader);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->size(), 36u);
    EXPECT_EQ(*header, toGbk(dataFileHeader));
}

TEST(TextEncoding, EveryListItemAndStartupValueIsWrittenAsGbkWritesIt) {
    for (const FieldInfo& info : designFields()) {
        // The startup value is added because a field without choices would otherwise contribute no
        // text at all.
        std::vector<std::string_view> texts(info.choices.begin(), info.choices.end());
        texts.push_back(info.startupValue);
        for (std::string_view text : texts) {
            EXPECT_EQ(gb18030FromUtf8(text), toGbk(text)) << text;
            EXPECT_EQ(utf8FromGb18030(toGbk(text)), std::string(text)) << text;
        }
    }
}

TEST(TextEncoding, CharactersBeyondGbkAreKept) {
    for (std::string_view text : {"m²", "µm", "😀"}) {
        const std::optional<std::string> bytes = gb18030FromUtf8(text);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(bytes) << text;
        EXPECT_EQ(utf8FromGb18030(*bytes), std::string(text));
    }
}

TEST(TextEncoding, ReadsCodePage936AndRejectsWhatNeitherHolds) {
    // An empty optional in text means the bytes must be rejected. The euro bytes are split into
    // two literals because a \x escape takes in every hex digit after it, so the 5 would become
    // part of it.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::string> text;
    } cases[] = {
        {"lone 0x80 is the euro sign",
         "5\x80"
         "5\x80",
         "5€5€"},
        {"0x80 as a trail byte is part of its character", "\x81\x80", "亐"},
        {"four-byte character", "\x81\x30\x81\x30", "\u0080"},
        {"lead byte without a trail byte", "0.2\x81", std::nullopt},
        {"lead byte before a blank", "\x81 ", std::nullopt},
        {"0xFF is no character", "\xff", std::nullopt},
        {"cut-off four-byte character", "\x81\x30\x81", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8FromGb18030(c.bytes), c.text) << c.name;
}

TEST(TextEncoding, LongTextsDecodeAsShortOnesDo) {
    // Every two-byte code among one-, four-byte and euro codes, as one long text.
    std::string all;
    std::string expected;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        // The range includes 0x7F, which is no trail byte; the decoder refuses such a pair and the
        // check below leaves it out.
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            // Each piece is 8 bytes: the pair, a letter, the lone euro byte and a four-byte code.
            // The changing widths make the decoder switch between code lengths throughout.
            const std::string piece = pair + "a\x80\x81\x30\x81\x30";
            if (const std::optional<std::string> text = utf8FromGb18030(piece)) {
                all += piece;
                expected += *text;
            }
        }
    }
    // More than 12,500 pieces must have been accepted; otherwise the comparison could pass on
    // little or no text.
    ASSERT_GT(all.size(), 100000u);
    EXPECT_EQ(utf8FromGb18030(all), expected);
    for (const char* fault : {"\x81 ", "\xff", "\x81\x7f", "\x81\x30\x81"}) {
        EXPECT_EQ(utf8FromGb18030(all + fault), std::nullopt) << fault;
        // In front, the cut-off code is no longer at the end of the text: its fourth byte is now
        // the lead byte 0x81 of the first piece, which is no digit.
        EXPECT_EQ(utf8FromGb18030(fault + all), std::nullopt) << fault;
    }
}

TEST(TextEncoding, InvalidUtf8IsNotWritten) {
    // 0xC3 opens a two-byte sequence, and the text ends before its second byte.
    EXPECT_EQ(gb18030FromUtf8("0.2\xc3"), std::nullopt);
    EXPECT_EQ(gb18030FromUtf8("\xed\xa0\x80"), std::nullopt);  // a UTF-16 surrogate
}

}  // namespace
}  // namespace korvane
