/*
 * Checks what an engineer takes away from a thickness design: the CSV table, the SVG chart and the
 * files they are saved to. Designs are mostly built by hand, so that failed runs, borrowed Bx
 * values and extreme ranges can be placed exactly; rendering them needs no calculation. The SVG is
 * parsed and queried by XPath for content and layout, and compared byte for byte with stored
 * charts where the exact output matters.
 */
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"

#include "calc/CalculationError.h"
#include "fileio/FileReplacement.h"
#include "input/DesignFields.h"
#include "support/TestFiles.h"
#include "support/XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// The combined stress and the verdict are taken as given, not worked out from the two partial
// stresses. That is why 5.158 and 4.9 can both stand beside 3.292 and 1.134.
ThicknessCheck checked(float combinedStress, bool adequate, std::optional<double> lOverR = 7.39) {
    return {3.292f, 1.134f, combinedStress, 5.0f, adequate, 0.677f, lOverR};
}

// Three rows by hand, all with the trial Bx: a failed run, an inadequate one,
// the thinnest adequate at the trial thickness.
ThicknessDesign smallDesign() {
    const BxChoice trialBx{"0.71", BxSource::trial, {}, {}};
    ThicknessDesign design;
    // The message holds a comma and double quotes on purpose: they force the CSV to quote the
    // field and double the inner quotes.
    design.rows.push_back(
        {"0.20", 0.20,
         CalculationError(CalculationError::Kind::divisionByZero, "checkCombinedStress", "除数为零, \"kt\""), false,
         trialBx});
    // Without a ratio L/r the table leaves that cell empty, while the rest of the row is still
    // printed.
    design.rows.push_back({"0.21", 0.21, checked(5.158f, false, std::nullopt), false, trialBx});
    // The last flag marks the trial thickness. The Bx of 0.71 belongs to this row itself, so its
    // verdict carries no note about a borrowed value, unlike the two rows above.
    design.rows.push_back({"0.22", 0.22, checked(4.9f, true), false, trialBx, true});
    // An index into rows, counted from 0, not a thickness.
    design.thinnestAdequate = 2;
    return design;
}

// XPath matches an unprefixed name only outside any namespace, so queries have to say svg:text
// rather than text.
support::XmlDocument parsedSvg(const std::string& svg) {
    return support::XmlDocument(svg, {{"svg", "http://www.w3.org/2000/svg"}});
}

// Compares the whole text of an element, subscripts included: "fr = 5 MPa" is found although its r
// sits in a tspan of its own.
bool hasText(const support::XmlDocument& svg, const std::string& text) {
    for (const std::string& shown : svg.texts("//svg:text")) {
        if (shown == text) return true;
    }
    return false;
}

TEST(ThicknessTable, SpreadsheetRowsWithBomCrLfQuotedMessagesAndBxMarks) {
    // A failed run keeps its thickness and Bx but leaves the other figures empty, so every row has
    // the same eight columns. The full-width comma in the verdicts is not a separator and needs no
    // quotes.
    EXPECT_EQ(formatThicknessTableCsv(smallDesign()),
              "\xEF\xBB\xBF"
              "板块厚度 h (m),板长与相对刚度半径之比 L/r,温度应力系数 Bx,荷载疲劳应力 σpr (MPa),"
              "温度疲劳应力 σtr (MPa),综合应力 γr(σpr+σtr) (MPa),弯拉强度标准值 fr (MPa),结论\r\n"
              "0.20,,0.71,,,,,\"计算失败：除数为零, \"\"kt\"\"，Bx 沿用试算厚度的值\"\r\n"
              "0.21,,0.71,3.292,1.134,5.158,5,不满足，Bx 沿用试算厚度的值\r\n"
              "0.22,7.39,0.71,3.292,1.134,4.9,5,满足\r\n");
}

// The exported chart of two fixed designs, byte for byte: a drawing an
// engineer has filed must come out the same from the same design.
TEST(ThicknessChart, WritesTheSameBytesForTheSameDesign) {
    const std::pair<const char*, ThicknessDesign> cases[] = {
        {"small.svg", smallDesign()}, {"startup.svg", designSlabThickness(startupDesignInput())}};
    for (const auto& [file, design] : cases) {
        // The empty trial text keeps the trial mark out of the drawing.
        EXPECT_EQ(renderThicknessChart(design, ""), support::readFile(fs::path(KORVANE_CHARTS) / file)) << file;
    }
}

