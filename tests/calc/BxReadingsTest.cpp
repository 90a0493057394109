/*
 * Checks how Bx readings written as text are parsed, sorted and looked up by slab thickness, and
 * that the numbers handed to the calculation agree with the texts shown. Two tables drive most of
 * it: one of readings with the choice expected at a thickness, one of texts that must be refused
 * with a given message. A separate sweep holds PlainDecimal to the same rule, that a value and its
 * text are one double.
 */
#include "calc/BxReadings.h"

#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

namespace korvane {
namespace {

// Dereferences the parsed value without a check, so pass only texts that read as a plain decimal.
PlainDecimal thickness(const char* text) { return *readPlainDecimal(text).value; }

// The expected choice holds the text, its source, and the lower and upper readings used. An exact
// hit or a nearest reading names the same thickness twice.
struct ChoiceCase {
    const char* name;
    const char* readings;
    const char* h;
    BxChoice expected;
};

// Interpolated texts have three decimals. At 0.2175 the thickness is 0.175 of the way from 0.20 to
// 0.30, so Bx is 0.78 − 0.175 × 0.33 = 0.72225, given as 0.722. The two ties are 0.6155 and
// 0.6165: both go to 0.616, where rounding halves up would turn the second into 0.617.
const ChoiceCase choiceCases[] = {
    {"an exact hit takes the reading as written",
     "0.20:0.78,0.30:0.45",
     "0.30",
     {"0.45", BxSource::reading, "0.30", "0.30"}},
    {"0.2 and 0.20 are one thickness", "0.2:0.78,0.30:0.45", "0.20", {"0.78", BxSource::reading, "0.2", "0.2"}},
    {"half-way is the mean", "0.20:0.78,0.30:0.45", "0.25", {"0.615", BxSource::interpolated, "0.20", "0.30"}},
    {"three decimals, trailing zeros kept",
     "0.20:0.8,0.30:0.6",
     "0.25",
     {"0.700", BxSource::interpolated, "0.20", "0.30"}},
    {"a tie rounds to the even digit upward",
     "0.20:0.781,0.30:0.450",
     "0.25",
     {"0.616", BxSource::interpolated, "0.20", "0.30"}},
    {"a tie rounds to the even digit downward",
     "0.20:0.783,0.30:0.450",
     "0.25",
     {"0.616", BxSource::interpolated, "0.20", "0.30"}},
    {"a thickness off the readings' grid",
     "0.20:0.78,0.30:0.45",
     "0.2175",
     {"0.722", BxSource::interpolated, "0.20", "0.30"}},
    {"the readings around it, not the outer ones",
     "0.30:0.45,0.16:0.90,0.20:0.78",
     "0.18",
     {"0.840", BxSource::interpolated, "0.16", "0.20"}},
    {"below the first reading: the nearest",
     "0.20:0.78,0.30:0.45",
     "0.16",
     {"0.78", BxSource::nearest, "0.20", "0.20"}},
    {"above the last reading: the nearest", "0.20:0.78,0.30:0.45", "0.40", {"0.45", BxSource::nearest, "0.30", "0.30"}},
    {"one reading serves every thickness", "0.25:0.6", "0.22", {"0.6", BxSource::nearest, "0.25", "0.25"}},
};

TEST(BxReadings, EachThicknessTakesItsReadingTheInterpolationOrTheNearest) {
    for (const ChoiceCase& c : choiceCases) {
        // The fallback 0.71 must not show up in a result here, since each case has at least one
        // reading.
        const BxChoice got = BxReadings::parse(c.readings).at(thickness(c.h), "0.71");
        EXPECT_EQ(got.text, c.expected.text) << c.name;
        EXPECT_EQ(got.source, c.expected.source) << c.name;
        EXPECT_EQ(got.lowerReading, c.expected.lowerReading) << c.name;
        EXPECT_EQ(got.upperReading, c.expected.upperReading) << c.name;
        // Comparing bits is stricter than comparing doubles with a tolerance: at and valueAt must
        // agree exactly.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(BxReadings::parse(c.readings).valueAt(thickness(c.h), 0.71)),
                  std::bit_cast<std::uint64_t>(parseNumberPrefix(got.text)))
            << c.name << ": the number is the one its text reads as";
    }
    // The trailing letters show that the fallback text is passed through unparsed.
    const BxChoice none = BxReadings().at(thickness("0.25"), "0.71abc");
    EXPECT_EQ(none.text, "0.71abc") << "without readings the form's text, as typed";
    EXPECT_EQ(none.source, BxSource::trial);
    EXPECT_EQ(BxReadings().valueAt(thickness("0.25"), 0.71), 0.71);
}

// Thicknesses and interpolated Bx reach the calculation as numbers, which
// must be the very doubles their texts read as, to the last bit.
TEST(PlainDecimal, ValueIsTheDoubleItsTextReadsAs) {
    // The fixed seed gives the same sweep on each run, so a failure can be repeated.
    std::mt19937_64 random(20270102);
    const auto expectAsItsText = [](const PlainDecimal& d) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(d.value()), std::bit_cast<std::uint64_t>(parseNumberPrefix(d.text())))
            << d.text();
    };
    for (int k = 0; k < 100000; ++k) {
        const int decimals = static_cast<int>(random() % (PlainDecimal::maxDecimals + 1));
        // Whole numbers of every length up to 18 digits, beyond 2^53 too.
        const std::int64_t units = static_cast<std::int64_t>(random() % 1000000000000000000) >> (random() % 60);
        expectAsItsText({units, decimals});
        expectAsItsText({-units, decimals});
    }
    // 9007199254740993 is 2^53 + 1, which no double holds: turning the units into a double before
    // scaling by 10^9 would round twice and could miss the last bit.
    for (const PlainDecimal& d : {PlainDecimal{0, 3}, PlainDecimal{9007199254740993, 9}, PlainDecimal{615, 3},
                                  PlainDecimal{999999999999999999, 9}, PlainDecimal{1, 9}}) {
        expectAsItsText(d);
    }
}

