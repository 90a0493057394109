/*
 * Builds the report as one string of markup, kept well-formed for an XML reader by closed tags and
 * escaped text. The entry function writes the head, the title lines and the cover table, then
 * visits the report's blocks in order with one HtmlBlocks object that appends to the same string.
 * Marked text passes through appendMarked, which turns marks into tags and leaves the escaping to
 * appendHtmlText. The class names written here are those the style sheet selects on, so the two
 * change together.
 */
#include "report/FullReportHtml.h"

#include "calc/DecimalText.h"
#include "report/ChartSvg.h"
#include "report/FormulaBreaks.h"
#include "report/InlineMarkup.h"

#include <numeric>
#include <string_view>

namespace korvane {
namespace {

// The page as the Word form sets it: A4, 30 mm at the binding edge, 20 mm
// opposite, 25 mm top and bottom; SimSun where Windows has it.
constexpr std::string_view styleSheet = R"(
@page { size: A4; margin: 25mm 20mm 25mm 30mm; }
* { box-sizing: border-box; }
body { margin: 0; font: 12pt/1.5 SimSun, "Noto Serif CJK SC", "Source Han Serif SC", serif; color: #000; }
h1, h2 { font-family: SimHei, "Noto Sans CJK SC", "Source Han Sans SC", sans-serif; break-after: avoid; }
h1 { font-size: 18pt; text-align: center; margin: 12pt 0 6pt; }
.subtitle { font-size: 14pt; text-align: center; text-indent: 0; margin: 0 0 12pt; }
h2 { font-size: 14pt; margin: 12pt 0 6pt; }
p { margin: 0; text-align: justify; text-indent: 2em; }
p.plain { text-align: left; }
p.lead { break-after: avoid; }
.kept { white-space: nowrap; }
p.formula { text-indent: 0; text-align: left; display: flex; gap: 1em; padding-left: 2em; break-inside: avoid; }
p.formula .equation { flex: 1; padding-left: 2em; text-indent: -2em; }
p.formula .clause { white-space: nowrap; }
table { width: 100%; border-collapse: collapse; margin: 0 0 6pt; font-size: 10.5pt; }
table.compact { font-size: 9pt; }
table.kept { break-inside: avoid; }
th, td { border: 0.5pt solid #000; padding: 1pt 3pt; vertical-align: middle; }
th { font-weight: bold; text-align: center; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
thead { display: table-header-group; }
tr { break-inside: avoid; }
table.cover { margin-bottom: 12pt; font-size: 12pt; break-after: page; }
table.structure { width: 60%; margin: 6pt auto 0; font-size: 10.5pt; break-inside: avoid; }
table.structure td { border-bottom: none; }
table.structure td + td { text-align: right; }
table.structure tr:not(:last-child) td { border-bottom: 0.5pt solid #000; }
p.caption { text-indent: 0; text-align: center; font-size: 10.5pt; margin-bottom: 6pt; }
table.cover td:first-child { width: 23%; }
figure { margin: 6pt 0; text-align: center; break-inside: avoid; }
figure svg { max-width: 100%; height: auto; }
figcaption { font-size: 10.5pt; }
@media screen { body { max-width: 160mm; margin: 12mm auto; } }
)";

// Escapes for element content and double-quoted attributes. It works byte by byte: the bytes of a
// multi-byte UTF-8 character are all 0x80 or above, so none is taken for a markup character and
// they are copied unchanged.
void appendHtmlText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i).starts_with("\u200B")) {
            // The break a formula may take there, without a character a copy would carry.
            out += "<wbr/>";
            // The character is three bytes long in UTF-8: two are skipped here, the third by the
            // loop's own increment.
            i += std::string_view("\u200B").size() - 1;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // A line break as typed in a cover field stays one, in its paragraph or cell.
            out += "<br/>";
            // CR LF is one break, so "a\r\nb" gives a single br between a and b.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

// Script tags open and close within one run, while the kept span may cover several, so the tags
// nest properly. "~{E_{2} = 600 MPa}" yields three runs, E, a subscript 2 and the rest, all inside
// one span.
void appendMarked(std::string& out, std::string_view marked) {
    bool inKept = false;  // consecutive kept runs share one span, so nothing breaks between them
    for (const TextRun& run : textRuns(marked)) {
        if (run.unbroken != inKept) {
            out += run.unbroken ? "<span class=\"kept\">" : "</span>";
            inKept = run.unbroken;
        }
        const char* tag = run.script == Script::superscript ? "sup" : run.script == Script::subscript ? "sub" : nullptr;
        if (tag) out += std::string("<") + tag + ">";
        appendHtmlText(out, run.text);
        if (tag) out += std::string("</") + tag + ">";
    }
    if (inKept) out += "</span>";
}

// A CSS string's content: quotes and backslashes escaped, a line break as \A.
void appendCssString(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\r' || c == '\n') {
            // The space ends the hexadecimal escape and is not printed; without it a following
            // letter such as "b" would be read as a further digit.
            out += "\\A ";
        } else if (c == '<' || c == '&') {
            // Escaped, so that the style sheet reads the same to an XML reader
            // and no "</style" ends it.
            out += c == '<' ? "\\3C " : "\\26 ";
        } else {
            out += c;
        }
    }
}

// The footer as pageFooterText words it, with the print's page counters in
// place of the numbers.
std::string footerRule(const std::string& footerName) {
    constexpr int pageMark = 1234567;
    constexpr int pagesMark = 7654321;
    // The marks are stripped because the content of a CSS string cannot hold sup or sub elements.
    const std::string text = pageFooterText(plainText(footerName), pageMark, pagesMark);
    const std::string page = std::to_string(pageMark), pages = std::to_string(pagesMark);
    // Both numbers have to appear as plain digits, the page before the page count, since the
    // second search begins after the first hit. "第 1234567 页 共 7654321 页" leaves the pieces "第 ",
    // " 页 共 " and " 页", with a counter between each two.
    const std::size_t atPage = text.find(page);
    const std::size_t atPages = text.find(pages, atPage + page.size());
    std::string rule = "@page { @bottom-center { font: 9pt SimSun, \"Noto Serif CJK SC\", serif; content: \"";
    appendCssString(rule, text.substr(0, atPage));
    rule += "\" counter(page) \"";
    appendCssString(rule, text.substr(atPage + page.size(), atPages - atPage - page.size()));
    rule += "\" counter(pages) \"";
    appendCssString(rule, text.substr(atPages + pages.size()));
    rule += "\"; } }\n";
    return rule;
}

// One writer per kind of block: a kind the model gains fails to build until
// it is written here.
class HtmlBlocks {
public:
    explicit HtmlBlocks(std::string& out) : out_(out) {}

