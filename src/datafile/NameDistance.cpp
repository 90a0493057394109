// Bit-parallel edit distance (Myers 1999, in Hyyrö's form for a whole-string
// distance): one column of the distance table is two words, and each
// character of the other name costs a handful of word operations. Written by
// hand because no library of our build has it, and because the name cap
// keeps the name within one word: a library of 160,000 models is ranked in a
// few milliseconds, where the table cell by cell took seconds.
#include "datafile/NameDistance.h"

#include "text/Utf8Text.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {
namespace {

char32_t folded(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

}  // namespace

NameDistance::NameDistance(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++length_) {
        if (length_ == vehicleNameLengthLimit) throw std::invalid_argument("NameDistance: the name is too long");
        positions_.emplace_back(folded(nextCodePoint(name, i)), std::uint64_t{1} << length_);
    }
    std::sort(positions_.begin(), positions_.end());
    // One entry per character, its positions or-ed together.
    std::vector<std::pair<char32_t, std::uint64_t>> merged;
    for (const auto& [c, bit] : positions_) {
        if (!merged.empty() && merged.back().first == c) {
            merged.back().second |= bit;
        } else {
            merged.emplace_back(c, bit);
        }
    }
    positions_ = std::move(merged);
}

std::uint64_t NameDistance::positions(char32_t c) const {
    const auto found = std::lower_bound(positions_.begin(), positions_.end(), c,
                                        [](const auto& entry, char32_t wanted) { return entry.first < wanted; });
    return found != positions_.end() && found->first == c ? found->second : 0;
}

std::size_t NameDistance::to(std::string_view other) const {
    if (length_ == 0) return characterCount(other);
    const std::uint64_t last = std::uint64_t{1} << (length_ - 1);
    std::uint64_t plusVertical = ~std::uint64_t{0};  // D[i][j] - D[i-1][j] is +1
    std::uint64_t minusVertical = 0;                 // it is -1
    std::size_t distance = length_;
    for (std::size_t i = 0; i < other.size();) {
        const std::uint64_t equal = positions(folded(nextCodePoint(other, i)));
        const std::uint64_t crossVertical = equal | minusVertical;
        const std::uint64_t crossHorizontal = (((equal & plusVertical) + plusVertical) ^ plusVertical) | equal;
        std::uint64_t plusHorizontal = minusVertical | ~(crossHorizontal | plusVertical);
        std::uint64_t minusHorizontal = plusVertical & crossHorizontal;
        if (plusHorizontal & last) {
            ++distance;
        } else if (minusHorizontal & last) {
            --distance;
        }
        // The first row of the table grows by one per character.
        plusHorizontal = (plusHorizontal << 1) | 1;
        minusHorizontal <<= 1;
        plusVertical = minusHorizontal | ~(crossVertical | plusHorizontal);
        minusVertical = plusHorizontal & crossVertical;
    }
    return distance;
}

}  // namespace korvane
