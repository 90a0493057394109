// Lays the report out page by page with pango and draws it on a cairo PDF
// surface. Pango breaks lines; the page breaks are ours: a first pass places
// every line, table row and chart and records how to draw it, so that the
// footer knows the page count, and the fonts can be cut to the glyphs of
// every page, before the first page is drawn.
#include "pdf/FullReportPdf.h"

#include "pdf/CairoChart.h"
#include "pdf/DocumentContext.h"
#include "pdf/FontCoverage.h"
#include "pdf/GlyphSubsets.h"
#include "pdf/PangoMarkup.h"
#include "report/DocumentWriter.h"
#include "report/FormulaBreaks.h"
#include "report/InlineMarkup.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <functional>
#include <memory>
#include <numeric>
#include <optional>

namespace korvane {
namespace {

// Lengths are PDF points with y growing downward. One millimetre is 72 / 25.4 ≈ 2.835 points, so
// the 210 × 297 mm page is about 595.3 × 841.9 points.
constexpr double mm = 72.0 / 25.4;
constexpr double pageWidth = 210 * mm;
constexpr double pageHeight = 297 * mm;
// 30 mm at the binding edge, 20 mm opposite, 25 mm top and bottom.
constexpr double marginLeft = 30 * mm;
constexpr double marginRight = 20 * mm;
constexpr double marginTop = 25 * mm;
constexpr double marginBottom = 25 * mm;
// 210 - 30 - 20 = 160 mm, about 453.5 points; tables, charts and wrapped text are set to this
// width.
constexpr double textWidth = pageWidth - marginLeft - marginRight;
// The lowest y for body text, 272 mm from the top. The footer's baseline at 283 mm lies below it,
// inside the bottom margin.
constexpr double textBottom = pageHeight - marginBottom;
constexpr double footerBaseline = pageHeight - 14 * mm;

// Song style for the text, Hei style for headings, as Chinese engineering
// documents are set; both Noto CJK faces cover the Greek and the symbols.
constexpr const char* bodyFont = "Noto Serif CJK SC 12";
constexpr const char* tableFont = "Noto Serif CJK SC 10.5";
constexpr const char* compactTableFont = "Noto Serif CJK SC 9";
constexpr const char* headingFont = "Noto Sans CJK SC Bold 14";
constexpr const char* tableHeadFont = "Noto Sans CJK SC Bold 10";
constexpr const char* titleFont = "Noto Sans CJK SC Bold 20";
constexpr const char* subtitleFont = "Noto Serif CJK SC 14";
constexpr const char* footerFont = "Noto Serif CJK SC 9";
// A factor on pango's own line height. lines() applies it while placing, but height() leaves it
// out, so code that reserves room for text multiplies by it itself.
constexpr double lineSpacing = 1.35;
constexpr double cellPadding = 3;

struct LayoutUnref {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::shared_ptr<PangoLayout>;

// Filled by position in the calls below, as in {bodyFont, PANGO_ALIGN_LEFT, 0, false, true}, so
// the order of the fields matters.
struct TextStyle {
    const char* font;
    PangoAlignment alignment = PANGO_ALIGN_LEFT;
    // In points. A negative value hangs the paragraph: the first line starts at the left edge and
    // the wrapped lines move right by that much.
    double indent = 0;  // of the first line
    bool justify = false;
    bool formula = false;  // breaks after operators only
};

using DrawOp = std::function<void(cairo_t*, const GlyphSubsets&)>;

// A cursor that moves down the page and a list of drawing operations for each page. Placing
// something only records an operation with its final coordinates; cairo draws nothing until
// formatFullReportPdf runs the lists. The cursor may pass the bottom after space(), and the next
// placement that checks its room then starts a page.
class PageLayout {
public:
    // Opens the first page at once, because add() writes to pages_.back() and needs a page to be
    // there.
    PageLayout(cairo_t* cr, GlyphSubsets& text) : cr_(cr), context_(documentContext(cr)), text_(text) { newPage(); }

