#include "report/FullReportRtf.h"

#include "report/FormulaBreaks.h"
#include "report/InlineMarkup.h"
#include "report/RtfDocumentWriter.h"
#include "text/HexDigits.h"
#include "text/Utf8Text.h"

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// A4 in twips, and the margins of a bound engineering document: 30 mm at
// the binding edge, 20 mm opposite, 25 mm top and bottom.
constexpr int paperWidth = 11906;
constexpr int paperHeight = 16838;
constexpr int marginLeft = 1701;
constexpr int marginRight = 1134;
constexpr int marginTopBottom = 1417;
// 11906 - 1701 - 1134 = 9071 twips, the width that tables, right tabs and pictures fill.
constexpr int textWidth = paperWidth - marginLeft - marginRight;

class RtfOut {
public:
    std::string out;

    // Copies its argument unchanged, so it is meant for RTF code; the report's words go through
    // text(), which converts them.
    void raw(std::string_view text) { out += text; }
    void number(long value) { out += std::to_string(value); }

    // Runs of marked text; \uc set inside a group ends with it, so each
    // group starts from the count in force outside.
    void text(std::string_view marked) {
        for (const TextRun& run : textRuns(marked)) {
            const std::string text = run.unbroken ? unbroken(run.text) : run.text;
            if (run.script == Script::normal) {
                lines(text, fallbackLength_);
                continue;
            }
            out += run.script == Script::superscript ? "{\\super " : "{\\sub ";
            int inner = fallbackLength_;
            lines(text, inner);
            out += '}';
        }
    }

    // A group's \uc ends with the group: what was in force before it.
    int fallbackLength() const { return fallbackLength_; }
    // Takes the count read from fallbackLength() before the group's first text and restores it, as
    // the closing brace does in the reader.
    void closeGroup(int fallbackLengthBefore) {
        out += '}';
        fallbackLength_ = fallbackLengthBefore;
    }

private:
    // A kept run has no break for Word or LibreOffice to take: a no-break
    // space for each blank, and a word joiner wherever a Chinese character,
    // a symbol or a "/" would let the line break beside it.
    static std::string unbroken(std::string_view text) {
        std::string out;
        char32_t previous = 0;
        std::size_t i = 0;
        while (i < text.size()) {
            const char32_t c = nextCodePoint(text, i);
            const bool joinable = previous != 0 && previous != ' ' && c != ' ';
            if (joinable && (previous >= 0x80 || c >= 0x80 || previous == '/')) appendUtf8(out, U'\u2060');
            appendUtf8(out, c == ' ' ? U'\u00A0' : c);
            previous = c;
        }
        return out;
    }

    // A line break (CR LF, CR or LF) as typed in a cover field stays one, in
    // the same paragraph and table cell.
    void lines(std::string_view text, int& fallbackLength) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r' && text[i] != '\n') continue;
            appendRtfText(out, text.substr(start, i - start), fallbackLength);
            out += "\\line ";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        appendRtfText(out, text.substr(start), fallbackLength);
    }

    int fallbackLength_ = 1;
};

// `formatting` comes after the defaults (12 pt, one and a half lines) so that it can override
// them. The final space ends the last control word and is not printed; without it, \fs28 before a
// text starting with 1 would read as \fs281.
void paragraphStart(RtfOut& rtf, std::string_view formatting) {
    rtf.raw("\\pard\\plain\\f0\\fs24\\sl360\\slmult1");
    rtf.raw(formatting);
    rtf.raw(" ");
}

