/*
 * Draws a chart model onto a cairo surface, scaled to fit a given box. The constructor builds one
 * Pango layout for each label, in the order of the shapes; collect passes those layouts to the
 * glyph subsets, and paint draws the shapes, showing the label text through the subsets it is
 * given. Since collect and paint use the same layouts, the text collected is the text drawn. The
 * labels are matched to their layouts by order alone, so the constructor and paint must walk the
 * same shapes in the same sequence.
 */
#include "pdf/CairoChart.h"

#include "pdf/DocumentContext.h"
#include "pdf/PangoMarkup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace korvane {
namespace {

struct Rgb {
    double red = 0, green = 0, blue = 0;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // A character that is no hex digit counts as 0.
    return 0;
}

// "#rgb" or "#rrggbb", as the model writes its colours.
Rgb rgbOf(const std::string& css) {
    // The length includes the "#". A short digit stands for itself twice, and 17 times the digit
    // does that: in "#f80", 8 becomes 136, the same as 88 in hex, and then 0.533.
    if (css.size() == 4) {
        return {hexDigit(css[1]) * 17 / 255.0, hexDigit(css[2]) * 17 / 255.0, hexDigit(css[3]) * 17 / 255.0};
    }
    if (css.size() == 7) {
        return {(hexDigit(css[1]) * 16 + hexDigit(css[2])) / 255.0, (hexDigit(css[3]) * 16 + hexDigit(css[4])) / 255.0,
                (hexDigit(css[5]) * 16 + hexDigit(css[6])) / 255.0};
    }
    // A string of another length, such as a colour name, gives black.
    return {};
}

void setColour(cairo_t* cr, const std::string& css) {
    const Rgb rgb = rgbOf(css);
    cairo_set_source_rgb(cr, rgb.red, rgb.green, rgb.blue);
}

// SVG's stroke: butt ends, mitred corners with a limit of 4.
void stroke(cairo_t* cr, const ChartStroke& s) {
    setColour(cr, s.colour);
    cairo_set_line_width(cr, s.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, 4);
    // An empty dash list passes a count of 0, which turns dashing off, so the dashes of an earlier
    // stroke do not carry over.
    cairo_set_dash(cr, s.dashes.data(), static_cast<int>(s.dashes.size()), 0);
    cairo_stroke(cr);
}

// Releases the reference that pango_layout_new gives its caller, when the last shared_ptr to the
// layout goes.
struct LayoutUnref {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};

// Pango reads a comma-separated family list in order of preference, so the order of the names
// matters.
std::string familyList(const std::vector<std::string>& families) {
    std::string list;
    for (const std::string& family : families) {
        if (!list.empty()) list += ',';
        list += family;
    }
    return list;
}

// Visitor that draws one shape per call. It keeps references to the page, the layouts and the
// subsets, so it must not outlive them, and a new one is needed for each pass because next_ only
// moves forward.
class ShapePainter {
public:
    ShapePainter(cairo_t* cr, const ChartPage& page, const std::vector<std::shared_ptr<PangoLayout>>& layouts,
                 const GlyphSubsets& text)
        : cr_(cr), page_(page), layouts_(layouts), text_(text) {}