    // A reference into this object, so the object has to live until its pages are drawn.
    std::vector<std::vector<DrawOp>>& pages() { return pages_; }

    // Makes a layout from marked-up text and registers its glyphs. A negative `width`, in points,
    // means no wrapping, which is how natural widths are measured.
    Layout layout(std::string_view marked, const TextStyle& style, double width) {
        Layout layout(pango_layout_new(context_.get()), LayoutUnref());
        PangoFontDescription* font = pango_font_description_from_string(style.font);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        // Pango counts in units of 1/PANGO_SCALE point (1024 to the point): a width of 100 points
        // becomes 102400.
        pango_layout_set_width(layout.get(), width < 0 ? -1 : static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), style.formula ? PANGO_WRAP_WORD : PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout.get(), style.alignment);
        pango_layout_set_indent(layout.get(), static_cast<int>(style.indent * PANGO_SCALE));
        pango_layout_set_justify(layout.get(), style.justify);
        // The break opportunities go into the marked text before it becomes pango markup. Together
        // with PANGO_WRAP_WORD they decide where a formula may wrap; other text may also break
        // inside a word when it has to.
        const std::string text = pangoMarkup(style.formula ? formulaWithBreaks(marked) : marked);
        pango_layout_set_markup(layout.get(), text.data(), static_cast<int>(text.size()));
        // Comes last, when font, width and text are settled. Each layout made here is collected,
        // even one that is only measured, so all of them have to be made before subsetFonts().
        text_.collect(layout.get());
        return layout;
    }

    // Pango's height in points, without lineSpacing.
    static double height(const Layout& layout) {
        int w = 0, h = 0;
        pango_layout_get_size(layout.get(), &w, &h);
        return static_cast<double>(h) / PANGO_SCALE;
    }

    // Places a layout line by line, breaking the page between lines. Returns
    // the baseline of the last line.
    double lines(const Layout& layout, double x) {
        PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
        // A layout has at least one line, which sets it.
        double lastBaseline = 0;
        int index = 0;
        do {
            PangoRectangle logical;
            // The logical rectangle, not the ink, so that lines keep an even pitch whatever
            // letters they hold. Its y and the baseline both count from the top of the layout, and
            // their difference is the ascent within this line.
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            const double lineHeight = static_cast<double>(logical.height) / PANGO_SCALE;
            const double ascent = static_cast<double>(pango_layout_iter_get_baseline(iter) - logical.y) / PANGO_SCALE;
            const double advance = lineHeight * lineSpacing;
            // Tests the line's own height, not its advance, so the extra spacing after a page's
            // last line doesn't force a break.
            if (y_ + lineHeight > textBottom) newPage();
            // Half of the extra spacing goes above the line. With a line height of 20 the advance
            // is 27, and the text starts 3.5 points below y_.
            const double baseline = y_ + (advance - lineHeight) / 2 + ascent;
            // The operation holds its own reference to the layout, which keeps it alive until the
            // page is drawn. The line's index and position are fixed now, since y_ moves on.
            add([layout, line = index++, x, baseline](cairo_t* cr, const GlyphSubsets& text) {
                text.showLine(cr, layout.get(), line, x, baseline);
            });
            lastBaseline = baseline;
            y_ += advance;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
        return lastBaseline;
    }

    void space(double points) { y_ += points; }
    double remaining() const { return textBottom - y_; }
    double y() const { return y_; }
    // Goes to the page that is current now, so a needed page break has to come before the call.
    void add(DrawOp op) { pages_.back().push_back(std::move(op)); }

    void newPage() {
        pages_.emplace_back();
        y_ = marginTop;
    }

    // Keeps what follows together with a block of `needed` points.
    void keep(double needed) {
        // At the top of a page a break would gain no room and leave an empty page, so a block
        // taller than a page simply starts here.
        if (remaining() < needed && y_ > marginTop) newPage();
    }

    cairo_t* cairo() const { return cr_; }
    GlyphSubsets& text() { return text_; }

private:
    cairo_t* cr_;
    PangoContextPtr context_;
    GlyphSubsets& text_;
    std::vector<std::vector<DrawOp>> pages_;
    double y_ = marginTop;
};

// The fill comes first so that the border lies over its edge. cairo_fill consumes the path, hence
// the second rectangle. Leaves the source black, which the cell text drawn next relies on.
void strokeRectangle(cairo_t* cr, double x, double y, double w, double h, bool shaded) {
    if (shaded) {
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, x, y, w, h);
    cairo_stroke(cr);
}

// Turns the report's blocks into placed operations on one PageLayout. An object lays out one
// report once, because the cursor and pages are not reset; another attempt takes a new object.
class ReportPdf {
public:
    // `coverAlone`: the cover block on a page of its own.
    ReportPdf(cairo_t* cr, GlyphSubsets& text, bool coverAlone) : page_(cr, text), coverAlone_(coverAlone) {}

