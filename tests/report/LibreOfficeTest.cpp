// Opens the written report in a real word processor: LibreOffice, headless,
// with a profile of its own, converting the document to plain text and to
// flat ODF, whose XML tells the font size of every paragraph.
#include "calc/CalculateDesign.h"
#include "fixtures/RecordingMessageSink.h"
#include "input/DesignFields.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/WriteReport.h"
#include "support/LibreOfficeConversion.h"
#include "support/TestFiles.h"
#include "support/XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

using support::readFile;

constexpr const char* styleNamespace = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
constexpr const char* textNamespace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Texts as a data file may bring them: RTF's own syntax, a field, an object,
// a hex escape, and characters from every corner of Unicode.
DesignInput hostileInput() {
    DesignInput input = startupDesignInput();
    input.subgradeSoil = "C:\\路面\\{设计}\\par }{\\rtf1 \\b bold";
    input.longitudinalJoint = "{\\field{\\*\\fldinst HYPERLINK \"http://example.invalid\"}{\\fldrslt 点击}}";
    input.slabWidth = "{\\object\\objemb{\\*\\objdata 0102}}\\'41\\u65?\\uc0}";
    input.baseModulus = "😀 € ℃ Ⅱ区 νσγ é ½ ﬁ 「」 \\\\{{}}";
    return input;
}

std::vector<std::string> paragraphsOf(const DesignInput& input) {
    return buildReport(input, calculateDesign(startupDesignInput())).paragraphs();
}

class LibreOfficeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = std::make_unique<support::ScratchFolder>("korvane-lo");
        folder = scratch->path();
        for (const auto& [name, input] :
             {std::pair{"计算书", startupDesignInput()}, std::pair{"hostile", hostileInput()}}) {
            RtfDocumentWriter writer;
            RecordingMessageSink messages;
            writeReport(buildReport(input, calculateDesign(startupDesignInput())), writer, messages,
                        (folder / (std::string(name) + ".Doc")).string());
        }
        convert("txt:Text (encoded):UTF8");
        convert("fodt");
    }

    static void TearDownTestSuite() { scratch.reset(); }

    static void convert(const std::string& filter) {
        support::convertWithLibreOffice(folder, filter, {folder / "计算书.Doc", folder / "hostile.Doc"});
    }

    // The text export starts with a byte-order mark and ends every paragraph
    // in a line feed.
    static std::string asText(const std::vector<std::string>& paragraphs) {
        std::string text = "\xEF\xBB\xBF";
        for (const std::string& p : paragraphs) text += p + "\n";
        return text;
    }

    static inline std::unique_ptr<support::ScratchFolder> scratch;
    static inline fs::path folder;
};

TEST_F(LibreOfficeTest, ReadsTheReportAsExactlyItsParagraphs) {
    const std::string text = readFile(folder / "out" / "计算书.txt");
    ASSERT_FALSE(text.empty()) << readFile(folder / "soffice.log");
    EXPECT_EQ(text, asText(paragraphsOf(startupDesignInput())));
}

TEST_F(LibreOfficeTest, HostileTextsComeBackUnchanged) {
    EXPECT_EQ(readFile(folder / "out" / "hostile.txt"), asText(paragraphsOf(hostileInput())));
}

// The names of the automatic styles that set 14-point type on both the Latin
// and the Asian runs, with the Chinese face on the Asian ones.
std::set<std::string> fourteenPointStyles(const support::XmlDocument& odf) {
    std::set<std::string> names;
    for (xmlNodePtr style :
         odf.select("//office:automatic-styles/style:style[style:text-properties[@fo:font-size='14pt' "
                    "and @style:font-size-asian='14pt' and @style:font-name-asian='宋体']]")) {
        names.insert(support::XmlDocument::attribute(style, "name", styleNamespace));
    }
    return names;
}

TEST_F(LibreOfficeTest, EveryParagraphIs14PointWithAChineseFace) {
    const support::XmlDocument odf(readFile(folder / "out" / "计算书.fodt"),
                                   {{"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
                                    {"style", styleNamespace},
                                    {"text", textNamespace},
                                    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"}});
    const std::set<std::string> styles = fourteenPointStyles(odf);
    ASSERT_FALSE(styles.empty()) << "no 14-point style";
    const auto styled = [&](xmlNodePtr node) {
        return styles.contains(support::XmlDocument::attribute(node, "style-name", textNamespace));
    };

    const std::vector<xmlNodePtr> paragraphs = odf.select("/office:document/office:body/office:text//text:p");
    EXPECT_EQ(paragraphs.size(), 63u);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        SCOPED_TRACE("paragraph " + std::to_string(i + 1));
        if (styled(paragraphs[i])) continue;
        // Otherwise all of its text must sit in 14-point spans.
        const std::vector<xmlNodePtr> spans = odf.select(".//text:span", paragraphs[i]);
        EXPECT_FALSE(spans.empty()) << "empty paragraph outside 14 pt";
        for (xmlNodePtr span : spans) EXPECT_TRUE(styled(span)) << support::XmlDocument::text(span);
        EXPECT_TRUE(odf.select(".//text()[not(ancestor::text:span)]", paragraphs[i]).empty())
            << "text outside a 14-point span: " << support::XmlDocument::text(paragraphs[i]);
    }
}

// The report declares its paper: a word processor opens it on A4, not on its
// own default (US Letter for LibreOffice).
TEST_F(LibreOfficeTest, OpensOnA4Paper) {
    const support::XmlDocument odf(readFile(folder / "out" / "计算书.fodt"),
                                   {{"office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
                                    {"style", styleNamespace},
                                    {"fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"}});
    const std::vector<xmlNodePtr> pages = odf.select("//style:page-layout/style:page-layout-properties");
    ASSERT_FALSE(pages.empty());
    const char* fo = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
    for (xmlNodePtr page : pages) {
        EXPECT_EQ(support::XmlDocument::attribute(page, "page-width", fo), "8.2681in");    // 210 mm
        EXPECT_EQ(support::XmlDocument::attribute(page, "page-height", fo), "11.6929in");  // 297 mm
    }
}

}  // namespace
}  // namespace korvane
