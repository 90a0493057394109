#include "report/ChartScale.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessChartModel.h"

#include "calc/BxReadings.h"
#include "input/DesignFields.h"
#include "support/ChartShapes.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Calculated on the first call and kept for the whole run; it is handed out const because the
// tests share it.
const ThicknessDesign& startupDesign() {
    static const ThicknessDesign design = designSlabThickness(startupDesignInput());
    return design;
}

using support::shapesOf;

// Returns the first match in the order of the shapes, or null. The pointer leads into
// chart.shapes, so the chart must outlive it; a temporary chart would leave it dangling.
const ChartLabel* labelStarting(const ChartModel& chart, std::string_view start) {
    for (const ChartShape& shape : chart.shapes) {
        const ChartLabel* label = std::get_if<ChartLabel>(&shape);
        if (label && label->text.starts_with(start)) return label;
    }
    return nullptr;
}

// The vertical lines across the whole plot: the marks.
std::vector<ChartLine> marks(const ChartModel& chart) {
    std::vector<ChartLine> found;
    for (const ChartLine& line : shapesOf<ChartLine>(chart)) {
        // Marks run from the foot up, so y1 − y2 is positive, as in 474 − 84 = 390. Vertical lines
        // in #e3e3e3 are left out, and so are those of 100 units or less.
        if (line.x1 == line.x2 && line.stroke.colour != "#e3e3e3" && line.y1 - line.y2 > 100) found.push_back(line);
    }
    return found;
}

TEST(ThicknessChartModel, TicksAreRoundAndSpanTheData) {
    const ChartModel chart = thicknessChartModel(startupDesign(), "");
    std::vector<std::string> across;
    for (const ChartTick& tick : chart.x.ticks) across.push_back(tick.label);
    EXPECT_EQ(across, (std::vector<std::string>{"0.16", "0.18", "0.20", "0.22", "0.24", "0.26", "0.28", "0.30", "0.32",
                                                "0.34", "0.36", "0.38", "0.40"}));
    EXPECT_EQ(chart.x.ticks.front().position, 96);
    EXPECT_EQ(chart.x.ticks.back().position, 850);
    // Stress up: the lowest tick at the foot, at or below every stress and fr.
    for (const ThicknessRow& row : startupDesign().rows) {
        EXPECT_LE(chart.y.low, row.check()->combinedStress);
        EXPECT_GE(chart.y.high, row.check()->combinedStress);
        EXPECT_LE(chart.y.low, row.check()->fr);
    }
    EXPECT_GT(chart.y.ticks.front().position, chart.y.ticks.back().position);
    EXPECT_EQ(chart.y.ticks.front().value, chart.y.low);
    EXPECT_EQ(chart.y.ticks.back().value, chart.y.high);
}

// The thinnest adequate thickness and the trial thickness each stand as a
// line at their thickness; a trial outside the range or not a number stands
// nowhere.
TEST(ThicknessChartModel, MarksTheThinnestAndTheTrialThickness) {
    const ThicknessDesign& design = startupDesign();
    ASSERT_TRUE(design.thinnestAdequate);
    const double thinnest = design.rows[*design.thinnestAdequate].thickness;
    // Maps a thickness linearly between the first and last tick: 0.22 lies a quarter of the way
    // from 0.16 to 0.40, so x = 96 + 0.25 × (850 − 96) = 284.5.
    const auto xOf = [](const ChartModel& chart, double h) {
        return chart.x.ticks.front().position + (h - chart.x.low) / (chart.x.high - chart.x.low) *
                                                    (chart.x.ticks.back().position - chart.x.ticks.front().position);
    };
    // The upper end 0.40 is still marked, 0.41 is not. Surrounding spaces are dropped, but a
    // decimal comma or an exponent keeps a text from counting as a number.
    const struct {
        const char* trial;
        double at;         // 0: not marked
        const char* text;  // its label
    } cases[] = {{"0.22", 0.22, "试算厚度 h = 0.22 m"},
                 {" 0.305 ", 0.305, "试算厚度 h = 0.305 m"},
                 {"0.40", 0.40, "试算厚度 h = 0.40 m"},
                 {"0.41", 0, ""},
                 {"0.1", 0, ""},
                 {"", 0, ""},
                 {"0,22", 0, ""},
                 {"abc", 0, ""},
                 {"2.2e-1", 0, ""}};
    for (const auto& c : cases) {
        const ChartModel chart = thicknessChartModel(design, c.trial);
        const std::vector<ChartLine> lines = marks(chart);
        const bool marked = c.at != 0;
        ASSERT_EQ(lines.size(), marked ? 2u : 1u) << c.trial;
        // The trial line comes before the thinnest one in the shapes, so back() is the thinnest
        // whether there are one or two lines.
        EXPECT_NEAR(lines.back().x1, xOf(chart, thinnest), 1e-9);
        const ChartLabel* label = labelStarting(chart, "试算厚度");
        EXPECT_EQ(label != nullptr, marked) << c.trial;
        if (!marked) continue;
        EXPECT_NEAR(lines.front().x1, xOf(chart, c.at), 1e-9) << c.trial;
        EXPECT_EQ(label->text, c.text);
    }
}