    // The returned pages belong to this object, and chart operations refer to the report's own
    // models, so both the object and `report` have to outlive the drawing.
    std::vector<std::vector<DrawOp>>& lay(const FullReport& report) {
        page_.lines(page_.layout(report.title, {titleFont, PANGO_ALIGN_CENTER}, textWidth), marginLeft);
        page_.lines(page_.layout(report.subtitle, {subtitleFont, PANGO_ALIGN_CENTER}, textWidth), marginLeft);
        page_.space(12);
        // The cover is set as a table without a header, its columns weighted 1.2 to 4: about 104.7
        // and 348.9 points of the text width.
        SheetTable cover{{}, {}, {1.2, 4}, {false, false}};
        for (const auto& [caption, value] : coverFields(report.cover))
            cover.rows.push_back({std::string(caption), value});
        table(cover, true);
        if (coverAlone_) {
            page_.newPage();
        } else {
            page_.space(12);
        }
        const std::vector<SheetBlock>& blocks = report.blocks;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const SheetBlock& block = blocks[i];
            if (const auto* h = std::get_if<SheetHeading>(&block)) {
                // Laid out before it is placed, because its height decides whether the page breaks
                // first.
                const Layout layout = page_.layout(h->text, {headingFont}, textWidth);
                // A heading never ends a page: it goes with the start of its section.
                page_.keep(PageLayout::height(layout) * lineSpacing + 10 + opening(blocks, i + 1));
                // These 8 points and the 2 below the heading are the 10 counted in keep() above.
                page_.space(8);
                page_.lines(layout, marginLeft);
                page_.space(2);
            } else if (const auto* p = std::get_if<SheetParagraph>(&block)) {
                const Layout layout = paragraphLayout(*p);
                // A lead-in stays with the start of what it introduces.
                if (p->keepWithNext) page_.keep(PageLayout::height(layout) * lineSpacing + opening(blocks, i + 1));
                page_.lines(layout, marginLeft);
            } else if (const auto* f = std::get_if<SheetFormula>(&block)) {
                formula(*f);
            } else if (const auto* t = std::get_if<SheetTable>(&block)) {
                table(*t, false);
                page_.space(6);
            } else if (const auto* c = std::get_if<SheetChart>(&block)) {
                chart(*c);
            } else if (const auto* s = std::get_if<SheetStructure>(&block)) {
                structure(*s);
            }
        }
        return page_.pages();
    }

private:
    // Shared by lay() and opening(), so that the height measured ahead is the height placed later.
    // The indent of 24 points is two characters of the 12-point body font.
    Layout paragraphLayout(const SheetParagraph& p) {
        return page_.layout(p.text, {bodyFont, PANGO_ALIGN_LEFT, 24, p.justified}, textWidth);
    }

