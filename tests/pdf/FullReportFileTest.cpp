#include "calc/CalculateDesign.h"
#include "calc/ResultFields.h"
#include "fixtures/FullReportCases.h"
#include "pdf/ChartPictures.h"
#include "pdf/FullReportFile.h"
#include "report/DocumentWriter.h"
#include "report/FormulaBreaks.h"
#include "report/FullReportContent.h"
#include "report/InlineMarkup.h"
#include "support/LibreOfficeConversion.h"
#include "support/TestFiles.h"
#include "support/XmlDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;

FullReportSource startupSource() { return support::designedFullReportSource(); }

// Runs a shell command and returns its standard output. The exit status is not passed on, so a
// tool that fails shows only as text missing from the result.
std::string output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
    return out;
}

class FullReportFile : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<support::ScratchFolder>("korvane-pdf");
        // The two calls differ only in the file name, whose extension decides the form written.
        writeFullReport((scratch->path() / "report.pdf").string(), buildFullReport(startupSource()));
        writeFullReport((scratch->path() / "report.doc").string(), buildFullReport(startupSource()));
    }
    static void TearDownTestSuite() { scratch.reset(); }
    static fs::path file(const char* name) { return scratch->path() / name; }
    // Static because SetUpTestSuite runs without a fixture object, and each test gets a fixture
    // object of its own that must see the same folder.
    static inline std::unique_ptr<support::ScratchFolder> scratch;
};

TEST_F(FullReportFile, PdfTextHoldsEveryValueOfTheCheck) {
    // The quotes keep the path one shell word, and the closing "-" sends the text to standard
    // output, where output() reads it.
    const std::string text = output("pdftotext -enc UTF-8 '" + file("report.pdf").string() + "' -");
    // pdftotext drops the blanks between Chinese characters.
    std::string unspaced = text;
    std::erase(unspaced, ' ');
    const DesignResult result = startupSource().result;
    for (const ResultFieldInfo& field : resultFields()) {
        if (std::string_view(field.name) == "thicknessAdequate") continue;  // stated by the conclusion
        const std::string value = renderResultField(result, field);
        EXPECT_NE(text.find(value), std::string::npos) << field.name << " = " << value;
    }
    for (const char* expected : {"JTG D40-2002", "某公路改建工程", "K12+300～K15+000", "5.001 MPa > f",
                                 "超出 0.001 MPa", "板块厚度 h (m)", "最薄的满足要求的板厚为 0.23 m。"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
    const std::string pages = output("pdfinfo '" + file("report.pdf").string() + "'");
    EXPECT_NE(pages.find("595.276 x 841.89 pts (A4)"), std::string::npos) << pages;
    const std::size_t at = pages.find("Pages:");
    ASSERT_NE(at, std::string::npos);
    // Skips the six characters of "Pages:"; stoi then passes over the blanks and stops after the
    // digits.
    const int count = std::stoi(pages.substr(at + 6));
    EXPECT_NE(unspaced.find("路段计算书"), std::string::npos) << "the footer's file name";
    // The first and the last footer must both state the total that pdfinfo counts: with 9 pages,
    // 第1页共9页 and 第9页共9页.
    EXPECT_NE(unspaced.find("第1页共" + std::to_string(count) + "页"), std::string::npos);
    EXPECT_NE(unspaced.find("第" + std::to_string(count) + "页共" + std::to_string(count) + "页"), std::string::npos);
    // Catches numbers left in E notation with a padded exponent, such as 1E+07.
    EXPECT_EQ(text.find("E+0"), std::string::npos);
}

TEST_F(FullReportFile, PdfEmbedsEveryFont) {
    std::istringstream fonts(output("pdffonts '" + file("report.pdf").string() + "'"));
    std::string line;
    std::getline(fonts, line);
    std::getline(fonts, line);  // the header and its rule
    int count = 0;
    while (std::getline(fonts, line)) {
        ++count;
        // In the table of pdffonts the columns for embedded and subset stand side by side, so this
        // matches a font that is both.
        EXPECT_NE(line.find(" yes yes "), std::string::npos) << "not embedded: " << line;
    }
    EXPECT_GE(count, 2) << "the Song body and the Hei headings";
}

// The type prints at the size the layout intends: pdftohtml at zoom 2 names
// each text's font size in half points.
TEST_F(FullReportFile, TypePrintsAtItsIntendedSize) {
    const std::string xml = output("pdftohtml -xml -i -zoom 2 -stdout '" + file("report.pdf").string() + "'");
    std::map<std::string, double> fontSizes;
    const std::regex fontspec(R"re(<fontspec id="(\d+)" size="(\d+)")re");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), fontspec); it != std::sregex_iterator(); ++it) {
        fontSizes[(*it)[1]] = std::stod((*it)[2]) / 2;
    }
    const auto sizeOf = [&](const std::string& text) {
        const std::regex line("<text [^>]*font=\"(\\d+)\">(<b>)?" + text);
        std::smatch match;
        return std::regex_search(xml, match, line) ? fontSizes[match[1]] : 0.0;
    };
    const struct {
        const char* text;
        double points;
    } cases[] = {{"水泥混凝土路面厚度计算书", 20},
                 {"普通混凝土路面", 14},
                 {"项目名称", 12},
                 {"一、设计依据", 14},
                 {"2. 计算程序", 12},
                 {"公路自然区划", 10.5},
                 {"符号", 10},
                 {"路段 计算书", 9}};
    for (const auto& c : cases) EXPECT_EQ(sizeOf(c.text), c.points) << c.text;
}