// A row kept with the next stays on its page: the header with the first row,
// the last but one with the last.
void tableRow(RtfOut& rtf, const std::vector<std::string>& cells, const std::vector<int>& rightEdges,
              const std::vector<bool>& numeric, bool header, bool compact = false, bool keepWithNext = false,
              double minHeightPt = 0) {
    // No row breaks across a page.
    rtf.raw("\\trowd\\trgaph85\\trleft0\\trqc\\trkeep");
    if (header) rtf.raw("\\trhdr");
    if (minHeightPt > 0) {
        rtf.raw("\\trrh");
        rtf.number(static_cast<int>(minHeightPt * 20));
    }
    if (header || keepWithNext) rtf.raw("\\trkeepfollow");
    for (int edge : rightEdges) {
        rtf.raw(
            "\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
            "\\clbrdrr\\brdrs\\brdrw10\\cellx");
        rtf.number(edge);
    }
    rtf.raw("\n");
    for (std::size_t c = 0; c < cells.size(); ++c) {
        rtf.raw(compact ? "\\pard\\plain\\intbl\\f0\\fs18" : "\\pard\\plain\\intbl\\f0\\fs21");
        if (header || keepWithNext) rtf.raw("\\keepn");
        const bool number = !header && c < numeric.size() && numeric[c];
        rtf.raw(header ? "\\qc\\b " : number ? "\\qr " : "\\ql ");
        rtf.text(number ? "~{" + cells[c] + "}" : cells[c]);
        rtf.raw("\\cell\n");
    }
    rtf.raw("\\row\n");
}

// `closing`: the document's last block, whose paragraph ends the document.
void table(RtfOut& rtf, const SheetTable& t, bool closing) {
    const double total = std::accumulate(t.columnWeights.begin(), t.columnWeights.end(), 0.0);
    std::vector<int> edges;
    double at = 0;
    for (double weight : t.columnWeights) {
        at += weight;
        edges.push_back(static_cast<int>(textWidth * at / total));
    }
    tableRow(rtf, t.header, edges, t.numericColumns, true, t.compact);
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const bool keepWithNext = t.keepTogether ? r + 1 < t.rows.size() : r + 2 == t.rows.size();
        tableRow(rtf, t.rows[r], edges, t.numericColumns, false, t.compact, keepWithNext, t.minRowHeightPt);
    }
    // A table must be followed by a paragraph of its own. At the end of the
    // document it is as thin as a paragraph can be set: a table that fills
    // its page would otherwise leave it a page of its own, blank but for
    // the footer.
    paragraphStart(rtf, closing ? "\\sl-1\\slmult0\\fs2" : "\\sa60");
    rtf.raw("\\par\n");
}

// Word breaks the lines itself, so the width is estimated: a full-width
// character is one em, anything else half of one, a script 0.7 of that.
int estimatedTwips(std::string_view marked, int fontTwips) {
    // At 240 twips, h_{1} gives 0.55 + 0.55 * 0.7 = 0.935 em, or 224 twips.
    double ems = 0;
    for (const TextRun& run : textRuns(marked)) {
        double runEms = 0;
        std::size_t i = 0;
        while (i < run.text.size()) runEms += nextCodePoint(run.text, i) < 0x2E80 ? 0.55 : 1.0;
        ems += run.script == Script::normal ? runEms : runEms * 0.7;
    }
    return static_cast<int>(ems * fontTwips);
}

// One line when it fits; else each "= ..." on a line of its own under the
// first equals sign, as a hand calculation sets it. The lines are one
// paragraph kept whole (\keep), and so is a line the word processor wraps
// after all: LibreOffice lets a chain of \keepn paragraphs break where it
// runs long, and so would split a formula set as a paragraph a line. The
// hanging indent puts every line after the first, and the rest of a line
// too long for the page, under the first "=".
void formula(RtfOut& rtf, const SheetFormula& f) {
    constexpr int indent = 480;
    constexpr int bodyTwips = 240;
    std::vector<std::string> parts;
    if (!f.formula.empty()) parts.push_back(f.formula);
    if (!f.substituted.empty()) parts.push_back(f.substituted);
    parts.push_back(f.unit.empty() ? f.result : f.result + " " + f.unit);
    std::string whole = f.symbol;
    for (const std::string& part : parts) whole += " = " + part;
    const std::string& clause = f.clause;
    // A blank em at least between the formula and its clause, and an em for
    // what the estimate may miss of Word's own widths.
    const int available = textWidth - indent - estimatedTwips(clause, bodyTwips) - 480;
    std::vector<std::string> lines;
    if (estimatedTwips(whole, bodyTwips) <= available) {
        lines.push_back(whole);
    } else {
        lines.push_back(f.symbol + " = " + parts.front());
        for (std::size_t i = 1; i < parts.size(); ++i) lines.push_back("= " + parts[i]);
    }
    const int hang = estimatedTwips(f.symbol + " ", bodyTwips);
    paragraphStart(rtf, "\\li" + std::to_string(indent + hang) + "\\fi-" + std::to_string(hang) + "\\keep\\tqr\\tx" +
                            std::to_string(textWidth));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) rtf.raw("\\line ");
        rtf.text(formulaWithBreaks(lines[i]));
    }
    if (!clause.empty()) {
        rtf.raw("\\tab ");
        rtf.text(clause);
    }
    rtf.raw("\\par\n");
}