    // The room the start of block i takes, which what leads into it keeps
    // with: a paragraph whole (and what it leads into), the lines of a
    // formula as it keeps them, a table's header and two rows, a chart
    // whole. At most half a page, so that a run of lead-ins still breaks.
    double opening(const std::vector<SheetBlock>& blocks, std::size_t i, int depth = 0) {
        // An estimated line of body text, 12 × 1.35 × 1.2 = 19.44 points, used where measuring
        // would mean setting the whole block.
        constexpr double bodyLine = 12 * lineSpacing * 1.2;
        constexpr double halfPage = (textBottom - marginTop) / 2;
        // Past the last block nothing is needed. The depth limit ends a chain of lead-ins after
        // four blocks, depths 0 to 3.
        if (i >= blocks.size() || depth > 3) return 0;
        double needed = 0;
        if (const auto* p = std::get_if<SheetParagraph>(&blocks[i])) {
            needed = PageLayout::height(paragraphLayout(*p)) * lineSpacing;
            if (p->keepWithNext) needed += opening(blocks, i + 1, depth + 1);
        } else if (std::holds_alternative<SheetHeading>(blocks[i])) {
            needed = 30 + opening(blocks, i + 1, depth + 1);
        } else if (std::holds_alternative<SheetFormula>(blocks[i])) {
            needed = 4 * bodyLine;  // as many as a formula set on its three lines keeps
        } else if (std::holds_alternative<SheetTable>(blocks[i])) {
            // An estimate of 22 points for each of the three rows; table() measures the real ones
            // when it places them.
            needed = 3 * 22;
        } else if (const auto* c = std::get_if<SheetChart>(&blocks[i])) {
            needed = textWidth * c->heightPt / c->widthPt + 30;
        } else if (const auto* s = std::get_if<SheetStructure>(&blocks[i])) {
            // The same arguments as in structure(), so that the room kept matches the drawing;
            // change them together.
            const std::vector<double> heights = layerHeights(*s, 120, 24, 34);
            needed = std::accumulate(heights.begin(), heights.end(), 0.0) + 40;
        }
        return std::min(needed, halfPage);
    }

    static double width(const Layout& layout) {
        int w = 0, h = 0;
        pango_layout_get_size(layout.get(), &w, &h);
        return static_cast<double>(w) / PANGO_SCALE;
    }

    // One line when it fits; else the hand calculation's layout, each
    // "= ..." on a line of its own under the first equals sign.
    void formula(const SheetFormula& f) {
        // The pieces that each follow an equals sign. The result is added unconditionally, so
        // parts.front() below has an element even when formula and substituted are both empty.
        std::vector<std::string> parts;
        if (!f.formula.empty()) parts.push_back(f.formula);
        if (!f.substituted.empty()) parts.push_back(f.substituted);
        parts.push_back(f.unit.empty() ? f.result : f.result + " " + f.unit);
        constexpr double indent = 24;
        Layout clause;
        double clauseWidth = 0;
        if (!f.clause.empty()) {
            clause = page_.layout(f.clause, {bodyFont}, textWidth);
            // The 12 points are the gap between formula and clause, taken off again when the
            // clause is placed. A clause 60 wide gives 72 here, leaves 453.5 - 24 - 72 = 357.5 for
            // the formula, and puts the clause's right edge on the margin.
            clauseWidth = width(clause) + 12;
        }
        const double available = textWidth - indent - clauseWidth;
        std::string whole = f.symbol;
        for (const std::string& part : parts) whole += " = " + part;
        const TextStyle style{bodyFont, PANGO_ALIGN_LEFT, 0, false, true};
        // Set without wrapping, so that its width is the true length to compare with the room
        // available.
        const Layout one = page_.layout(whole, style, -1);
        // Each layout with the left edge of its lines; a formula's lines
        // stay on one page, however many a long part wraps to.
        std::vector<std::pair<Layout, double>> lines;
        if (width(one) <= available) {
            lines.emplace_back(one, marginLeft + indent);
        } else {
            // The distance from the start of the symbol to its "=". If it is 20, the first piece
            // starts at indent 24 and the others at 44, exactly under that sign, with 20 points
            // less to wrap in.
            const double hang = width(page_.layout(f.symbol + " ", {bodyFont}, -1));
            // A part too long for the line goes on under the first "=".
            TextStyle first = style;
            first.indent = -hang;
            lines.emplace_back(page_.layout(f.symbol + " = " + parts.front(), first, available), marginLeft + indent);
            for (std::size_t i = 1; i < parts.size(); ++i) {
                lines.emplace_back(page_.layout("= " + parts[i], style, available - hang), marginLeft + indent + hang);
            }
        }
        double needed = 0;
        for (const auto& [layout, x] : lines) needed += PageLayout::height(layout) * lineSpacing;
        page_.keep(needed);
        double baseline = 0;
        // After the loop this is the baseline of the formula's last line, wherever it wrapped.
        for (const auto& [layout, x] : lines) baseline = page_.lines(layout, x);
        if (!clause) return;
        // The baseline of the clause's first line, measured from its top. Subtracting it puts that
        // line on the same baseline as the formula's last one.
        const int clauseBaseline = pango_layout_get_baseline(clause.get());
        const double x = marginLeft + textWidth - (clauseWidth - 12);
        const double top = baseline - static_cast<double>(clauseBaseline) / PANGO_SCALE;
        page_.add(
            [clause, x, top](cairo_t* cr, const GlyphSubsets& text) { text.showLayout(cr, clause.get(), x, top); });
    }