TEST(ThicknessChart, DrawsTheCurveTheStrengthAndTheThinnestAdequate) {
    const std::string text = renderThicknessChart(smallDesign(), "");
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    const support::XmlDocument svg = parsedSvg(text);
    ASSERT_EQ(svg.select("/svg:svg").size(), 1u);
    EXPECT_EQ(support::XmlDocument::attribute(svg.root(), "viewBox"), "0 0 880.00 620.00");
    EXPECT_EQ(svg.texts("/svg:svg/svg:title"), std::vector<std::string>{"水泥混凝土路面板厚设计：综合应力与板块厚度"});
    const auto page = svg.select("/svg:svg/svg:rect[1]");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(support::XmlDocument::attribute(page[0], "fill"), "#ffffff") << "white page for print";
    EXPECT_TRUE(svg.select("//svg:script | //svg:foreignObject").empty());
    for (const char* label :
         {"板块厚度 h (m)", "综合应力 γr(σpr+σtr) (MPa)", "最薄满足要求厚度 h = 0.22 m", "fr = 5 MPa",
          "计算失败、未绘出的厚度（1 个）：0.20 m", "Bx 沿用试算厚度的值 0.71，未随板厚变化。"}) {
        EXPECT_TRUE(hasText(svg, label)) << label;
    }
    // The strength line's label sets r as a subscript, smaller than its text.
    const auto strength = svg.select("//svg:text[@fill='#c0392b']");
    // The label is found by its colour, so exactly one text may use it. Its subscript's 9.1 is 0.7
    // of the 13 that the tick label test below takes as the default size.
    ASSERT_EQ(strength.size(), 1u);
    const auto scripts = svg.select("svg:tspan", strength[0]);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(support::XmlDocument::text(scripts[0]), "r");
    EXPECT_EQ(support::XmlDocument::attribute(scripts[0], "baseline-shift"), "sub");
    EXPECT_EQ(support::XmlDocument::attribute(scripts[0], "font-size"), "9.1");
    // One curve through the two runs that went through; the failed one is left out.
    const auto curves = svg.select("//svg:polyline");
    ASSERT_EQ(curves.size(), 1u);
    // Points are separated by spaces, so each extraction yields one x,y pair: here those of 0.21
    // and 0.22.
    std::istringstream points(support::XmlDocument::attribute(curves[0], "points"));
    std::vector<std::string> pairs;
    for (std::string pair; points >> pair;) pairs.push_back(pair);
    EXPECT_EQ(pairs.size(), 2u);
}

TEST(ThicknessChart, ACurveBreaksAtAFailedRunAndTicksAreRound) {
    ThicknessDesign design;
    for (int i = 0; i < 7; ++i) {
        const std::string h = "0." + std::to_string(16 + i);
        // The failure at 0.19 splits the curve into 0.16 to 0.18 and 0.20 to 0.22, hence two
        // polylines. Stresses fall from 6.0 to 6.0 - 0.2 * 6 = 4.8, which are both expected as
        // tick labels.
        if (i == 3) {
            design.rows.push_back(
                {h, 0.16 + i * 0.01, CalculationError(CalculationError::Kind::overflow, "x", "溢出")});
        } else {
            design.rows.push_back({h, 0.16 + i * 0.01, checked(6.0f - 0.2f * i, false)});
        }
    }
    const support::XmlDocument svg = parsedSvg(renderThicknessChart(design, ""));
    EXPECT_EQ(svg.select("//svg:polyline").size(), 2u);
    EXPECT_TRUE(hasText(svg, "板块厚度 0.16 m 至 0.22 m 范围内没有满足要求的厚度"));
    for (const char* tick : {"0.16", "0.18", "0.22", "4.8", "6.0"}) EXPECT_TRUE(hasText(svg, tick)) << tick;
}

// The subtitle asks for a Bx of the thinnest adequate thickness itself
// whenever it has none, whatever the source it stands in for.
TEST(ThicknessChart, SubtitleStatesTheBxAssumptionAndAsksForAReading) {
    ThicknessDesign design = smallDesign();
    // Once the thinnest adequate row is no longer the trial thickness, its 0.71 is borrowed, and
    // the subtitle has to ask for a reading.
    design.rows[2].trialThickness = false;
    const std::string request = "请按图 B.2.2 查取该厚度的 Bx 后复核。";
    EXPECT_TRUE(
        hasText(parsedSvg(renderThicknessChart(design, "")), "Bx 沿用试算厚度的值 0.71，未随板厚变化。" + request));

    design.bxReadings = BxReadings::parse("0.25:0.6,0.30:0.5");
    // The rows are set by hand because storing readings in the design does not recompute them. All
    // three thicknesses lie below the first reading, 0.25, so each takes that reading's value.
    for (ThicknessRow& row : design.rows) row.bx = {"0.6", BxSource::nearest, "0.25", "0.25"};
    EXPECT_EQ(verdictText(design.rows[2]), "满足，Bx 外推，取 h = 0.25 m 的读数");
    EXPECT_TRUE(hasText(
        parsedSvg(renderThicknessChart(design, "")),
        "Bx 按 2 个读数（h = 0.25 m 至 0.30 m）随板厚线性插值，读数以外的厚度取最近的读数（外推）。" + request));

    // With a reading of its own the thinnest row no longer triggers the request, but the sentence
    // on extrapolation stays for the other two.
    design.rows[2].bx = {"0.6", BxSource::reading, "0.25", "0.25"};
    EXPECT_TRUE(hasText(parsedSvg(renderThicknessChart(design, "")),
                        "Bx 按 2 个读数（h = 0.25 m 至 0.30 m）随板厚线性插值，读数以外的厚度取最近的读数（外推）。"))
        << "rows 0.20 and 0.21 still lie outside the readings";
}