// The plain text of each ~{kept} group of a marked text.
void collectKeptGroups(std::string_view marked, std::vector<std::string>& groups) {
    for (std::size_t at = marked.find("~{"); at != std::string_view::npos; at = marked.find("~{", at + 2)) {
        if (at > 0 && marked[at - 1] == '\\') continue;
        int depth = 0;
        std::size_t end = at + 1;
        for (; end < marked.size(); ++end) {
            if (marked[end] == '\\') {
                ++end;
            } else if (marked[end] == '{') {
                ++depth;
            } else if (marked[end] == '}' && --depth == 0) {
                break;
            }
        }
        groups.push_back(plainText(marked.substr(at + 2, end - at - 2)));
    }
}

// What must stay on one line: the quantities of the text, each numeric
// cell, and each stretch of a formula between its break points.
std::vector<std::string> keptGroups(const FullReport& report) {
    std::vector<std::string> groups;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* p = std::get_if<SheetParagraph>(&block)) collectKeptGroups(p->text, groups);
        if (const auto* f = std::get_if<SheetFormula>(&block)) {
            for (const std::string& part : {f->formula, f->substituted, f->result}) {
                collectKeptGroups(formulaWithBreaks(part), groups);
            }
        }
        if (const auto* t = std::get_if<SheetTable>(&block)) {
            for (const auto& row : t->rows) {
                for (std::size_t c = 0; c < row.size(); ++c) {
                    if (t->numericColumns[c] && row[c].size() > 1) groups.push_back(plainText(row[c]));
                }
            }
        }
    }
    return groups;
}

// Without what a viewer's text may or may not keep of the spacing.
std::string unspaced(std::string text) {
    for (std::string_view blank : {" ", "\u00A0", "\u2060", "\u200B"}) {
        for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at)) {
            text.erase(at, blank.size());
        }
    }
    return text;
}

// Every kept group of the report is found whole on one line of the text.
void expectNoBreakInside(const FullReport& report, const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(unspaced(line));
    const std::vector<std::string> groups = keptGroups(report);
    EXPECT_GT(groups.size(), 100u);
    for (const std::string& group : groups) {
        const std::string whole = unspaced(group);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.find(whole) != std::string::npos; }))
            << "broken: " << group;
    }
}

FullReport reportWithReadings() {
    FullReportSource source = startupSource();
    source.design = designSlabThickness(source.input, {}, BxReadings::parse("0.20:0.78,0.30:0.45"));
    source.typedInput = source.input;
    source.input = designInputFor(source.input, source.design->rows[*source.design->thinnestAdequate]);
    source.result = calculateDesign(source.input);
    return buildFullReport(source);
}

