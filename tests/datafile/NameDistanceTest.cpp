// The bit-parallel distance against the distance table filled cell by cell.
#include "datafile/NameDistance.h"

#include "text/Utf8Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Works on code points, so a Chinese character counts as one whatever its byte length. Only a to z
// are folded; nextCodePoint moves i forward, which is why the loop has no step of its own.
std::vector<char32_t> foldedCharacters(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        out.push_back(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
    }
    return out;
}

std::size_t tableDistance(std::string_view a, std::string_view b) {
    const std::vector<char32_t> x = foldedCharacters(a), y = foldedCharacters(b);
    // d[i][j] is the fewest insertions, deletions and replacements that turn the first i
    // characters of x into the first j of y. For 解放CA1O8 and 解放CA10B two replacements remain, O to
    // 0 and 8 to B.
    std::vector<std::vector<std::size_t>> d(x.size() + 1, std::vector<std::size_t>(y.size() + 1));
    for (std::size_t i = 0; i <= x.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= y.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        for (std::size_t j = 1; j <= y.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
        }
    }
    return d[x.size()][y.size()];
}

TEST(NameDistance, AgreesWithTheFullTable) {
    const struct {
        const char* a;
        const char* b;
        std::size_t distance;
    } cases[] = {
        {"解放CA1O8", "解放CA10B", 2}, {"jn150", "黄河JN150", 2}, {"", "东风", 2}, {"东风", "", 2}, {"ABC", "abc", 0},
        {"\xff", "\xfe", 0},  // both malformed: one U+FFFD each
    };
    for (const auto& c : cases) EXPECT_EQ(NameDistance(c.a).to(c.b), c.distance) << c.a << " / " << c.b;

    // Few characters, so that matches are many; names of every length up to the cap.
    const std::vector<std::string> alphabet{"a", "B", "b", "车", "型", "-", "1"};
    // The fixed seed repeats the same names on each run, so a failure can be reproduced.
    std::mt19937 random(34);
    const auto name = [&](std::size_t length) {
        std::string out;
        for (std::size_t i = 0; i < length; ++i) out += alphabet[random() % alphabet.size()];
        return out;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string a = name(random() % (vehicleNameLengthLimit + 1));
        // Up to 79 characters, beyond the limit of 64: only the name given to the constructor is
        // capped, not the one it is compared with.
        const std::string b = name(random() % 80);
        ASSERT_EQ(NameDistance(a).to(b), tableDistance(a, b)) << a << " / " << b;
    }
    EXPECT_THROW(NameDistance(std::string(vehicleNameLengthLimit + 1, 'x')), std::invalid_argument);
}

}  // namespace
}  // namespace korvane
