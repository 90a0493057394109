#include "calc/DecimalText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace korvane {
namespace {

// The library's own conversions are the reference: the texts must be theirs
// character for character.
struct CharsText {
    char chars[400];
    std::size_t size;

    operator std::string_view() const { return {chars, size}; }
};

template <class T>
CharsText toChars(T value, std::chars_format format, int precision = -1) {
    CharsText text;
    char* const end = text.chars + sizeof text.chars;
    text.size = (precision < 0 ? std::to_chars(text.chars, end, value, format)
                               : std::to_chars(text.chars, end, value, format, precision))
                    .ptr -
                text.chars;
    return text;
}

// Where from_chars finds the number beyond a double or below its least
// subnormal, strtod has the value, as the checker used to take it.
double fromChars(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc::result_out_of_range ? std::strtod(text.c_str(), nullptr) : value;
}

// The shortest digits and the 15 significant digits of formatNumber.
void expectTheLibrarysDigits(double value) {
    ASSERT_EQ(shortestScientific(value).view(), std::string_view(toChars(value, std::chars_format::scientific)))
        << value;
    ASSERT_EQ(roundedScientific(value, 14).view(), std::string_view(toChars(value, std::chars_format::scientific, 14)))
        << value;
}

// Also formatNumber's 7 digits of a single, and the shortest digits read back.
void expectAsTheLibraryHasIt(double value) {
    expectTheLibrarysDigits(value);
    ASSERT_EQ(roundedScientific(value, 6).view(), std::string_view(toChars(value, std::chars_format::scientific, 6)))
        << value;
    const std::string shortest(shortestScientific(std::fabs(value)).view());
    ASSERT_EQ(std::bit_cast<std::uint64_t>(readDecimal(shortest)), std::bit_cast<std::uint64_t>(std::fabs(value)))
        << shortest;
}

// Ten million doubles from random bits, in four parts that ctest runs side
// by side: a second or two each in a Release build. The sanitized build
// takes fewer.
class RandomDoubles : public testing::TestWithParam<int> {};

TEST_P(RandomDoubles, GetTheLibrarysDigits) {
    std::mt19937_64 random(20261222 + GetParam());
    for (long k = 0; k < KORVANE_RANDOM_DOUBLE_COUNT / 4; ++k) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        if (k % 16 != 0) {
            expectTheLibrarysDigits(value);
            continue;
        }
        expectAsTheLibraryHasIt(value);
        const float single = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(single)) {
            ASSERT_EQ(shortestScientific(single).view(),
                      std::string_view(toChars(single, std::chars_format::scientific)))
                << single;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalText, RandomDoubles, testing::Range(0, 4));

// Random bits seldom give a value with few binary places, which is rounded
// in whole numbers: the values a calculation holds (singles, such as Ne, and
// doubles of a few bits), halfway cases at every digit and 9.99… that round
// up to the next power of ten.
TEST(DecimalText, ValuesOfFewBinaryPlacesAreRoundedAsTheLibraryRoundsThem) {
    std::mt19937_64 random(20270102);
    const auto expectEveryPrecision = [](double value) {
        for (int decimals = 0; decimals <= 16; ++decimals) {
            ASSERT_EQ(roundedScientific(value, decimals).view(),
                      std::string_view(toChars(value, std::chars_format::scientific, decimals)))
                << value << " to " << decimals;
        }
    };
    for (int k = 0; k < 200000; ++k) {
        // A single of any magnitude a result takes, and a double of up to 53 bits a few places either side of 1.
        const int exponent = static_cast<int>(random() % 90) - 45;
        const float single = std::ldexp(static_cast<float>(random() % (1U << 24)), exponent);
        expectEveryPrecision(single);
        expectEveryPrecision(-single);
        const int bits = 1 + static_cast<int>(random() % 53);
        const double narrow = std::ldexp(static_cast<double>(random() >> (64 - bits)), exponent - bits);
        expectEveryPrecision(narrow);
        // Halfway at the last digit kept, and the 9s below a power of ten.
        const std::uint64_t digits = random() % 100000000;
        expectEveryPrecision(static_cast<double>(digits * 10 + 5));
        expectEveryPrecision(static_cast<double>(digits * 10 + 5) / 16);
        expectEveryPrecision(std::ldexp(1.0, exponent) - std::ldexp(1.0, exponent - 1 - bits));
    }
    for (double value : {12345665.0, 12345675.0, 0.5, 1.5, 2.5, 9999999.5, 99999995.0, 0.0625, 18446744073709549568.0,
                         1.8446744073709552e19, 9007199254740993.0, 7.450580596923828e-9}) {
        expectEveryPrecision(value);
    }
}

TEST(DecimalText, EdgeCasesGetTheLibrarysDigits) {
    constexpr double least = std::numeric_limits<double>::denorm_min();
    const double cases[] = {
        0.0,
        -0.0,
        least,
        3 * least,
        std::numeric_limits<double>::min(),
        std::nextafter(std::numeric_limits<double>::min(), 0.0),  // the largest subnormal
        2.5e-310,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        0.5,
        2.5,
        0.125,
        1234567890123455.0,  // halfway at 15 digits: to the even 6
        1234567890123445.0,  // and to the even 4
        9.5,
        999999999999999.5,
        0.1,
        1.0 / 3,
    };
    for (double value : cases) {
        expectAsTheLibraryHasIt(value);
        for (int decimals = 0; decimals <= 16; ++decimals) {
            EXPECT_EQ(roundedScientific(value, decimals).view(),
                      std::string_view(toChars(value, std::chars_format::scientific, decimals)))
                << value << " to " << decimals;
        }
        for (int decimals : {0, 1, 2, 3}) {
            EXPECT_EQ(fixedDecimals(value, decimals),
                      std::string_view(toChars(value, std::chars_format::fixed, decimals)))
                << value;
        }
    }
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const std::string text = "1e" + std::to_string(exponent);
        const double power = readDecimal(text);
        EXPECT_EQ(power, fromChars(text)) << text;
        expectAsTheLibraryHasIt(power);
        expectAsTheLibraryHasIt(std::nextafter(power, 0.0));
    }
    for (float single : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::max(), 0.1f, 16777217.0f, 1e-38f, 0.0f}) {
        EXPECT_EQ(shortestScientific(single).view(), std::string_view(toChars(single, std::chars_format::scientific)))
            << single;
    }
}

TEST(DecimalText, ReadsAsTheLibraryDoes) {
    const std::string texts[] = {
        "0",
        "5.",
        ".5",
        "2.4703282292062327e-324",  // just below half the least subnormal: zero
        "2.4703282292062328e-324",  // just above: the least subnormal
        "1e-400",
        "1.7976931348623157e308",
        "1.7976931348623158e308",  // rounds to the largest double
        "1.797693134862315807e308",
        "1e309",
        "0." + std::string(400, '1'),
        "9007199254740993",  // halfway between two doubles: to the even one
        "123456789012345678901234567890e-10",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(readDecimal(text)), std::bit_cast<std::uint64_t>(fromChars(text)))
            << text;
    }
    EXPECT_EQ(readDecimal("1e400"), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace korvane
