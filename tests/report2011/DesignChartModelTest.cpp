// The 2011 design chart as a model: both limit states' curves over the rows
// that computed, fr as a line, the thinnest and the trial thickness marked.
#include "report2011/DesignChartModel.h"
#include "support/ChartShapes.h"
#include "support/Jtg2011Examples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane::jtg2011 {
namespace {

using support::shapesOf;

bool hasLabel(const ChartModel& model, std::string_view text) {
    const auto labels = shapesOf<ChartLabel>(model);
    return std::any_of(labels.begin(), labels.end(), [&](const ChartLabel& l) { return l.text == text; });
}

TEST(Jtg2011DesignChart, CurvesMarksAndTheStrengthLine) {
    DesignInput input = support::exampleB1();
    input.slabThickness = "0.25";
    const ThicknessDesign design = designSlabThickness(input, ThicknessRange("0.18", "0.30", "0.01"));
    const ChartModel model = designChartModel(design);
    const auto curves = shapesOf<ChartPolyline>(model);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].points.size(), 13u);
    // Stress falls with thickness: the curve runs down the page's y upwards.
    EXPECT_GT(curves[0].points.front().y, model.y.ticks.back().position);
    EXPECT_GT(curves[0].points.back().y, curves[0].points.front().y);
    EXPECT_TRUE(hasLabel(model, "最薄满足厚度 0.22 m"));
    EXPECT_TRUE(hasLabel(model, "试算厚度 0.25 m"));
    EXPECT_TRUE(hasLabel(model, "满足两种极限状态的最薄板厚：0.22 m"));
}

TEST(Jtg2011DesignChart, FailedRowsAreLeftOutAndCounted) {
    DesignInput input = support::exampleB1();
    input.flexuralStrength.clear();
    const ChartModel model = designChartModel(designSlabThickness(input, ThicknessRange("0.20", "0.22", "0.01")));
    EXPECT_TRUE(shapesOf<ChartPolyline>(model).empty());
    EXPECT_TRUE(hasLabel(model, "3 个厚度计算失败，未画入曲线"));
    EXPECT_TRUE(hasLabel(model, "所验算的厚度中没有满足两种极限状态的板厚"));
}

// A box on screen gets the ticks it has room for, each label clear of the
// next; the printed page keeps its own eight-odd thickness ticks.
TEST(Jtg2011DesignChart, ABoxOnScreenHasTheTicksItHasRoomFor) {
    const ThicknessDesign design = designSlabThickness(support::exampleB1(), ThicknessRange("0.16", "0.40", "0.01"));
    const std::size_t printedTicks = designChartModel(design).x.ticks.size();
    for (const double width : {420.0, 640.0, 1200.0}) {
        const ChartModel model = designChartModel(design, {width, 360, false});
        const auto& ticks = model.x.ticks;
        ASSERT_GE(ticks.size(), 3u) << width;
        EXPECT_LE(ticks.size(), printedTicks) << width;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            // A label such as "0.16" is about four half-em digits of the 13-unit text.
            EXPECT_GT(ticks[i].position - ticks[i - 1].position, 4 * 0.55 * 13 + 8) << width << " tick " << i;
        }
    }
    EXPECT_LT(designChartModel(design, {420, 360, false}).x.ticks.size(), printedTicks);
}

}  // namespace
}  // namespace korvane::jtg2011