    // A row set but not yet placed, so that table() can weigh the heights of coming rows before it
    // draws one.
    struct Row {
        std::vector<Layout> cells;
        double height = 0;
    };

    // Sets each cell to its column's width less the padding on both sides. `widths` needs an entry
    // for each cell; `numericColumns` may be shorter, and a column beyond its end counts as text.
    Row row(const SheetTable& t, const std::vector<std::string>& cells, const std::vector<double>& widths, bool header,
            bool cover) {
        Row r;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const bool numeric = c < t.numericColumns.size() && t.numericColumns[c];
            TextStyle style{header || (cover && c == 0) ? tableHeadFont
                            : t.compact                 ? compactTableFont
                                                        : tableFont,
                            header    ? PANGO_ALIGN_CENTER
                            : numeric ? PANGO_ALIGN_RIGHT
                                      : PANGO_ALIGN_LEFT};
            // Overrides the fonts chosen above: on the cover the captions are bold and the values
            // in the body font, both at 12 points.
            if (cover) style.font = c == 0 ? "Noto Sans CJK SC Bold 12" : bodyFont;
            Layout layout =
                page_.layout(numeric && !header ? "~{" + cells[c] + "}" : cells[c], style, widths[c] - 2 * cellPadding);
            // The tallest cell sets the row's height. A text 18 points high gives 24 with the
            // padding, or 30 on the cover.
            r.height = std::max(r.height, PageLayout::height(layout) + 2 * cellPadding + (cover ? 6 : 0));
            r.cells.push_back(std::move(layout));
        }
        if (!header) r.height = std::max(r.height, t.minRowHeightPt);
        return r;
    }

    // Doesn't check the room left: the caller breaks the page first. All cells share one top and
    // height, with their text centred vertically.
    void placeRow(const Row& r, const std::vector<double>& widths, bool shaded) {
        double x = marginLeft;
        const double top = page_.y();
        for (std::size_t c = 0; c < r.cells.size(); ++c) {
            const Layout cell = r.cells[c];
            const double w = widths[c], h = r.height;
            const double textTop = top + (h - PageLayout::height(cell)) / 2;
            page_.add([cell, x, top, w, h, textTop, shaded](cairo_t* cr, const GlyphSubsets& text) {
                strokeRectangle(cr, x, top, w, h, shaded);
                text.showLayout(cr, cell.get(), x + cellPadding, textTop);
            });
            x += w;
        }
        page_.space(r.height);
    }