// No number, quantity or stretch of a formula is broken across lines, in the
// PDF and in the Word form as LibreOffice sets it.
TEST_F(FullReportFile, NoLineBreaksInsideAQuantityOrANumber) {
    const FullReport report = reportWithReadings();
    writeFullReport(file("readings.pdf").string(), report);
    writeFullReport(file("readings.doc").string(), report);
    expectNoBreakInside(report, output("pdftotext -enc UTF-8 '" + file("readings.pdf").string() + "' -"));
    support::convertWithLibreOffice(scratch->path(), "pdf", {file("readings.doc")});
    expectNoBreakInside(report, output("pdftotext -enc UTF-8 '" + file("out/readings.pdf").string() + "' -"));
}

// The lines of each page of a PDF, without the footer and blank lines.
std::vector<std::vector<std::string>> pageLines(const std::string& path, const std::string& footerName) {
    const std::string info = output("pdfinfo '" + path + "'");
    const int pages = std::stoi(info.substr(info.find("Pages:") + 6));
    std::vector<std::vector<std::string>> all;
    for (int page = 1; page <= pages; ++page) {
        std::istringstream text(output("pdftotext -layout -enc UTF-8 -f " + std::to_string(page) + " -l " +
                                       std::to_string(page) + " '" + path + "' -"));
        std::vector<std::string>& lines = all.emplace_back();
        for (std::string line; std::getline(text, line);) {
            std::erase(line, '\f');
            line.erase(0, line.find_first_not_of(' '));
            const bool footer = line.find(footerName) != std::string::npos && line.find("共") != std::string::npos;
            if (!line.empty() && !footer) lines.push_back(line);
        }
    }
    return all;
}

// No page ends with a heading or a lead-in ("…计算："): each goes with what
// it introduces. No page holds only the footer, none starts inside a
// formula, with a line of its "= …", and the signatures stand on one page.
void expectNoPageEndsWithALeadIn(const std::string& path, const std::string& footerName) {
    const std::regex heading("^[一二三四五六七八九十]+、");
    const std::vector<std::vector<std::string>> pages = pageLines(path, footerName);
    EXPECT_GE(pages.size(), 5u);
    for (std::size_t page = 1; page <= pages.size(); ++page) {
        const std::vector<std::string>& lines = pages[page - 1];
        ASSERT_FALSE(lines.empty()) << "page " << page << " holds only the footer";
        EXPECT_FALSE(std::regex_search(lines.back(), heading)) << "page " << page << " ends with " << lines.back();
        EXPECT_FALSE(lines.back().ends_with("：")) << "page " << page << " ends with " << lines.back();
        EXPECT_FALSE(page > 1 && lines.front().starts_with("= "))
            << "page " << page << " starts with " << lines.front();
        const auto row = [&](std::string_view caption) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.starts_with(caption); });
        };
        // The cover names the checker and the reviewer too.
        EXPECT_TRUE(page == 1 || row("计算 ") == row("审核 ")) << "page " << page << " holds part of the signatures";
    }
}

// Each line of notes ahead of the sections moves every later break: the
// breaks fall in a dozen places.
TEST_F(FullReportFile, NoPageEndsWithAHeadingOrALeadIn) {
    for (std::size_t shift = 0; shift < 12; ++shift) {
        SCOPED_TRACE("shifted by " + std::to_string(shift) + " lines");
        FullReport report = reportWithReadings();
        report.blocks.insert(report.blocks.begin() + 1, shift, SheetBlock{SheetParagraph{"注。"}});
        const std::string path = file("pages.pdf").string();
        writeFullReport(path, report);
        expectNoPageEndsWithALeadIn(path, plainText(report.footerName));
    }
}