// A design over `count` thicknesses from `from` by `step`, written with
// `decimals`, with stresses about `stress` and a strength of `stress` too.
ThicknessDesign sweep(double from, double step, int count, float stress, int decimals = 2) {
    ThicknessDesign design;
    for (int i = 0; i < count; ++i) {
        // Computed from the index rather than by repeated adding, so rounding errors do not build
        // up over 10000 rows.
        const double h = from + i * step;
        char text[64];
        std::snprintf(text, sizeof text, "%.*f", decimals, h);
        design.rows.push_back(
            {text, h, ThicknessCheck{0, 0, stress * (1 + 0.01f * i), stress, false, 0, std::nullopt}});
    }
    return design;
}

// Tick labels by the widest a digit, sign, point or E is in the chart's fonts
// (0.6 em): a thickness label within the page and clear of the next, a
// stress label between the page's left edge and its tick.
TEST(ThicknessChart, TickLabelsStayOnThePageForAbsurdRanges) {
    // The second case ends at 1 + 9999 * 100000 = 999900001 m, just short of the round tick 1E+09
    // that closes the axis.
    const struct {
        const char* name;
        ThicknessDesign design;
        const char* label;  // one that must be there
    } cases[] = {
        {"the usual range", sweep(0.16, 0.01, 25, 4.5f), "0.16"},
        {"thicknesses up to a billion metres", sweep(1, 100000, 10000, 4.5f, 0), "1E+09"},
        {"stresses of 1e30", sweep(0.16, 0.01, 25, 1e30f), "1E+30"},
        {"stresses of a billionth", sweep(0.16, 0.01, 25, 1e-9f), "1E-09"},
        {"a step of a tenth of a micrometre", sweep(0.16, 0.0000001, 200, 4.5f, 7), "0.160000"},
    };
    constexpr double pageWidth = 880;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const support::XmlDocument svg = parsedSvg(renderThicknessChart(c.design, ""));
        EXPECT_TRUE(hasText(svg, c.label));
        double previousRight = -1;
        // Thickness labels share y = 494 and stress labels x = 87. These coordinates have to
        // follow the chart's layout, or the loop finds no labels to measure. The overlap check
        // also relies on thickness labels coming from left to right.
        for (xmlNodePtr node : svg.select("//svg:text[@y='494.00'] | //svg:text[@x='87.00']")) {
            const std::string size = support::XmlDocument::attribute(node, "font-size");
            // Tick labels are ASCII, so bytes equal characters: "1E+09" at size 13 is 0.6 * 13 * 5
            // = 39 wide.
            const double width = 0.6 * (size.empty() ? 13 : std::stod(size)) *
                                 static_cast<double>(support::XmlDocument::text(node).size());
            const double x = std::stod(support::XmlDocument::attribute(node, "x"));
            // An end-anchored label stretches left from x, so only the page's left edge matters;
            // the others are centred and reach half their width to each side.
            if (support::XmlDocument::attribute(node, "text-anchor") == "end") {
                EXPECT_GE(x - width, 0) << support::XmlDocument::text(node);
                continue;
            }
            EXPECT_GE(x - width / 2, previousRight) << support::XmlDocument::text(node);
            EXPECT_LE(x + width / 2, pageWidth) << support::XmlDocument::text(node);
            previousRight = x + width / 2;
        }
    }
}

TEST(ThicknessChart, HostileThicknessTextsStayText) {
    ThicknessDesign design = smallDesign();
    // Row 0 is the failed run, whose thickness text is copied into the note on thicknesses not
    // drawn. Parsing decodes the entities, so the original characters must come back as text.
    design.rows[0].slabThickness = "<script>&\"'";
    const support::XmlDocument svg = parsedSvg(renderThicknessChart(design, ""));
    EXPECT_TRUE(svg.select("//svg:script").empty());
    EXPECT_TRUE(hasText(svg, "计算失败、未绘出的厚度（1 个）：<script>&\"' m"));
}

TEST(ThicknessChart, EscapesEveryMarkupCharacter) {
    std::string out;
    appendXmlText(out, "a&b<c>d\"e'f");
    EXPECT_EQ(out, "a&amp;b&lt;c&gt;d&quot;e&apos;f");
}

TEST(ThicknessChart, SavesReplaceTheOldFileWholeAndAFailedOneChangesNothing) {
    const support::ScratchFolder dir("korvane-chart");
    const fs::path chart = dir / "chart.svg";
    // Writing over the old content without cutting it off would leave a tail of x behind the new
    // chart.
    support::writeFile(chart, std::string(100000, 'x'));  // longer than the new chart
    writeThicknessChart(chart.string(), smallDesign(), "");
    EXPECT_EQ(support::readFile(chart), renderThicknessChart(smallDesign(), ""));

    const fs::path blocked = dir / "blocked.csv";
    // A folder with something in it cannot be replaced by a file, so this save has to fail.
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(writeThicknessTableCsv(blocked.string(), smallDesign()), FileSaveError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The two entries are chart.svg and the blocked folder; a leftover temporary file would be a
    // third.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "no stray file";
}

}  // namespace
}  // namespace korvane