void chart(RtfOut& rtf, const SheetChart& c, const ChartPicture* picture) {
    if (picture) {
        // \keepn holds the picture on the same page as its caption.
        paragraphStart(rtf, "\\qc\\keepn");
        const int widthTwips = textWidth;
        // The height follows the chart's own proportions, not the pixel counts: 600 by 300 pt
        // becomes 9071 by 4535 twips.
        const int heightTwips = static_cast<int>(textWidth * c.heightPt / c.widthPt);
        rtf.raw("{\\pict\\pngblip\\picw");
        rtf.number(picture->widthPx);
        rtf.raw("\\pich");
        rtf.number(picture->heightPx);
        rtf.raw("\\picwgoal");
        rtf.number(widthTwips);
        rtf.raw("\\pichgoal");
        rtf.number(heightTwips);
        rtf.raw("\n");
        std::size_t column = 0;
        // Each byte becomes two hex digits, 64 bytes to a line. Reading it as unsigned keeps the
        // shift from giving a negative digit: 0x89 becomes 8 and 9.
        for (unsigned char byte : picture->png) {
            rtf.out += hexDigit(byte >> 4);
            rtf.out += hexDigit(byte & 0xF);
            if (++column == 64) {
                rtf.out += '\n';
                column = 0;
            }
        }
        rtf.raw("}\\par\n");
    }
    paragraphStart(rtf, "\\qc\\fs21");
    rtf.text(c.caption);
    rtf.raw("\\par\n");
}

// The layers as a one-column stack of rows as tall as the layers, the
// subgrade's row open at its foot; a layer's name and thickness on the left,
// its modulus on the right.
void structure(RtfOut& rtf, const SheetStructure& s) {
    const std::vector<double> heights = layerHeights(s, 2400, 440, 680);
    for (std::size_t i = 0; i < s.layers.size(); ++i) {
        const SheetLayer& layer = s.layers[i];
        const bool subgrade = layer.thickness.empty();
        rtf.raw("\\trowd\\trgaph85\\trleft0\\trqc\\trkeep\\trkeepfollow\\trrh-");
        rtf.number(std::lround(heights[i]));
        const std::string borders =
            std::string("\\clvertalc\\clbrdrt\\brdrs\\brdrw15") + (subgrade ? "" : "\\clbrdrb\\brdrs\\brdrw15");
        rtf.raw(borders + "\\clbrdrl\\brdrs\\brdrw15\\cellx");
        rtf.number(textWidth * 3 / 5);
        rtf.raw(borders + "\\clbrdrr\\brdrs\\brdrw15\\cellx");
        rtf.number(textWidth);
        rtf.raw("\n\\pard\\plain\\intbl\\keepn\\f0\\fs21\\ql ");
        rtf.text(subgrade ? layer.name : layer.name + "　" + "~{h = " + layer.thickness + " m}");
        rtf.raw("\\cell\n\\pard\\plain\\intbl\\keepn\\f0\\fs21\\qr ");
        rtf.text(layer.modulus);
        rtf.raw("\\cell\n\\row\n");
    }
    paragraphStart(rtf, "\\qc\\sb60\\fs21");
    rtf.text(s.caption);
    rtf.raw("\\par\n");
}