// The Word form as LibreOffice pages it, its breaks moved a line at a time.
TEST_F(FullReportFile, WordFormPagesKeepFormulasWholeAndEndOnText) {
    std::vector<fs::path> files;
    for (std::size_t shift = 0; shift < 12; ++shift) {
        FullReport report = reportWithReadings();
        report.blocks.insert(report.blocks.begin() + 1, shift, SheetBlock{SheetParagraph{"注。"}});
        files.push_back(file(("shifted" + std::to_string(shift) + ".doc").c_str()));
        writeFullReport(files.back().string(), report);
    }
    support::convertWithLibreOffice(scratch->path(), "pdf", files);
    for (const fs::path& written : files) {
        SCOPED_TRACE(written.filename().string());
        const fs::path converted = scratch->path() / "out" / written.filename().replace_extension(".pdf");
        expectNoPageEndsWithALeadIn(converted.string(), plainText(reportWithReadings().footerName));
    }
}

// The chart's legend sets fr's r as a subscript: smaller than the f and lower.
TEST_F(FullReportFile, ChartLabelsSetTheirSubscriptsAsSubscripts) {
    const std::string words = output("pdftotext -bbox '" + file("report.pdf").string() + "' -");
    const std::regex legend(
        "yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">f</word>\\s*<word [^>]*yMin=\"([\\d.]+)\" "
        "xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">r</word>");
    const std::size_t at = words.find(">弯拉强度标准值</word>");
    ASSERT_NE(at, std::string::npos);
    std::smatch m;
    const std::string after = words.substr(at, 400);
    ASSERT_TRUE(std::regex_search(after, m, legend)) << after;
    const double fTop = std::stod(m[1]), fBottom = std::stod(m[2]), rTop = std::stod(m[3]), rBottom = std::stod(m[4]);
    EXPECT_LT(rBottom - rTop, 0.8 * (fBottom - fTop));
    EXPECT_GT(rTop, fTop + 0.2 * (fBottom - fTop));
}

// LibreOffice reads the Word form with real tables and the chart's picture.
TEST_F(FullReportFile, WordFormOpensWithTablesAndThePicture) {
    support::convertWithLibreOffice(scratch->path(), "fodt", {file("report.doc")});
    const support::XmlDocument odf(support::readFile(file("out/report.fodt")),
                                   {{"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
                                    {"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
                                    {"draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"},
                                    {"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}});
    // Cover, inputs, structure and design table.
    EXPECT_GE(odf.select("//table:table").size(), 4u);
    std::string cells;
    for (const std::string& cell : odf.texts("//table:table-cell")) cells += cell + "|";
    EXPECT_NE(cells.find("某公路改建工程"), std::string::npos) << cells.substr(0, 300);
    EXPECT_EQ(odf.select("//draw:frame/draw:image[office:binary-data]").size(), 1u);
}

// The cover and the footer print what was typed: no mark makes a script,
// and a line break in a field starts a line in its cell.
TEST(FullReportPdf, CoverAndFooterPrintAsTyped) {
    const support::ScratchFolder scratch("korvane-pdf-cover");
    FullReportSource source = startupSource();
    source.design.reset();
    source.cover.project = "A^{2}B_{x}C";
    source.cover.section = "K1+000～K2+000\nK3+000～K4+000";
    source.footerName = "x^{y}.pdf";
    const std::string path = (scratch.path() / "cover.pdf").string();
    writeFullReport(path, buildFullReport(source));
    const std::string text = output("pdftotext -layout -enc UTF-8 '" + path + "' -");
    EXPECT_NE(text.find("A^{2}B_{x}C"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("x^{y}.pdf"), std::string::npos);
    const std::size_t first = text.find("K1+000～K2+000");
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = text.find("K3+000～K4+000");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(text.substr(first, second - first).find('\n'), std::string::npos) << "on lines of their own";
}

TEST(ChartPictures, PngAtItsPrintedSize) {
    const FullReport report = buildFullReport(startupSource());
    const std::vector<ChartPicture> pictures = chartPictures(report);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].png.starts_with("\x89PNG\r\n"));
    EXPECT_EQ(pictures[0].widthPx, 1063);  // 510 pt at 150 dpi
    // Wider than cairo draws: an error, not a blank picture.
    EXPECT_THROW(renderChartPicture(SheetChart{ChartModel{}, 1e6, 10, ""}), DocumentWriterError);
}

}  // namespace
}  // namespace korvane
