#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"

#include "calc/CalculationError.h"
#include "fileio/FileReplacement.h"
#include "input/DesignFields.h"
#include "support/TestFiles.h"
#include "support/XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Three rows by hand: a failed run, an inadequate one, the thinnest adequate.
ThicknessDesign smallDesign() {
    ThicknessDesign design;
    design.rows.push_back(
        {"0.20", 0.20,
         CalculationError(CalculationError::Kind::divisionByZero, "checkCombinedStress", "除数为零, \"kt\"")});
    design.rows.push_back({"0.21", 0.21, ThicknessCheck{3.511f, 1.054f, 5.158f, 5.0f, false}});
    design.rows.push_back({"0.22", 0.22, ThicknessCheck{3.292f, 1.134f, 4.9f, 5.0f, true}});
    design.thinnestAdequate = 2;
    return design;
}

support::XmlDocument parsedSvg(const std::string& svg) {
    return support::XmlDocument(svg, {{"svg", "http://www.w3.org/2000/svg"}});
}

bool hasText(const support::XmlDocument& svg, const std::string& text) {
    for (const std::string& shown : svg.texts("//svg:text")) {
        if (shown == text) return true;
    }
    return false;
}

TEST(ThicknessTable, SpreadsheetRowsWithBomCrLfAndQuotedMessages) {
    EXPECT_EQ(formatThicknessTableCsv(smallDesign()),
              "\xEF\xBB\xBF"
              "板块厚度 h (m),荷载疲劳应力 σpr (MPa),温度疲劳应力 σtr (MPa),综合应力 γr(σpr+σtr) (MPa),"
              "弯拉强度标准值 fr (MPa),结论\r\n"
              "0.20,,,,,\"计算失败：除数为零, \"\"kt\"\"\"\r\n"
              "0.21,3.511,1.054,5.158,5,不满足\r\n"
              "0.22,3.292,1.134,4.9,5,满足\r\n");
}

// The exported chart of two fixed designs, byte for byte: a drawing an
// engineer has filed must come out the same from the same design.
TEST(ThicknessChart, WritesTheSameBytesForTheSameDesign) {
    const std::pair<const char*, ThicknessDesign> cases[] = {
        {"small.svg", smallDesign()}, {"startup.svg", designSlabThickness(startupDesignInput())}};
    for (const auto& [file, design] : cases) {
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
    for (const char* label : {"板块厚度 h (m)", "综合应力 γr(σpr+σtr) (MPa)", "最薄满足要求厚度 h = 0.22 m",
                              "fr = 5 MPa", "计算失败、未绘出的厚度（1 个）：0.20 m"}) {
        EXPECT_TRUE(hasText(svg, label)) << label;
    }
    // One curve through the two runs that went through; the failed one is left out.
    const auto curves = svg.select("//svg:polyline");
    ASSERT_EQ(curves.size(), 1u);
    std::istringstream points(support::XmlDocument::attribute(curves[0], "points"));
    std::vector<std::string> pairs;
    for (std::string pair; points >> pair;) pairs.push_back(pair);
    EXPECT_EQ(pairs.size(), 2u);
}

TEST(ThicknessChart, ACurveBreaksAtAFailedRunAndTicksAreRound) {
    ThicknessDesign design;
    for (int i = 0; i < 7; ++i) {
        const std::string h = "0." + std::to_string(16 + i);
        if (i == 3) {
            design.rows.push_back(
                {h, 0.16 + i * 0.01, CalculationError(CalculationError::Kind::overflow, "x", "溢出")});
        } else {
            design.rows.push_back({h, 0.16 + i * 0.01, ThicknessCheck{0, 0, 6.0f - 0.2f * i, 5.0f, false}});
        }
    }
    const support::XmlDocument svg = parsedSvg(renderThicknessChart(design, ""));
    EXPECT_EQ(svg.select("//svg:polyline").size(), 2u);
    EXPECT_TRUE(hasText(svg, "板块厚度 0.16 m 至 0.22 m 范围内没有满足要求的厚度"));
    for (const char* tick : {"0.16", "0.18", "0.22", "4.8", "6.0"}) EXPECT_TRUE(hasText(svg, tick)) << tick;
}

TEST(ThicknessChart, HostileThicknessTextsStayText) {
    ThicknessDesign design = smallDesign();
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
    support::writeFile(chart, std::string(100000, 'x'));  // longer than the new chart
    writeThicknessChart(chart.string(), smallDesign(), "");
    EXPECT_EQ(support::readFile(chart), renderThicknessChart(smallDesign(), ""));

    const fs::path blocked = dir / "blocked.csv";
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(writeThicknessTableCsv(blocked.string(), smallDesign()), FileSaveError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "no stray file";
}

}  // namespace
}  // namespace korvane
