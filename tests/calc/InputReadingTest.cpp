/*
 * Checks two texts that tell the user how an input was understood: the note on a single field, and
 * the error message after a failed calculation. The note depends on the field as well as the text,
 * since some fields take a leading number and others must be a whole number. The message is tested
 * on a real CalculationError, raised by running the design with an empty input.
 */
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/InputReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvane {
namespace {

// An empty optional means the text needs no note; an empty string would be a different outcome.
struct ReadingCase {
    DesignField field;
    std::string text;
    std::optional<std::string> note;
};

class ReadingNote : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingNote, SaysHowTheTextIsRead) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(readingNote(c.field, c.text), c.note) << c.text;
}

// The same kind of slip gets different notes by field: "2100x" counts as 2100 axle loads, but
// "0.22m" as slab thickness makes the calculation fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingNote,
    testing::Values(ReadingCase{DesignField::initialAxleLoads, "2100", std::nullopt},
                    ReadingCase{DesignField::initialAxleLoads, " 2 100 ", std::nullopt},
                    ReadingCase{DesignField::initialAxleLoads, "1e3", std::nullopt},
                    ReadingCase{DesignField::initialAxleLoads, "2100x", "按 2100 计算"},
                    ReadingCase{DesignField::baseModulus, "1,300", "按 1 计算（逗号不是小数点）"},
                    ReadingCase{DesignField::growthRate, "", "未填写，按 0 计算"},
                    ReadingCase{DesignField::growthRate, "  ", "未填写，按 0 计算"},
                    ReadingCase{DesignField::baseModulus, "１３００", "按 0 计算（全角字符不是数字，请用半角数字）"},
                    ReadingCase{DesignField::baseModulus, "13００", "按 13 计算（全角字符不是数字，请用半角数字）"},
                    // Read strictly by a stage: the calculation fails instead.
                    ReadingCase{DesignField::slabThickness, "0.22m", "不是一个数：验算将出错"},
                    ReadingCase{DesignField::slabThickness, "", "未填写：验算将出错"}));

// The window's message names the empty input; the checker's stays as it was.
TEST(CalculationErrorMessageTest, NamesTheBlankInputOnlyWhenAsked) {
    DesignInput input = startupDesignInput();
    input.growthRate = "";
    try {
        // The empty text reads as 0, and zero growth leads to 0/0 in the traffic formula.
        calculateDesign(input);
        FAIL() << "an empty growth rate should fail";
    } catch (const CalculationError& error) {
        const std::string plain = calculationErrorMessage(error, input);
        const std::string named = calculationErrorMessage(error, input, true);
        EXPECT_EQ(plain.find("其中未填写或为 0 的"), std::string::npos);
        EXPECT_NE(named.find("\r其中未填写或为 0 的：交通量平均增长\r"), std::string::npos) << named;
        // Together with the two searches above, the byte counts show that asking for names adds
        // that one line and nothing else.
        EXPECT_EQ(named.size() - plain.size(), std::string("其中未填写或为 0 的：交通量平均增长\r").size());
    }
}

}  // namespace
}  // namespace korvane
