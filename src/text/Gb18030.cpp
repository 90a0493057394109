/*
 * Converts single characters between code points and GB18030 bytes, and from code points to code
 * page 936. Decoding looks two-byte codes up directly in the table and finds four-byte codes by
 * searching the runs; encoding uses Encoder, which holds the same tables inverted and is shared by
 * appendGb18030 and cp936Bytes. Four-byte codes pass through a linear index in both directions, so
 * a run or the supplementary planes need only an offset.
 */
#include "text/Gb18030.h"

#include "text/Gb18030Tables.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace korvane {
namespace {

using namespace gb18030;

constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr char32_t euroSign = 0x20AC;

constexpr bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// Reverses the index calculation in nextGb18030Character. Index 63 gives lead 81 and offset 3F,
// which becomes trail 80, hence code 8180; index 190 starts the next lead, 8240.
std::uint16_t twoByteCode(std::size_t tableIndex) {
    const auto lead = static_cast<unsigned>(firstLead + tableIndex / trailsPerLead);
    const auto offset = static_cast<unsigned>(tableIndex % trailsPerLead);
    const unsigned trail = offset < 0x3F ? 0x40 + offset : 0x41 + offset;  // 7F is no trail byte
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

// The reverse of the tables, built on first use: two-byte codes by
// character, and the four-byte runs ordered by their first character.
class Encoder {
public:
    static const Encoder& instance() {
        // A local static is initialised once even when threads race for it, and its tables do not
        // change afterwards.
        static const Encoder encoder;
        return encoder;
    }

    // 0 when the character has no two-byte code.
    std::uint16_t twoByteCode(char32_t cp) const {
        if (cp < bmpTwoByte_.size()) return bmpTwoByte_[cp];
        // Pairs compare by character first, so a second part of 0 makes the search land on the
        // first entry for cp, whatever its code.
        const auto found = std::lower_bound(supplementaryTwoByte_.begin(), supplementaryTwoByte_.end(),
                                            std::pair<char32_t, std::uint16_t>(cp, 0));
        return found != supplementaryTwoByte_.end() && found->first == cp ? found->second : 0;
    }

    std::optional<std::uint32_t> bmpFourByteIndex(char32_t cp) const {
        // Finds the first run that starts beyond cp; the run before it is the only one that can
        // contain cp.
        const auto after =
            std::upper_bound(rangesByCharacter_.begin(), rangesByCharacter_.end(), cp,
                             [](char32_t c, const FourByteRange& range) { return c < range.firstCharacter; });
        if (after == rangesByCharacter_.begin()) return std::nullopt;
        const FourByteRange& range = *(after - 1);
        // cp is at least firstCharacter here, so the unsigned difference cannot wrap; a character
        // in the gap behind the run is rejected.
        if (cp - range.firstCharacter >= range.count) return std::nullopt;
        return range.firstIndex + (cp - range.firstCharacter);
    }

private:
    Encoder() : bmpTwoByte_(0x10000), rangesByCharacter_(fourByteRanges.begin(), fourByteRanges.end()) {
        for (std::size_t k = 0; k < twoByteCharacters.size(); ++k) {
            const char32_t cp = twoByteCharacters[k];
            // A table entry of 0 means no character and would land in slot 0. That slot is not
            // consulted, because both users of Encoder handle ASCII before asking.
            if (cp < bmpTwoByte_.size()) {
                bmpTwoByte_[cp] = korvane::twoByteCode(k);
            } else {
                supplementaryTwoByte_.emplace_back(cp, korvane::twoByteCode(k));
            }
        }
        std::sort(supplementaryTwoByte_.begin(), supplementaryTwoByte_.end());
        // fourByteRanges is in index order, while bmpFourByteIndex searches by character, so the
        // copy needs an order of its own.
        std::sort(rangesByCharacter_.begin(), rangesByCharacter_.end(),
                  [](const FourByteRange& a, const FourByteRange& b) { return a.firstCharacter < b.firstCharacter; });
    }

    std::vector<std::uint16_t> bmpTwoByte_;
    std::vector<std::pair<char32_t, std::uint16_t>> supplementaryTwoByte_;
    std::vector<FourByteRange> rangesByCharacter_;
};

void appendTwoBytes(std::string& out, std::uint16_t code) {
    out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
}

// Splits the index into digits of base 126, 10, 126 and 10, so the first byte weighs 12600 and the
// second 1260. Index 189000 gives 15, 0, 0, 0, hence 90 30 81 30, the code of U+10000.
void appendFourBytes(std::string& out, std::uint32_t index) {
    out += static_cast<char>(0x81 + index / 12600);
    out += static_cast<char>(0x30 + index / 1260 % 10);
    out += static_cast<char>(0x81 + index / 10 % 126);
    out += static_cast<char>(0x30 + index % 10);
}

char32_t fourByteCharacter(std::uint32_t index) {
    // The first test keeps the subtraction from wrapping. The largest offset accepted is 0xFFFFF,
    // which gives U+10FFFF.
    if (index >= firstSupplementaryIndex && index - firstSupplementaryIndex <= lastCodePoint - 0x10000) {
        return 0x10000 + (index - firstSupplementaryIndex);
    }
    if (index >= bmpFourByteCodeCount) return noGb18030Character;
    const auto after =
        std::upper_bound(fourByteRanges.begin(), fourByteRanges.end(), index,
                         [](std::uint32_t i, const FourByteRange& range) { return i < range.firstIndex; });
    if (after == fourByteRanges.begin()) return noGb18030Character;
    const FourByteRange& range = *(after - 1);
    if (index - range.firstIndex >= range.count) return noGb18030Character;
    return range.firstCharacter + (index - range.firstIndex);
}

constexpr bool isLead(unsigned char byte) { return byte >= firstLead && byte <= lastLead; }
constexpr bool isFourByteDigit(unsigned char byte) { return byte >= 0x30 && byte <= 0x39; }

}  // namespace

bool appendGb18030(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return true;
    }
    if (cp > lastCodePoint || isSurrogate(cp)) return false;
    const Encoder& encoder = Encoder::instance();
    // The two-byte code is looked up before the plane is considered, since the table may hold
    // supplementary characters too.
    if (const std::uint16_t code = encoder.twoByteCode(cp)) {
        appendTwoBytes(out, code);
        return true;
    }
    if (cp >= 0x10000) {
        appendFourBytes(out, firstSupplementaryIndex + (cp - 0x10000));
        return true;
    }
    const std::optional<std::uint32_t> index = encoder.bmpFourByteIndex(cp);
    if (!index) return false;
    appendFourBytes(out, *index);
    return true;
}