    void operator()(const SheetHeading& heading) {
        out_ += "<h2>";
        appendMarked(out_, heading.text);
        out_ += "</h2>\n";
    }

    void operator()(const SheetParagraph& paragraph) {
        // An unjustified paragraph kept with the next gets "plain lead"; a justified one that may
        // part from it gets no class attribute at all.
        std::string classes = paragraph.justified ? "" : "plain";
        if (paragraph.keepWithNext) classes += classes.empty() ? "lead" : " lead";
        out_ += classes.empty() ? "<p>" : "<p class=\"" + classes + "\">";
        appendMarked(out_, paragraph.text);
        out_ += "</p>\n";
    }

    // symbol = formula = the numbers put in = result unit, the clause at the right.
    void operator()(const SheetFormula& formula) {
        // Each side of an "=" breaks only where a hand calculation breaks it;
        // the line may also break before an "=", going on under the first.
        out_ += "<p class=\"formula\"><span class=\"equation\">";
        // The ~{...} mark keeps the symbol on one line, even where it has a subscript of its own.
        appendMarked(out_, "~{" + formula.symbol + "}");
        for (const std::string* part : {&formula.formula, &formula.substituted}) {
            // An empty part goes together with its equals sign, so no " = = " appears: with no
            // formula, the symbol is followed directly by the numbers.
            if (part->empty()) continue;
            // These spaces stay outside the kept spans, which is what lets the line break at the
            // equals sign.
            out_ += " = ";
            appendMarked(out_, formulaWithBreaks(*part));
        }
        out_ += " = ";
        // Result and unit share one mark, so a number is never parted from its unit; a result
        // without unit gets no trailing space.
        appendMarked(out_, "~{" + (formula.unit.empty() ? formula.result : formula.result + " " + formula.unit) + "}");
        out_ += "</span>";
        if (!formula.clause.empty()) {
            out_ += "<span class=\"clause\">";
            appendMarked(out_, formula.clause);
            out_ += "</span>";
        }
        out_ += "</p>\n";
    }

    void operator()(const SheetTable& table) {
        out_ += table.compact        ? "<table class=\"compact\">\n"
                : table.keepTogether ? "<table class=\"kept\">\n"
                                     : "<table>\n";
        // The 0.0 makes the sum a double; with a plain 0, accumulate would add in int and lose the
        // fractions.
        const double total = std::accumulate(table.columnWeights.begin(), table.columnWeights.end(), 0.0);
        // Guards the division below. Without weights there is no colgroup and the browser sizes
        // the columns itself. Weights 1, 2 and 1 give widths of 25, 50 and 25 percent.
        if (total > 0) {
            out_ += "<colgroup>";
            for (double weight : table.columnWeights) {
                out_ += "<col style=\"width:" + fixedDecimals(weight * 100 / total, 1) + "%\"/>";
            }
            out_ += "</colgroup>\n";
        }
        out_ += "<thead><tr>";
        for (const std::string& cell : table.header) {
            out_ += "<th>";
            appendMarked(out_, cell);
            out_ += "</th>";
        }
        out_ += "</tr></thead>\n<tbody>\n";
        // A table row's CSS height is a minimum, so a row with more text still grows. The header
        // row above takes no such height.
        const std::string rowStart = table.minRowHeightPt > 0
                                         ? "<tr style=\"height:" + fixedDecimals(table.minRowHeightPt, 0) + "pt\">"
                                         : "<tr>";
        for (const std::vector<std::string>& row : table.rows) {
            out_ += rowStart;
            for (std::size_t c = 0; c < row.size(); ++c) {
                // The flags may be fewer than the cells; a column without one is set as text.
                const bool number = c < table.numericColumns.size() && table.numericColumns[c];
                out_ += number ? "<td class=\"number\">" : "<td>";
                appendMarked(out_, row[c]);
                out_ += "</td>";
            }
            out_ += "</tr>\n";
        }
        out_ += "</tbody></table>\n";
    }

