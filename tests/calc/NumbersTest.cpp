/*
 * Pins down the number handling that the calculation stages rest on: text to double, double to a
 * rounded double, and number to text. Two parsers are set against each other, a lenient one that
 * takes the longest leading number and a strict one that throws CalculationError. Rounding sends
 * ties to the even neighbour, and rendering depends on the type passed in, so a float and a double
 * of equal value can print differently. Comparisons are exact, with no tolerance.
 */
#include "calc/CalculationError.h"
#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace korvane {
namespace {

// Shared by the lenient and the strict parser tests.
struct PrefixCase {
    const char* name;
    const char* text;
    double expected;
};

// Blanks, tabs and line feeds are skipped even between digits, so "1 300" is 1300, but a carriage
// return ends the number. An exponent counts only if digits follow it: "7e+" is 7. Text with no
// leading number gives 0 rather than an error, so a caller cannot tell "abc" from "0" by the
// value.
TEST(ParseNumberPrefix, ReadsTheLongestLeadingNumber) {
    const PrefixCase cases[] = {
        {"empty text reads as zero", "", 0},
        {"letters read as zero", "abc", 0},
        {"lone minus reads as zero", "-", 0},
        {"lone point reads as zero", ".", 0},
        {"blank inside the digits is ignored", "1 300", 1300},
        {"comma stops the number", "1,300", 1},
        {"unit suffix and leading blank", " 0.22m", 0.22},
        {"tabs and line feeds anywhere are ignored", "\t2\n1 0\t0", 2100},
        {"exponent in lower case", "5e-1", 0.5},
        {"exponent in upper case with sign", "2.5E+2x", 250},
        {"exponent without digits is not part of it", "7e", 7},
        {"exponent sign without digits", "7e+", 7},
        {"second point stops the number", "1.2.3", 1.2},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"plus sign", "+4", 4},
        {"negative number", "-5", -5},
        {"double sign reads as zero", "--5", 0},
        {"carriage return is not a blank", "1\r2", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseNumberPrefix(c.text), c.expected) << c.name;
    }
}

TEST(ParseNumberPrefix, ConvertsCorrectlyRoundedWhateverTheLength) {
    // Comparing the bits demands the very double the compiler makes from the literal, not merely a
    // near one.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(parseNumberPrefix("0.22")), std::bit_cast<std::uint64_t>(0.22));
    // With 400 digits, a parser that cuts its input to a fixed buffer or adds up digit by digit in
    // double could miss the nearest value.
    const std::string longDigits = "0." + std::string(400, '1');
    EXPECT_EQ(parseNumberPrefix(longDigits), 0.1111111111111111111111111);
    // Too large a number becomes infinity here, while the strict parser throws an overflow for the
    // same kind of text.
    EXPECT_EQ(parseNumberPrefix("1e999"), std::numeric_limits<double>::infinity());
}

TEST(ParseNumberStrict, AcceptsOnlyAWholeNumberBetweenBlanks) {
    // Blanks are allowed around the number, not within it.
    const PrefixCase accepted[] = {
        {"plain", "0.22", 0.22},      {"trailing blank", "0.22 ", 0.22},
        {"leading blanks", "  9", 9}, {"signed exponent", "-1.5e1", -15},
        {"trailing point", "7.", 7},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(parseNumberStrict(c.text, "op"), c.expected) << c.name;
    }
    // Several of these are readable to the lenient parser: "1 300" gives 1300 there and "1,300"
    // gives 1. Tabs and line feeds are refused even at the ends, where a blank would pass.
    const char* rejected[] = {"", "   ", "abc", "0.22m", "1 300", "1,300", "7e", "-", ".", "\t9", "9\n", "&H10"};
    for (const char* text : rejected) {
        try {
            parseNumberStrict(text, "deriveGradeParameters");
            // ADD_FAILURE does not leave the test, so the other texts are still tried.
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const CalculationError& e) {
            EXPECT_EQ(e.kind(), CalculationError::Kind::conversion) << text;
            // The operation name passed in comes back in the error, which is how a message can
            // tell which stage stopped.
            EXPECT_EQ(e.operation(), "deriveGradeParameters");
        }
    }
}