    void operator()(const ChartLine& line) {
        cairo_move_to(cr_, line.x1, line.y1);
        cairo_line_to(cr_, line.x2, line.y2);
        stroke(cr_, line.stroke);
    }
    void operator()(const ChartFrame& frame) {
        cairo_rectangle(cr_, frame.x, frame.y, frame.width, frame.height);
        stroke(cr_, frame.stroke);
    }
    void operator()(const ChartPolyline& polyline) {
        cairo_move_to(cr_, polyline.points.front().x, polyline.points.front().y);
        for (const ChartPoint& point : polyline.points) cairo_line_to(cr_, point.x, point.y);
        stroke(cr_, polyline.stroke);
    }
    void operator()(const ChartMarker& marker) {
        // Without a new sub-path, cairo would join the current point to the start of the arc with
        // a line.
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, marker.x, marker.y, marker.radius, 0, 2 * std::numbers::pi);
        if (marker.fill) {
            setColour(cr_, *marker.fill);
            cairo_fill_preserve(cr_);
        }
        if (marker.stroke) {
            stroke(cr_, *marker.stroke);
        } else {
            // The fill preserved the circle's path. Left in place, it would be drawn by the next
            // shape's stroke.
            cairo_new_path(cr_);
        }
    }
    void operator()(const ChartLabel& label) {
        PangoLayout* layout = layouts_[next_++].get();
        double shift = 0;
        const TextAnchor anchor = label.anchor.value_or(TextAnchor::start);
        if (anchor != TextAnchor::start) {
            int width = 0, height = 0;
            pango_layout_get_size(layout, &width, &height);
            // Pango measures in units of 1/PANGO_SCALE. A label 40 wide shifts by −20 when
            // anchored at the middle and by −40 at the end.
            shift = static_cast<double>(width) / PANGO_SCALE * (anchor == TextAnchor::middle ? -0.5 : -1);
        }
        cairo_save(cr_);
        setColour(cr_, label.colour.value_or(page_.textColour));
        cairo_translate(cr_, label.x, label.y);
        // Turns about the anchor point, which the translation has made the origin. The shift is
        // applied after this, so it runs along the rotated text.
        cairo_rotate(cr_, label.rotation * std::numbers::pi / 180);
        text_.showLine(cr_, layout, 0, shift, 0);
        cairo_restore(cr_);
    }

private:
    cairo_t* cr_;
    const ChartPage& page_;
    const std::vector<std::shared_ptr<PangoLayout>>& layouts_;
    const GlyphSubsets& text_;
    // Counts labels only, as layouts_ has no entry for other shapes.
    std::size_t next_ = 0;
};

}  // namespace

CairoChart::CairoChart(cairo_t* cr, const ChartModel& chart) : chart_(chart) {
    const PangoContextPtr context = documentContext(cr);
    const std::string families = familyList(chart.page.fontFamilies);
    for (const ChartShape& shape : chart.shapes) {
        const auto* label = std::get_if<ChartLabel>(&shape);
        if (!label) continue;
        std::shared_ptr<PangoLayout> layout(pango_layout_new(context.get()), LayoutUnref());
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, families.c_str());
        // An absolute size is in the chart's own units, not points, so no font resolution enters
        // and the text scales with the drawing.
        pango_font_description_set_absolute_size(font, label->size.value_or(chart.page.fontSize) * PANGO_SCALE);
        pango_font_description_set_weight(font, label->bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        const std::string markup =
            pangoMarkup(label->text, label->size.value_or(chart.page.fontSize) * chartScriptScale);
        pango_layout_set_markup(layout.get(), markup.data(), static_cast<int>(markup.size()));
        layouts_.push_back(std::move(layout));
    }
}

void CairoChart::collect(GlyphSubsets& subsets) const {
    for (const auto& layout : layouts_) subsets.collect(layout.get());
}

void CairoChart::paint(cairo_t* cr, double width, double height, const GlyphSubsets& text) const {
    const ChartPage& page = chart_.page;
    // The smaller ratio keeps the whole page inside the box, undistorted. A 400 by 300 page in an
    // 800 by 450 box gets min(2, 1.5) = 1.5, is 600 wide and leaves 100 on each side.
    const double scale = std::min(width / page.width, height / page.height);
    cairo_save(cr);
    cairo_translate(cr, (width - page.width * scale) / 2, (height - page.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_rectangle(cr, 0, 0, page.width, page.height);
    setColour(cr, page.background);
    cairo_fill(cr);
    ShapePainter painter(cr, page, layouts_, text);
    // The painter is passed as an lvalue, so its label count carries on from shape to shape.
    for (const ChartShape& shape : chart_.shapes) std::visit(painter, shape);
    cairo_restore(cr);
}

}  // namespace korvane