// i must be less than bytes.size(), as the lead byte is read without a test.
char32_t nextGb18030Character(std::string_view bytes, std::size_t& i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (!isLead(lead) || i + 1 >= bytes.size()) return noGb18030Character;
    const unsigned char second = at(i + 1);
    // The second byte decides the length: 30..39 is no two-byte trail, so it can only belong to a
    // four-byte code.
    if (isFourByteDigit(second)) {
        if (i + 3 >= bytes.size() || !isLead(at(i + 2)) || !isFourByteDigit(at(i + 3))) return noGb18030Character;
        const std::uint32_t index =
            (lead - 0x81) * 12600u + (second - 0x30) * 1260u + (at(i + 2) - 0x81) * 10u + (at(i + 3) - 0x30);
        const char32_t cp = fourByteCharacter(index);
        if (cp != noGb18030Character) i += 4;
        return cp;
    }
    if (second < 0x40 || second == 0x7F || second == 0xFF) return noGb18030Character;
    // Closes the hole at 7F: trail 7E gives offset 62 and trail 80 gives 63.
    const std::size_t offset = second < 0x7F ? second - 0x40 : second - 0x41;
    const char32_t cp = twoByteCharacters[(lead - firstLead) * trailsPerLead + offset];
    if (cp == 0) return noGb18030Character;
    i += 2;
    return cp;
}

std::string cp936Bytes(char32_t cp) {
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    // Must come before the table lookup, because GB18030 has a two-byte code for the euro sign.
    if (cp == euroSign) return "\x80";
    const std::uint16_t code = Encoder::instance().twoByteCode(cp);
    if (code == 0) return {};
    // Finds the first gap that starts beyond the code, so only the gap before it can contain the
    // code; its last code is inclusive.
    const auto gap = std::upper_bound(cp936Gaps.begin(), cp936Gaps.end(), code,
                                      [](std::uint16_t c, const TwoByteRange& range) { return c < range.first; });
    if (gap != cp936Gaps.begin() && code <= (gap - 1)->last) return {};
    std::string bytes;
    appendTwoBytes(bytes, code);
    return bytes;
}

}  // namespace korvane