TEST(ParseNumberStrict, ANumberBeyondADoubleOverflows) {
    try {
        parseNumberStrict("1e400", "op");
        FAIL();
    } catch (const CalculationError& e) {
        // Distinct from a conversion error: the text is a well-formed number, merely too large.
        EXPECT_EQ(e.kind(), CalculationError::Kind::overflow);
    }
}

// The value is scaled, rounded and scaled back: 0.0625 · 1000 = 62.5 goes to the even 62, so
// 0.062, while 63.5 goes to 64, so 0.064. Negative values mirror the positive ones, and 2.51 is no
// tie and goes up to 3.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        int digits;
        double expected;
    } cases[] = {
        {2.5, 0, 2},        {3.5, 0, 4},      {-2.5, 0, -2},       {-3.5, 0, -4}, {0.0625, 3, 0.062},
        {0.0635, 3, 0.064}, {2.51, 0, 3},     {-2.51, 0, -3},      {2.49, 0, 2},  {165.48, 0, 165},
        {1012.7, 0, 1013},  {2.565, 2, 2.56}, {5.00138, 3, 5.001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    }
}

TEST(RoundHalfEven, JudgesTheTieOnTheDoubleProduct) {
    // 1.0005 is held below its decimal text, yet 1.0005 × 1000 rounds to the
    // tie 1000.5 in double: the tie goes to the even 1000.
    ASSERT_EQ(1.0005 * 1000, 1000.5);
    EXPECT_EQ(roundHalfEven(1.0005, 3), 1.0);
    // The decimal ties 1.015 and 4.0345 land off the tie once multiplied:
    // below it (down to 1.01, not the even 1.02) and above it (up to 4.035).
    ASSERT_LT(1.015 * 100, 101.5);
    EXPECT_EQ(roundHalfEven(1.015, 2), 1.01);
    ASSERT_GT(4.0345 * 1000, 4034.5);
    EXPECT_EQ(roundHalfEven(4.0345, 3), 4.035);
}

TEST(FormatNumber, RendersAtTheFieldsPrecision) {
    // Integers are written in full; -32768 is the lowest value of the type, whose negation does
    // not fit it.
    EXPECT_EQ(formatNumber(std::int16_t{20}), "20");
    EXPECT_EQ(formatNumber(std::int16_t{-32768}), "-32768");

    // Singles show at most seven significant digits and switch to E form from 1E+07 up and below
    // 0.0001. 9999999.5f has no exact single and is already 10000000 when passed in, hence 1E+07.
    // Negative zero prints without its sign.
    struct SingleCase {
        float value;
        const char* expected;
    } singles[] = {
        {0.087f, "0.087"},
        {2.5198431f, "2.519843"},
        {31000.0f, "31000"},
        {12345679.0f, "1.234568E+07"},
        {20000000.0f, "2E+07"},
        {9999999.0f, "9999999"},
        {9999999.5f, "1E+07"},
        {-0.5f, "-0.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {470693.84375f, "470693.8"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {3.0e38f, "3E+38"},
        {100.0f, "100"},
        {0.39f, "0.39"},
        {1.13f, "1.13"},
        // Reads back from 6 digits, yet its 7 correctly rounded digits differ.
        {0x1.04cf02p-10f, "0.0009949059"},
        {2.33913e-40f, "2.339131E-40"},
    };
    for (const auto& c : singles) {
        EXPECT_EQ(formatNumber(c.value), c.expected) << c.expected;
    }

    // Doubles show at most fifteen significant digits, which hides the residue of 0.1 + 0.2. E
    // form starts at 1E+15, so 999999999999999.4 still prints as a plain integer.
    struct DoubleCase {
        double value;
        const char* expected;
    } doubles[] = {
        {1083.0, "1083"},
        {2.57, "2.57"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.4, "999999999999999"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {-0.057, "-0.057"},
        {0.057, "0.057"},
        {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(formatNumber(c.value), c.expected) << c.expected;
    }
}

}  // namespace
}  // namespace korvane
