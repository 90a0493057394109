/*
 * Checks the message a user gets when a calculation stops. A helper builds an error for a named
 * step and splits the message into lines, which the tests compare with the inputs that step reads.
 * A known step is named together with its inputs, and an unknown one leads to a general request to
 * check the data.
 */
#include "calc/CalculationErrorMessage.h"
#include "input/DesignFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// The kind and the reason stay fixed, so that the lines vary with the step and the input alone.
std::vector<std::string> messageLines(const std::string& operation, const DesignInput& input) {
    const CalculationError error(CalculationError::Kind::divisionByZero, operation, "除数为零");
    const std::string text = calculationErrorMessage(error, input);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Lines are separated by a single carriage return, not a line feed.
    for (std::size_t end; (end = text.find('\r', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    // The text after the last separator is a line too. A message ending in a separator would
    // therefore give an extra empty line and fail the size checks.
    lines.push_back(text.substr(start));
    return lines;
}

// The inputs can depend on the design: with steel fibre switched on, the load stress step also
// names the volume fraction, length and diameter of the fibres.
TEST(CalculationErrorMessage, NamesEveryInputTheStepReadsAndNoOther) {
    const struct {
        const char* operation;
        bool steelFibre;
        const char* inputs;  // empty: the step reads no input
    } cases[] = {
        {"deriveGradeParameters", false, "公路等级、路面宽度(m)"},
        {"analyseTraffic", false, "初期标准轴载、交通量平均增长"},
        {"selectConcreteProperties", false, ""},
        {"computeBaseEquivalentModulus", false, "路基回弹模量、基层回弹模量、垫层回弹模量、基层厚度(m)、垫层厚度(m)"},
        {"computeStiffnessRadius", false, "板块厚度(m)"},
        {"computeLoadFatigueStress", false, "板块厚度(m)、纵缝形式、基层材料性质、钢纤维混凝土计算"},
        {"computeLoadFatigueStress", true,
         "板块厚度(m)、纵缝形式、基层材料性质、钢纤维混凝土计算、钢纤维体积率、钢纤维长度、钢纤维直径"},
        {"computeTemperatureFatigueStress", false, "公路自然区划、板块厚度(m)、温度应力系数"},
        {"checkCombinedStress", false, ""},
    };
    for (const auto& c : cases) {
        DesignInput input = startupDesignInput();
        input.steelFibre = c.steelFibre ? 1 : 0;
        const std::vector<std::string> lines = messageLines(c.operation, input);
        // A step with inputs has one line for them and one for the request; a step without has a
        // single line in place of both. The size is asserted because the indexes below rely on it.
        ASSERT_EQ(lines.size(), *c.inputs ? 5u : 4u) << c.operation;
        EXPECT_TRUE(lines[2].starts_with("出错步骤：") && lines[2].size() > std::string("出错步骤：").size())
            << c.operation;
        if (*c.inputs) {
            EXPECT_EQ(lines[3], "该步骤读取的输入：" + std::string(c.inputs)) << c.operation;
            EXPECT_EQ(lines[4], "请检查这些输入后重新计算。") << c.operation;
        } else {
            EXPECT_EQ(lines[3], "该步骤只使用前面步骤的结果，请检查输入数据后重新计算。") << c.operation;
        }
        // Joined with line feeds, so that a caption cannot match across the end of one line and
        // the start of the next.
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        for (const FieldInfo& field : designFields()) {
            const std::string caption(captionWithoutColon(field.caption));
            // A caption missing from the expected list must not occur anywhere in the message,
            // which catches a step that names too many inputs.
            if (std::string(c.inputs).find(caption) == std::string::npos) {
                EXPECT_EQ(text.find(caption), std::string::npos) << c.operation << " names " << caption;
            }
        }
    }
}

// For a name that is no known step the message drops the step line and keeps the reason, leaving
// three lines.
TEST(CalculationErrorMessage, AnUnknownStepAsksForTheInputsAtLarge) {
    const std::vector<std::string> lines = messageLines("designSlabThickness", startupDesignInput());
    EXPECT_EQ(lines, (std::vector<std::string>{"计算未能完成，没有生成计算书。", "错误：除数为零",
                                               "请检查输入数据后重新计算。"}));
}

}  // namespace
}  // namespace korvane
