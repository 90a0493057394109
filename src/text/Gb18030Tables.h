#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace korvane::gb18030 {

// Two-byte codes: a lead byte 81..FE, a trail byte 40..7E or 80..FE.
inline constexpr unsigned firstLead = 0x81, lastLead = 0xFE;
inline constexpr std::size_t trailsPerLead = 190;
inline constexpr std::size_t twoByteCodeCount = (lastLead - firstLead + 1) * trailsPerLead;

// Four-byte codes b1 b2 b3 b4 (b1, b3 in 81..FE; b2, b4 in 30..39) count
// from 81 30 81 30; those below this index stand for characters of the Basic
// Multilingual Plane, in runs, and from 90 30 81 30 on they count the
// supplementary planes from U+10000.
inline constexpr std::uint32_t bmpFourByteCodeCount = 39420;
inline constexpr std::uint32_t firstSupplementaryIndex = 189000;

struct FourByteRange {
    std::uint32_t firstIndex;
    char32_t firstCharacter;
    std::uint32_t count;
};

struct TwoByteRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The character of each two-byte code, lead by lead and trail by trail.
extern const std::array<char32_t, twoByteCodeCount> twoByteCharacters;

// The Basic Multilingual Plane's four-byte codes, in index order; a code in
// none of the runs stands for no character.
extern const std::span<const FourByteRange> fourByteRanges;

// The two-byte codes, in order, that code page 936 does not have.
extern const std::span<const TwoByteRange> cp936Gaps;

}  // namespace korvane::gb18030