    // Sets all rows first, then places them one by one with page breaks only between rows.
    void table(const SheetTable& t, bool cover) {
        const double total = std::accumulate(t.columnWeights.begin(), t.columnWeights.end(), 0.0);
        std::vector<double> widths;
        // Weights are relative, and only their ratio counts: 1, 1 and 2 give about 113.4, 113.4
        // and 226.8 points.
        for (double weight : t.columnWeights) widths.push_back(textWidth * weight / total);
        std::optional<Row> header;
        if (!t.header.empty()) header = row(t, t.header, widths, true, cover);
        std::vector<Row> rows;
        for (const std::vector<std::string>& cells : t.rows) rows.push_back(row(t, cells, widths, false, cover));
        if (t.keepTogether) {
            double whole = header ? header->height : 0;
            for (const Row& r : rows) whole += r.height;
            // A table taller than a page still breaks between rows, since keep() can do no more
            // than start it at the top.
            page_.keep(whole);
        }
        bool first = true;
        // The header is placed from within this loop, so a table without rows draws nothing.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            // The first row brings the header with it. Of three rows, the second also asks for the
            // third's height, so the last two move to the next page together.
            double needed = r.height + (first && header ? header->height : 0);
            // The last row never stands alone under a repeated header.
            if (i + 2 == rows.size() && !first) needed += rows.back().height;
            // newPage() sets the cursor to exactly marginTop, which is why the equality test below
            // can recognise a fresh page.
            if (page_.remaining() < needed) page_.newPage();
            // The header opens the table and every page it continues on.
            if (header && (first || page_.y() == marginTop)) placeRow(*header, widths, true);
            placeRow(r, widths, false);
            first = false;
        }
    }

    // The layers stacked as tall as they are thick, the subgrade open at its
    // foot; a layer's name and thickness on the left, its modulus on the right.
    void structure(const SheetStructure& s) {
        const std::vector<double> heights = layerHeights(s, 120, 24, 34);
        const Layout caption = page_.layout(s.caption, {tableFont, PANGO_ALIGN_CENTER}, textWidth);
        page_.keep(std::accumulate(heights.begin(), heights.end(), 0.0) + PageLayout::height(caption) * 2 + 8);
        page_.space(4);
        const double left = marginLeft + 20, right = marginLeft + textWidth - 20;
        for (std::size_t i = 0; i < s.layers.size(); ++i) {
            const SheetLayer& layer = s.layers[i];
            // An empty thickness is what marks the subgrade. It gets only its two side lines; the
            // line across its top is the lower edge of the layer above.
            const bool subgrade = layer.thickness.empty();
            const Layout name = page_.layout(subgrade ? layer.name : layer.name + "　~{h = " + layer.thickness + " m}",
                                             {tableFont}, -1);
            const Layout modulus = page_.layout(layer.modulus, {tableFont}, -1);
            const double top = page_.y(), h = heights[i];
            const double nameTop = top + (h - PageLayout::height(name)) / 2;
            const double modulusX = right - 8 - width(modulus);
            // Copies the numbers and the layout references, none of them tied to the loop's
            // variables, because the operation runs long after this loop has ended.
            page_.add([=](cairo_t* cr, const GlyphSubsets& text) {
                cairo_set_source_rgb(cr, 0, 0, 0);
                cairo_set_line_width(cr, 0.8);
                if (subgrade) {
                    cairo_move_to(cr, left, top);
                    cairo_line_to(cr, left, top + h);
                    cairo_move_to(cr, right, top);
                    cairo_line_to(cr, right, top + h);
                } else {
                    cairo_rectangle(cr, left, top, right - left, h);
                }
                cairo_stroke(cr);
                text.showLayout(cr, name.get(), left + 8, nameTop);
                text.showLayout(cr, modulus.get(), modulusX, nameTop);
            });
            page_.space(h);
        }
        page_.space(6);
        page_.lines(caption, marginLeft);
    }

