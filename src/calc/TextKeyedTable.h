#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korvane {

// The row whose key equals `text`, compared character for character; any text
// that matches none of the rows before it takes the last row.
template <class Row, std::size_t N>
const Row& rowForText(const std::array<Row, N>& table, std::string_view Row::*key, std::string_view text) {
    static_assert(N > 0);
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (table[i].*key == text) return table[i];
    }
    return table.back();
}

}  // namespace korvane