void cover(RtfOut& rtf, const FullReport& report) {
    paragraphStart(rtf, "\\qc\\sb240\\sa120\\f1\\fs36\\b");
    rtf.text(report.title);
    rtf.raw("\\par\n");
    paragraphStart(rtf, "\\qc\\sa240\\fs28");
    rtf.text(report.subtitle);
    rtf.raw("\\par\n");
    const std::vector<bool> textColumns{false, false};
    const std::vector<int> edges{textWidth * 12 / 52, textWidth};
    for (const auto& [caption, value] : coverFields(report.cover)) {
        tableRow(rtf, {std::string(caption), value}, edges, textColumns, false);
    }
    // Every complete report runs to more than two pages: the cover stands on
    // a page of its own, as the PDF sets it then.
    paragraphStart(rtf, "\\sa120");
    rtf.raw("\\par\\page\n");
}

}  // namespace

PictureSize chartPictureSize(const SheetChart& chart) {
    constexpr double dpi = 150;
    return {static_cast<int>(std::lround(chart.widthPt / 72 * dpi)),
            static_cast<int>(std::lround(chart.heightPt / 72 * dpi))};
}

std::string formatFullReportRtf(const FullReport& report, std::span<const ChartPicture> pictures) {
    RtfOut rtf;
    rtf.out.reserve(65536 + (pictures.empty() ? 0 : 2 * pictures.front().png.size() + 4096));
    // SimSun and SimHei by their English names, which every Chinese Word,
    // WPS and LibreOffice resolve; codepage 936 for the fallback bytes.
    rtf.raw(
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1\n"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}{\\f1\\fnil\\fcharset134 SimHei;}}\n"
        "\\paperw");
    rtf.number(paperWidth);
    rtf.raw("\\paperh");
    rtf.number(paperHeight);
    rtf.raw("\\margl");
    rtf.number(marginLeft);
    rtf.raw("\\margr");
    rtf.number(marginRight);
    rtf.raw("\\margt");
    rtf.number(marginTopBottom);
    rtf.raw("\\margb");
    rtf.number(marginTopBottom);
    rtf.raw("\\footery850\\widowctrl\n{\\footer\\pard\\plain\\qc\\f0\\fs18 ");
    const int outsideFooter = rtf.fallbackLength();
    rtf.text(report.footerName);
    rtf.raw(report.footerName.empty() ? "" : "    ");
    rtf.text("第 ");
    rtf.raw("{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}");
    rtf.text(" 页 共 ");
    rtf.raw("{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}");
    rtf.text(" 页");
    rtf.raw("\\par");
    rtf.closeGroup(outsideFooter);
    rtf.raw("\n");
    cover(rtf, report);
    std::size_t chartIndex = 0;
    for (std::size_t b = 0; b < report.blocks.size(); ++b) {
        const SheetBlock& block = report.blocks[b];
        if (const auto* h = std::get_if<SheetHeading>(&block)) {
            paragraphStart(rtf, "\\keepn\\sb240\\sa120\\f1\\fs28\\b");
            rtf.text(h->text);
            rtf.raw("\\par\n");
        } else if (const auto* p = std::get_if<SheetParagraph>(&block)) {
            paragraphStart(
                rtf, std::string("\\fi480") + (p->justified ? "\\qj" : "\\ql") + (p->keepWithNext ? "\\keepn" : ""));
            rtf.text(p->text);
            rtf.raw("\\par\n");
        } else if (const auto* f = std::get_if<SheetFormula>(&block)) {
            formula(rtf, *f);
        } else if (const auto* t = std::get_if<SheetTable>(&block)) {
            table(rtf, *t, b + 1 == report.blocks.size());
        } else if (const auto* c = std::get_if<SheetChart>(&block)) {
            chart(rtf, *c, chartIndex < pictures.size() ? &pictures[chartIndex] : nullptr);
            ++chartIndex;
        } else if (const auto* s = std::get_if<SheetStructure>(&block)) {
            structure(rtf, *s);
        }
    }
    rtf.raw("}\n");
    return std::move(rtf.out);
}

}  // namespace korvane