struct RefusedCase {
    const char* name;
    const char* readings;
    const char* message;
};

// Each message is only a part of the full one. The last case shows that duplicates are found by
// value, not by spelling: 0.2 repeats 0.20.
const RefusedCase refusedCases[] = {
    {"nothing given", " ", "没有 Bx 读数：应写作 厚度:Bx[,厚度:Bx…]，如 0.20:0.78,0.30:0.45"},
    {"no colon", "0.20=0.78", "Bx 读数“0.20=0.78”应写作"},
    {"an empty entry", "0.20:0.78,", "Bx 读数“”应写作"},
    {"a thickness that is no number", "h:0.78", "Bx 读数的厚度“h”不是一个数"},
    {"a Bx with a unit", "0.20:0.78x", "厚度 0.20 m 的 Bx 读数“0.78x”不是一个数"},
    {"a Bx in E notation", "0.20:7.8e-1", "厚度 0.20 m 的 Bx 读数“7.8e-1”不是一个数"},
    {"a Bx above the plausible range", "0.20:1.2", "厚度 0.20 m 的 Bx 读数 1.2 不在常用范围 0.1～1 内"},
    {"a Bx of 0", "0.20:0", "厚度 0.20 m 的 Bx 读数 0 不在常用范围 0.1～1 内"},
    {"a thickness beyond the plausible range", "0.6:0.45", "Bx 读数的厚度 0.6 m 不在常用范围 0.12～0.5 m 内"},
    {"a negative thickness", "-0.2:0.45", "Bx 读数的厚度 -0.2 m 不在常用范围"},
    {"two readings for one thickness", "0.20:0.78,0.30:0.45,0.2:0.80",
     "厚度 0.2 m 有两个 Bx 读数（0.78 和 0.80），每个厚度只能有一个"},
};

TEST(BxReadings, RefusesWhatIsNotAReadingWithAClearMessage) {
    for (const RefusedCase& c : refusedCases) {
        try {
            BxReadings::parse(c.readings);
            // Reached only if parse did not throw.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const BxReadingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(BxReadings, BlanksAroundTheNumbersAreAllowedAndDropped) {
    const BxReadings readings = BxReadings::parse(" 0.30 : 0.45 , 0.20:0.78 ");
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings.texts().front().slabThickness, "0.20") << "thinnest first";
    EXPECT_EQ(readings.at(thickness("0.30"), "").text, "0.45");
    EXPECT_EQ(bxSourceName(BxSource::interpolated), "interpolated");
}

}  // namespace
}  // namespace korvane
