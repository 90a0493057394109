/*
 * Checks the GB18030 encoder and decoder and the CP936 lookup against glibc's own converter, over
 * whole ranges of input rather than samples. Each sweep turns a refusal on either side into an
 * empty value, so that accepting and refusing are compared along with the bytes. A sweep stops
 * after ten differences, which keeps a broken table from flooding the log.
 */
#include "text/Gb18030.h"

#include "support/GlibcConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

using support::GlibcConverter;
using support::utf32;

// The code points of the bytes as UTF-32LE, or empty on the first byte
// that starts no complete character.
std::optional<std::string> decodeAll(const std::string& bytes) {
    std::string out;
    // The loop has no step of its own: nextGb18030Character moves i past the character it read.
    for (std::size_t i = 0; i < bytes.size();) {
        const char32_t cp = nextGb18030Character(bytes, i);
        if (cp == noGb18030Character) return std::nullopt;
        out += utf32(cp);
    }
    return out;
}

std::string hex(const std::string& bytes) {
    std::string out;
    // High half first, so the byte 0x81 becomes "81".
    for (unsigned char b : bytes) out += "0123456789ABCDEF"[b >> 4], out += "0123456789ABCDEF"[b & 0xF];
    return out;
}

TEST(Gb18030, EncodesEveryCodePointAsGlibcDoes) {
    // The target encoding comes first, the source second, as in iconv_open.
    GlibcConverter glibc("GB18030", "UTF-32LE");
    int differences = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF && differences < 10; ++cp) {
        // Surrogates are not characters; the first and last of them are tried as refusals below.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::string ours;
        const std::optional<std::string> encoded =
            appendGb18030(ours, cp) ? std::optional<std::string>(ours) : std::nullopt;
        if (encoded != glibc.convert(utf32(cp))) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp) << ": " << hex(ours);
            ++differences;
        }
    }
    std::string out;
    for (char32_t refused : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        EXPECT_FALSE(appendGb18030(out, refused)) << static_cast<unsigned>(refused);
    }
    // A refused code point must leave the output as it was, not half written.
    EXPECT_EQ(out, "");
}

// Every pair of bytes, and every four bytes whose first and third lie in
// 80..FF and whose second and fourth lie in 2F..3A: each valid code and its
// nearest invalid neighbours in every position.
TEST(Gb18030, DecodesEveryTwoAndFourByteSequenceAsGlibcDoes) {
    GlibcConverter glibc("UTF-32LE", "GB18030");
    int differences = 0;
    const auto compare = [&](const std::string& bytes) {
        if (differences < 10 && decodeAll(bytes) != glibc.convert(bytes)) {
            ADD_FAILURE() << hex(bytes);
            ++differences;
        }
    };
    // A pair may also be two one-byte characters, such as 41 42, so this sweep covers the single
    // bytes as well.
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second)
            compare({static_cast<char>(first), static_cast<char>(second)});
    }
    // 128 x 12 x 128 x 12 makes 2,359,296 sequences.
    for (unsigned b1 = 0x80; b1 <= 0xFF; ++b1) {
        for (unsigned b2 = 0x2F; b2 <= 0x3A; ++b2) {
            for (unsigned b3 = 0x80; b3 <= 0xFF; ++b3) {
                for (unsigned b4 = 0x2F; b4 <= 0x3A; ++b4) {
                    compare(
                        {static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3), static_cast<char>(b4)});
                }
            }
        }
    }
}

TEST(Gb18030, DecodingStopsAtACutOffCode) {
    // One, two and three bytes of a four-byte code, then three bytes of one with a higher lead
    // byte.
    for (const std::string bytes : {"\x81", "\x81\x30", "\x81\x30\x81", "\x90\x30\x81"}) {
        std::size_t i = 0;
        EXPECT_EQ(nextGb18030Character(bytes, i), noGb18030Character) << hex(bytes);
        // The position stays on the code that was cut off, so a caller can tell where reading
        // stopped.
        EXPECT_EQ(i, 0u);
    }
}

TEST(Cp936, HasTheBytesGlibcGivesEveryCharacterOfTheBasicPlane) {
    GlibcConverter glibc("CP936", "UTF-32LE");
    int differences = 0;
    for (char32_t cp = 0; cp <= 0xFFFF && differences < 10; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string ours = cp936Bytes(cp);
        const std::optional<std::string> expected = glibc.convert(utf32(cp));
        // cp936Bytes answers "" for a character without a code, where the converter gives no
        // value.
        if (ours != expected.value_or("")) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp) << ": " << hex(ours);
            ++differences;
        }
    }
    EXPECT_EQ(cp936Bytes(0x20AC), "\x80");
    EXPECT_EQ(cp936Bytes(0x20087), "");  // two bytes in GB18030, none in the code page
}

}  // namespace
}  // namespace korvane
