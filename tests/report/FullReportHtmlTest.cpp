/*
 * Builds the full report from a designed fixture source, formats it as HTML and parses that as
 * XML, so that XPath queries can check the page. The first test walks the model's blocks in order
 * and looks up the matching text or element for each. The second puts tags, a line break and a
 * closing quote into user fields and expects them back as plain text.
 */
#include "report/FullReportHtml.h"

#include "fixtures/FullReportCases.h"
#include "report/FullReportContent.h"
#include "report/InlineMarkup.h"
#include "support/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace korvane {
namespace {

using support::XmlDocument;

// XPath 1.0 has no default namespace: an unprefixed name would match none of the XHTML or SVG
// elements, so every query here needs h: or s:.
const std::vector<std::pair<std::string, std::string>> namespaces{{"h", "http://www.w3.org/1999/xhtml"},
                                                                  {"s", "http://www.w3.org/2000/svg"}};

// Every text of the model is in the document, as a reader sees it: headings,
// paragraphs, each formula with its numbers, every cell and the chart.
TEST(FullReportHtml, HoldsEveryBlockOfTheModel) {
    const FullReport report = buildFullReport(support::designedFullReportSource());
    const std::string html = formatFullReportHtml(report);
    const XmlDocument doc(html, namespaces);
    // Only the body's text is searched, so a title or style sheet in the head cannot satisfy a
    // lookup.
    const std::string body = XmlDocument::text(doc.select("//h:body")[0]);
    // Both counters also serve as indexes: the nth table or chart block must be the nth such
    // element in document order.
    std::size_t tables = 0, charts = 0;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* h = std::get_if<SheetHeading>(&block)) {
            EXPECT_NE(body.find(plainText(h->text)), std::string::npos) << h->text;
        } else if (const auto* p = std::get_if<SheetParagraph>(&block)) {
            EXPECT_NE(body.find(plainText(p->text)), std::string::npos) << p->text;
        } else if (const auto* f = std::get_if<SheetFormula>(&block)) {
            // Rebuilds the line as printed, skipping empty parts: symbol A, formula b, nothing
            // substituted and result 6 give "A = b = 6".
            std::string line = plainText(f->symbol);
            for (const std::string* part : {&f->formula, &f->substituted, &f->result}) {
                if (!part->empty()) line += " = " + plainText(*part);
            }
            EXPECT_NE(body.find(line), std::string::npos) << line;
        } else if (const auto* t = std::get_if<SheetTable>(&block)) {
            // The cover and structure tables are left out so that the index counts SheetTable
            // blocks alone. A table without a class passes both not() tests.
            const xmlNodePtr table =
                doc.select("//h:body/h:table[not(@class='cover') and not(@class='structure')]")[tables++];
            std::vector<std::string> header;
            for (const std::string& cell : t->header) header.push_back(plainText(cell));
            EXPECT_EQ(doc.texts("h:thead/h:tr/h:th", table), header) << "a header the print repeats";
            const std::vector<xmlNodePtr> rows = doc.select("h:tbody/h:tr", table);
            // The loop indexes the model by the page's row number, so a differing count has to end
            // the test here.
            ASSERT_EQ(rows.size(), t->rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const std::vector<xmlNodePtr> cells = doc.select("h:td", rows[r]);
                ASSERT_EQ(cells.size(), t->rows[r].size());
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    EXPECT_EQ(XmlDocument::text(cells[c]), plainText(t->rows[r][c]));
                    // numericColumns may be shorter than the row. With two flags, the cell at c =
                    // 2 counts as not numeric and must not have the class.
                    EXPECT_EQ(XmlDocument::attribute(cells[c], "class") == "number",
                              c < t->numericColumns.size() && t->numericColumns[c]);
                }
            }
        } else if (const auto* structure = std::get_if<SheetStructure>(&block)) {
            // There is no counter here: the rows of all structure tables are gathered, which fits
            // a model with a single structure block.
            const std::vector<xmlNodePtr> layers = doc.select("//h:table[@class='structure']/h:tbody/h:tr");
            ASSERT_EQ(layers.size(), structure->layers.size());
            for (std::size_t i = 0; i < layers.size(); ++i) {
                EXPECT_NE(XmlDocument::text(layers[i]).find(plainText(structure->layers[i].name)), std::string::npos);
            }
        } else if (const auto* chart = std::get_if<SheetChart>(&block)) {
            const xmlNodePtr figure = doc.select("//h:figure")[charts++];
            ASSERT_EQ(doc.select("s:svg", figure).size(), 1u) << "the chart as vectors";
            EXPECT_EQ(doc.texts("h:figcaption", figure), std::vector{plainText(chart->caption)});
        }
    }
    // The loop checks nothing for a kind of block the model lacks, so the counts prove that tables
    // and the chart were really compared.
    EXPECT_GT(tables, 0u);
    EXPECT_EQ(body.find("\u200B"), std::string::npos) << "a formula's breaks are <wbr/>, not characters";
    EXPECT_EQ(charts, 1u);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("<?xml"), std::string::npos) << "the chart's prolog stays out of the document";
}

// What the user typed is text: no tag, no entity, no script mark becomes
// markup, a line break stays one, and the footer's CSS string stays closed.
TEST(FullReportHtml, UserTextStaysText) {
    FullReportSource source = support::designedFullReportSource();
    // The caret and braces are expected back literally: a project name is not read as inline
    // markup.
    source.cover.project = "<script>alert(1)</script> & A^{2}";
    // The CR LF pair must give one br, not two.
    source.cover.section = "K1\r\nK2";
    // The quote would end the CSS string, the brace its rule, and the closing tag the style
    // element.
    source.footerName = "a\"}</style><b>x 计算书";
    const FullReport report = buildFullReport(source);
    const std::string html = formatFullReportHtml(report);
    const XmlDocument doc(html, namespaces);
    EXPECT_EQ(doc.select("//h:script").size(), 0u);
    EXPECT_EQ(doc.texts("//h:table[@class='cover']/h:tbody/h:tr[1]/h:td[2]"),
              std::vector<std::string>{"<script>alert(1)</script> & A^{2}"});
    EXPECT_EQ(doc.select("//h:table[@class='cover']/h:tbody/h:tr[2]/h:td[2]/h:br").size(), 1u);
    EXPECT_EQ(doc.select("//h:b").size(), 0u);
    const std::vector<std::string> styles = doc.texts("//h:style");
    ASSERT_EQ(styles.size(), 1u);
    // In CSS the space after \3C ends the escape and is swallowed. Without it, "<b" would become
    // \3Cb and read as the single code point 3CB, since b is a hex digit.
    EXPECT_NE(styles[0].find(
                  R"(content: "a\"}\3C /style>\3C b>x 计算书    第 " counter(page) " 页 共 " counter(pages) " 页";)"),
              std::string::npos)
        << styles[0];
}

}  // namespace
}  // namespace korvane
