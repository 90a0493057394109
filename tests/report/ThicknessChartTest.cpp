#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"

#include "calc/CalculationError.h"
#include "fileio/FileReplacement.h"
#include "input/DesignFields.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Three rows by hand: a failed run, an inadequate one, the thinnest adequate.
ThicknessDesign smallDesign() {
    ThicknessDesign design;
    design.rows.push_back({"0.20", 0.20, CalculationError(CalculationError::Kind::divisionByZero,
                                                          "checkCombinedStress", "除数为零, \"kt\"")});
    design.rows.push_back({"0.21", 0.21, ThicknessCheck{3.511f, 1.054f, 5.158f, 5.0f, false}});
    design.rows.push_back({"0.22", 0.22, ThicknessCheck{3.292f, 1.134f, 4.9f, 5.0f, true}});
    design.thinnestAdequate = 2;
    return design;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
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

TEST(ThicknessChart, DrawsTheCurveTheStrengthAndTheThinnestAdequate) {
    const std::string svg = renderThicknessChart(smallDesign());
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 880.00 620.00\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#ffffff\""), std::string::npos) << "white page for print";
    EXPECT_EQ(svg.find("<script"), std::string::npos);
    EXPECT_NE(svg.find("板块厚度 h (m)"), std::string::npos);
    EXPECT_NE(svg.find("综合应力 γr(σpr+σtr) (MPa)"), std::string::npos);
    EXPECT_NE(svg.find("最薄满足要求厚度 h = 0.22 m"), std::string::npos);
    EXPECT_NE(svg.find("fr = 5 MPa"), std::string::npos);
    EXPECT_NE(svg.find("计算失败、未绘出的厚度（1 个）：0.20 m"), std::string::npos);
    // One curve through the two runs that went through; the failed one is left out.
    EXPECT_EQ(occurrences(svg, "<polyline"), 1u);
    const std::size_t points = svg.find("points=\"");
    EXPECT_EQ(occurrences(svg.substr(points, svg.find('"', points + 8) - points), ","), 2u);
    std::istringstream lines(svg);
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    EXPECT_EQ(last, "</svg>");
}

TEST(ThicknessChart, ACurveBreaksAtAFailedRunAndTicksAreRound) {
    ThicknessDesign design;
    for (int i = 0; i < 7; ++i) {
        const std::string h = "0." + std::to_string(16 + i);
        if (i == 3) {
            design.rows.push_back({h, 0.16 + i * 0.01, CalculationError(CalculationError::Kind::overflow, "x", "溢出")});
        } else {
            design.rows.push_back({h, 0.16 + i * 0.01, ThicknessCheck{0, 0, 6.0f - 0.2f * i, 5.0f, false}});
        }
    }
    const std::string svg = renderThicknessChart(design);
    EXPECT_EQ(occurrences(svg, "<polyline"), 2u);
    EXPECT_NE(svg.find("范围内没有满足要求的厚度"), std::string::npos);
    for (const char* tick : {">0.16<", ">0.18<", ">0.22<", ">4.8<", ">6.0<"}) {
        EXPECT_NE(svg.find(tick), std::string::npos) << tick;
    }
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
    writeThicknessChart(chart.string(), smallDesign());
    EXPECT_EQ(support::readFile(chart), renderThicknessChart(smallDesign()));

    const fs::path blocked = dir / "blocked.csv";
    fs::create_directories(blocked / "inside");
    EXPECT_THROW(writeThicknessTableCsv(blocked.string(), smallDesign()), FileSaveError);
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2) << "no stray file";
}

}  // namespace
}  // namespace korvane