    void chart(const SheetChart& c) {
        const double width = textWidth;
        // Keeps the chart's proportions: a model of 400 × 300 points becomes about 453.5 × 340.2.
        const double height = width * c.heightPt / c.widthPt;
        const Layout caption = page_.layout(c.caption, {tableFont, PANGO_ALIGN_CENTER}, textWidth);
        page_.keep(height + PageLayout::height(caption) * 2 + 6);
        if (page_.remaining() < height + PageLayout::height(caption)) page_.newPage();
        const double top = page_.y() + 4;
        // Made now rather than when drawing, so that its labels' glyphs are collected before the
        // fonts are cut. Shared because std::function needs a copyable closure. The painter keeps
        // a reference to the model, not a copy.
        auto painter = std::make_shared<CairoChart>(page_.cairo(), c.model);
        painter->collect(page_.text());
        // paint() draws at the current origin, so the origin moves to the chart's corner and is
        // restored for whatever follows on the page.
        page_.add([painter, top, width, height](cairo_t* cr, const GlyphSubsets& text) {
            cairo_save(cr);
            cairo_translate(cr, marginLeft, top);
            painter->paint(cr, width, height, text);
            cairo_restore(cr);
        });
        // The 8 points are the 4 left above the chart and 4 more before the caption.
        page_.space(height + 8);
        page_.lines(caption, marginLeft);
    }

    PageLayout page_;
    bool coverAlone_;
};

struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// Cairo calls this whenever it has output ready, in pieces of any size; `closure` is the string
// given when the surface was made.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A cairo object keeps its first error and ignores later drawing, so one check after many calls is
// enough.
void checkStatus(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw DocumentWriterError("PDF", cairo_status_to_string(status));
}

}  // namespace

// Checks the fonts, lays out everything, cuts the fonts and only then draws. Each stage needs the
// one before it complete.
std::string formatFullReportPdf(const FullReport& report) {
    requireFontsFor(report);
    // Declared before the surface so that it is destroyed after it: the surface writes into this
    // string.
    std::string bytes;
    std::unique_ptr<cairo_surface_t, CairoDeleter> surface(
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes, pageWidth, pageHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, report.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Korvane");
    {
        std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
        // Shared by both layout attempts and the footers, so one set of fonts serves whatever ends
        // up drawn.
        GlyphSubsets text;
        // A document of more than two pages gives its cover a page alone.
        ReportPdf tried(cr.get(), text, false);
        // Outside the `if` below because `laid` may point into it until the last page is drawn.
        std::optional<ReportPdf> alone;
        std::vector<std::vector<DrawOp>>* laid = &tried.lay(report);
        // Three pages or more are laid out again with the cover alone, and the first attempt's
        // operations are never run; one or two pages stay as they are.
        if (laid->size() > 2) laid = &alone.emplace(cr.get(), text, true).lay(report);
        std::vector<std::vector<DrawOp>>& pages = *laid;
        const int pageCount = static_cast<int>(pages.size());
        // Used only to make footer layouts; its own page is never drawn.
        PageLayout footerLayout(cr.get(), text);
        std::vector<Layout> footers;
        footers.reserve(pages.size());
        for (int n = 0; n < pageCount; ++n) {
            footers.push_back(footerLayout.layout(pageFooterText(report.footerName, n + 1, pageCount),
                                                  {footerFont, PANGO_ALIGN_CENTER}, textWidth));
        }
        // The turning point: every layout has been collected by now, and no page has been drawn
        // yet.
        text.subsetFonts();
        for (int n = 0; n < pageCount; ++n) {
            // The operations recorded by lines() set no colour of their own, so each page starts
            // from black.
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            for (const DrawOp& op : pages[static_cast<std::size_t>(n)]) op(cr.get(), text);
            const Layout& footer = footers[static_cast<std::size_t>(n)];
            cairo_set_source_rgb(cr.get(), 0, 0, 0);
            // showLayout() takes the top of the layout, so the baseline's depth is subtracted to
            // set the footer's text on footerBaseline.
            text.showLayout(
                cr.get(), footer.get(), marginLeft,
                footerBaseline - static_cast<double>(pango_layout_get_baseline(footer.get())) / PANGO_SCALE);
            cairo_show_page(cr.get());
        }
        // Checked inside the block, because the drawing context and its error state go when the
        // block ends.
        checkStatus(cairo_status(cr.get()));
    }
    // Finishing writes out the rest of the PDF through appendBytes, so `bytes` is complete only
    // after this. The second check catches an error from that last writing.
    cairo_surface_finish(surface.get());
    checkStatus(cairo_surface_status(surface.get()));
    return bytes;
}

}  // namespace korvane
