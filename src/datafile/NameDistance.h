#pragma once

// The edit distance of one model name to many others, for an unknown model's
// message: characters, not bytes, count, and Latin letters compare without
// case, as engineers type model names either way.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

// The longest model name the library and a survey take, in characters; a
// name this long fits the distance's one machine word.
inline constexpr std::size_t vehicleNameLengthLimit = 64;

class NameDistance {
public:
    // `name` has at most vehicleNameLengthLimit characters.
    explicit NameDistance(std::string_view name);

    // Insertions, deletions and substitutions that turn the name into `other`.
    std::size_t to(std::string_view other) const;

private:
    std::uint64_t positions(char32_t c) const;

    std::size_t length_ = 0;
    std::vector<std::pair<char32_t, std::uint64_t>> positions_;  // by character, the name's positions of it
};

}  // namespace korvane