    // The chart's own SVG, at its printed size.
    void operator()(const SheetChart& chart) {
        out_ += "<figure>";
        const std::string svg = renderChartSvg(chart.model);
        // Whatever precedes the root element, such as an XML declaration, is dropped, as it may
        // not stand inside a body.
        const std::size_t start = svg.find("<svg");
        // Reopens the root tag with a style attribute put first; the rest of the chart follows
        // from just after "<svg", four characters on, with the root's other attributes. The root
        // must have no style attribute of its own, since XML allows each attribute once. The style
        // sheet sets the height to auto and shrinks a chart wider than the text.
        out_ += "<svg style=\"width:" + fixedDecimals(chart.widthPt, 1) + "pt\"";
        out_.append(svg, start + 4);
        out_ += "<figcaption>";
        appendMarked(out_, chart.caption);
        out_ += "</figcaption></figure>\n";
    }

    // The layers stacked, each row as tall as its layer, the subgrade open at its foot.
    void operator()(const SheetStructure& structure) {
        // One height per layer, in points. The RTF writer passes the same three figures times
        // twenty, for twips.
        const std::vector<double> heights = layerHeights(structure, 120, 22, 34);
        out_ += "<table class=\"structure\"><tbody>\n";
        for (std::size_t i = 0; i < structure.layers.size(); ++i) {
            const SheetLayer& layer = structure.layers[i];
            out_ += "<tr style=\"height:" + fixedDecimals(heights[i], 1) + "pt\"><td>";
            // An empty thickness marks the subgrade, which shows its name alone; "0.18" adds "h =
            // 0.18 m", kept on one line. The style sheet leaves the last row open whatever it
            // holds, so the subgrade has to be the last layer.
            appendMarked(out_,
                         layer.thickness.empty() ? layer.name : layer.name + "　~{h = " + layer.thickness + " m}");
            out_ += "</td><td>";
            appendMarked(out_, layer.modulus);
            out_ += "</td></tr>\n";
        }
        out_ += "</tbody></table>\n<p class=\"caption\">";
        appendMarked(out_, structure.caption);
        out_ += "</p>\n";
    }

private:
    // A reference, so the string has to outlive this object.
    std::string& out_;
};

}  // namespace

std::string formatFullReportHtml(const FullReport& report) {
    std::string out =
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"zh-CN\">\n<head>\n"
        "<meta charset=\"utf-8\"/>\n";
    // Blocks scripts and every load. Inline styles must stay allowed: the style element, the
    // column widths, the row heights and the chart's size all depend on them. A policy in a meta
    // element does not cover what precedes it, so it stands before the styles.
    out += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\"/>\n";
    out += "<title>";
    // A title element holds text only, so the marks are removed. Without a footer name the
    // report's title serves.
    appendHtmlText(out, plainText(report.footerName.empty() ? report.title : report.footerName));
    out += "</title>\n<style>";
    // Inserted unescaped, so the sheet must contain no "<" or "&", which an XML reader would take
    // for markup.
    out += styleSheet;
    // A second @page rule, which adds the footer to the size and margins set by the first.
    out += footerRule(report.footerName);
    out += "</style>\n</head>\n<body>\n<h1>";
    appendMarked(out, report.title);
    out += "</h1>\n<p class=\"subtitle\">";
    appendMarked(out, report.subtitle);
    out += "</p>\n<table class=\"cover\"><tbody>\n";
    for (const auto& [caption, value] : coverFields(report.cover)) {
        out += "<tr><td>";
        appendMarked(out, caption);
        out += "</td><td>";
        // Read as marked text: what a user typed must already have passed through literalText, or
        // its ^{ would become a superscript.
        appendMarked(out, value);
        out += "</td></tr>\n";
    }
    out += "</tbody></table>\n";
    HtmlBlocks blocks(out);
    // The cover table's break-after starts these on a new page.
    for (const SheetBlock& block : report.blocks) std::visit(blocks, block);
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace korvane
