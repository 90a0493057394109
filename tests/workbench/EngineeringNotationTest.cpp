/*
 * Checks how numbers are shortened for the screen, both from a text already in E notation and from
 * a double.
 */
#include "workbench/EngineeringNotation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace korvane {
namespace {

// On screen only: E notation becomes ×10ⁿ with four significant digits.
TEST(EngineeringNotationTest, WritesPowersOfTen) {
    // 9.99996 rounds to 10.00, so the carry must raise the exponent to 8. Texts without an E pass
    // unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"1.867264E+07", "1.867×10⁷"},
        {"9.99996E+07", "1.000×10⁸"},
        {"-2.5E+15", "-2.500×10¹⁵"},
        {"1.2346E-05", "1.235×10⁻⁵"},
        {"0.22", "0.22"},
        {"2100", "2100"},
    };
    for (const auto& [rendered, shown] : cases) EXPECT_EQ(engineeringNotation(rendered), shown) << rendered;
}

TEST(EngineeringNotationTest, SignificantDigits) {
    // 1234.56 fits four digits as 1235, while 123456 needs a power of ten. 2.5 gets no padding
    // zeros.
    const std::pair<double, std::string> cases[] = {
        {0.34689, "0.3469"}, {1234.56, "1235"}, {2.5, "2.5"}, {123456.0, "1.235×10⁵"}, {0.00012346, "0.0001235"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(significantDigits(value, 4), shown) << value;
}

}  // namespace
}  // namespace korvane