// On the window's narrow page the headings go and the legend wraps; nothing
// of the chart leaves the page.
TEST(ThicknessChartModel, FitsANarrowPage) {
    for (const ThicknessChartPage& page : {printedThicknessChart, ThicknessChartPage{440, 280, false}}) {
        const ChartModel chart = thicknessChartModel(startupDesign(), "0.22", page);
        EXPECT_EQ(labelStarting(chart, "水泥混凝土") != nullptr, page.printed);
        for (const ChartLine& line : shapesOf<ChartLine>(chart)) {
            for (double x : {line.x1, line.x2}) EXPECT_TRUE(x >= 0 && x <= page.width) << x;
            for (double y : {line.y1, line.y2}) EXPECT_TRUE(y >= 0 && y <= page.height) << y;
        }
        for (const ChartLabel& label : shapesOf<ChartLabel>(chart)) {
            EXPECT_TRUE(label.y > 0 && label.y < page.height) << label.text;
        }
        // The strength's legend entry would run past a narrow page: it opens a row.
        const ChartLabel* stress = labelStarting(chart, "综合应力 γ_{r}(σ_{pr}+σ_{tr})（");
        const ChartLabel* strength = labelStarting(chart, "弯拉强度标准值");
        ASSERT_TRUE(stress && strength);
        EXPECT_EQ(strength->y > stress->y, !page.printed);
        EXPECT_EQ(strength->x == stress->x, !page.printed);
    }
}

// No label covers another, nor a mark's line (trial, thinnest adequate,
// strength), nor a marker, on the printed page and the window's, for designs
// whose marks lie close together or coincide.
TEST(ThicknessChartModel, LabelsCoverNoLabelNorAMarksLine) {
    const DesignInput startup = startupDesignInput();
    DesignInput thick = startup;
    thick.slabThickness = "0.26";
    const struct {
        const char* name;
        ThicknessDesign design;
        const char* trial;
    } cases[] = {
        {"start-up, trial next to the thinnest", startupDesign(), "0.22"},
        {"trial is the thinnest", startupDesign(), "0.23"},
        {"Bx readings", designSlabThickness(startup, {}, BxReadings::parse("0.20:0.78,0.30:0.45")), "0.22"},
        {"trial at 0.26 in a short range", designSlabThickness(thick, ThicknessRange("0.20", "0.30", "0.01")), "0.26"},
        {"none adequate", designSlabThickness(startup, ThicknessRange("0.16", "0.21", "0.01")), "0.20"},
    };
    for (const auto& c : cases) {
        for (const ThicknessChartPage& page : {printedThicknessChart, ThicknessChartPage{440, 280, false}}) {
            SCOPED_TRACE(std::string(c.name) + (page.printed ? ", printed" : ", window"));
            const ChartModel chart = thicknessChartModel(c.design, c.trial, page);
            const std::vector<ChartLabel> labels = shapesOf<ChartLabel>(chart);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const ChartBox box = labelBox(labels[i], chart.page);
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(box.overlaps(labelBox(labels[j], chart.page)))
                        << labels[i].text << " | " << labels[j].text;
                }
                for (const ChartLine& line : shapesOf<ChartLine>(chart)) {
                    const bool mark = line.stroke.colour == "#7d3c98" || line.stroke.colour == "#1e8449" ||
                                      (line.stroke.colour == "#c0392b" && line.x2 - line.x1 > 100);
                    if (mark) {
                        EXPECT_FALSE(box.crosses(line.x1, line.y1, line.x2, line.y2)) << labels[i].text;
                    }
                }
                for (const ChartMarker& m : shapesOf<ChartMarker>(chart)) {
                    if (m.y > chart.y.ticks.front().position) continue;  // the legend's samples
                    EXPECT_FALSE(box.overlaps({m.x - m.radius, m.y - m.radius, m.x + m.radius, m.y + m.radius}))
                        << labels[i].text;
                }
            }
            EXPECT_EQ(labelStarting(chart, "最薄满足要求厚度") != nullptr, c.design.thinnestAdequate.has_value());
            // The strength's line lies inside the plot, clear of its frame.
            for (const ChartLine& line : shapesOf<ChartLine>(chart)) {
                if (line.stroke.colour != "#c0392b" || line.x2 - line.x1 < 100) continue;  // not the legend's sample
                EXPECT_LT(line.y1, chart.y.ticks.front().position - 1);
                EXPECT_GT(line.y1, chart.y.ticks.back().position + 1);
            }
        }
    }
}

// The trial mark is the only change the trial thickness makes to the file.
// A label is measured as painted: without its marks, its scripts at their size.
TEST(ThicknessChartModel, ALabelIsMeasuredWithoutItsMarks) {
    const ChartPage page{.fontSize = 10};
    const ChartBox marked = labelBox({.text = "f_{r} = 5 MPa", .anchor = TextAnchor::end}, page);
    EXPECT_DOUBLE_EQ(marked.right - marked.left, (0.6 + 0.6 * chartScriptScale + 0.6 * 8) * 10);
    EXPECT_DOUBLE_EQ(estimatedEms("综合 γ_{r}"), 2 + 0.6 + 0.6 + 0.6 * chartScriptScale);
    EXPECT_DOUBLE_EQ(estimatedEms("a\\_\\{b\\}"), 0.6 * 5);
}

TEST(ThicknessChartModel, TheTrialMarkIsTheOnlyChangeToTheFile) {
    std::string svg = renderThicknessChart(startupDesign(), "0.22");
    for (const char* mark : {"<line x1=\"284.50\" y1=\"474.00\" x2=\"284.50\" y2=\"92.00\" stroke=\"#7d3c98\"",
                             "<text x=\"278.50\" y=\"466.00\" text-anchor=\"end\" fill=\"#7d3c98\""}) {
        const std::size_t at = svg.find(mark);
        ASSERT_NE(at, std::string::npos) << mark;
        svg.erase(at, svg.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(svg, support::readFile(std::filesystem::path(KORVANE_CHARTS) / "startup.svg"));
}

// The Bx note over a printed plot stands clear of the frame and of every
// other label (the top tick label reaches above the frame), within the page,
// on a second line where one would not fit; its Bx carries its subscript.
TEST(ThicknessChartModel, TheBxNoteClearsThePlotAndStaysOnThePage) {
    const DesignInput input = startupDesignInput();
    const struct {
        const char* readings;
        ThicknessChartPage page;
        std::size_t lines;
    } cases[] = {
        {"", printedThicknessChart, 1},
        {"", {680, 540, true, true}, 1},
        {"0.22:0.71,0.26:0.80", {680, 540, true, true}, 1},
        // Extrapolated at the thinnest adequate thickness: the request for a
        // reading makes the note too long for one line of the report's page.
        {"0.16:0.70,0.18:0.65", {680, 540, true, true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.readings) + " on " + std::to_string(c.page.width));
        const ChartModel chart = thicknessChartModel(
            designSlabThickness(input, {}, *c.readings ? BxReadings::parse(c.readings) : BxReadings{}), "", c.page);
        const std::vector<ChartFrame> frames = shapesOf<ChartFrame>(chart);
        ASSERT_EQ(frames.size(), 1u);
        std::vector<ChartLabel> note, others;
        for (const ChartLabel& label : shapesOf<ChartLabel>(chart)) {
            const bool isNote = label.text.starts_with("B_{x} ") || label.text.starts_with("请按图");
            (isNote ? note : others).push_back(label);
        }
        ASSERT_EQ(note.size(), c.lines);
        for (const ChartLabel& line : note) {
            EXPECT_EQ(line.text.find("Bx"), std::string::npos) << line.text;
            const ChartBox box = labelBox(line, chart.page);
            EXPECT_LE(box.bottom + 6, frames[0].y) << line.text;
            EXPECT_GE(box.left, 0);
            EXPECT_LE(box.right, chart.page.width);
            for (const ChartLabel& other : others) {
                EXPECT_FALSE(box.overlaps(labelBox(other, chart.page))) << line.text << " / " << other.text;
            }
        }
    }
}

// The report's chart prints the combined stress as the sheet's text and
// table do, at three decimals; the window's and the exported chart as
// formatNumber renders it.
TEST(ThicknessChartModel, TheCombinedStressIsPrintedAsThePageAsks) {
    const BxChoice trialBx{"0.71", BxSource::trial, {}, {}};
    ThicknessCheck check;
    check.combinedStress = 4.9f;
    check.fr = 5;
    check.thicknessAdequate = true;
    ThicknessDesign design;
    design.rows.push_back({"0.21", 0.21, check, false, trialBx});
    design.rows.push_back({"0.22", 0.22, check, false, trialBx});
    design.thinnestAdequate = 0;
    for (const auto& [page, shown] : {std::pair{ThicknessChartPage{680, 540, true, true}, "4.900 MPa"},
                                      std::pair{printedThicknessChart, "4.9 MPa"}}) {
        const ChartModel chart = thicknessChartModel(design, "", page);
        const ChartLabel* summary = labelStarting(chart, "最薄的满足要求的板块厚度");
        const ChartLabel* mark = labelStarting(chart, "γ_{r}(σ_{pr}+σ_{tr}) = ");
        ASSERT_NE(summary, nullptr);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(summary->text.find("γ_{r}(σ_{pr}+σ_{tr}) = " + std::string(shown)) != std::string::npos)
            << summary->text;
        EXPECT_EQ(mark->text, "γ_{r}(σ_{pr}+σ_{tr}) = " + std::string(shown));
    }
}

// A rough step of exactly 1.5, 3 or 7 times a power of ten: the 2002 chart
// takes the coarser round step, the 2011 chart the finer, as each always has.
TEST(ChartScale, EachEditionKeepsItsSideOfAThreshold) {
    const struct {
        double low, high, ticks;
        double coarser, finer;
    } cases[] = {{0.10, 0.22, 8, 0.02, 0.01}, {0.05, 0.17, 8, 0.02, 0.01}, {0.16, 0.40, 12, 0.02, 0.02}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " to " + std::to_string(c.high));
        EXPECT_DOUBLE_EQ(ChartScale(c.low, c.high, c.ticks, StepAtThreshold::coarser).step, c.coarser);
        EXPECT_DOUBLE_EQ(ChartScale(c.low, c.high, c.ticks, StepAtThreshold::finer).step, c.finer);
    }
    const ChartScale scale(0.16, 0.40, 12, StepAtThreshold::coarser);
    const ChartAxis axis =
        scale.axis([&](double v) { return scale.at(v, 100, 200); }, [](double v) { return std::to_string(v); });
    ASSERT_EQ(axis.ticks.size(), 13u);
    EXPECT_EQ(axis.ticks.front().position, 100);
    EXPECT_EQ(axis.ticks.back().position, 200);
}

}  // namespace
}  // namespace korvane
