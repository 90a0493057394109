// The report's chart painter against the SVG writer: one chart model painted
// by cairo and, written as SVG, drawn by librsvg must put each shape in one
// place.
#include "calc/ThicknessDesign.h"
#include "input/DesignFields.h"
#include "pdf/CairoChart.h"
#include "report/ChartSvg.h"
#include "report/ThicknessChartModel.h"

#include "WhitePage.h"

#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace korvane {
namespace {

using support::Surface;
using support::whitePage;

struct InkBox {
    // The default box holds no pixel: right lies before column 0, which is what empty() looks for.
    int left = 0, top = 0, right = -1, bottom = -1;

    bool empty() const { return right < 0; }
    // The largest shift of a single edge, in pixels: (10,10)–(50,40) against (11,10)–(50,43) gives
    // 3, from the bottom edges.
    int apartFrom(const InkBox& o) const {
        return std::max(
            {std::abs(left - o.left), std::abs(top - o.top), std::abs(right - o.right), std::abs(bottom - o.bottom)});
    }
    friend std::ostream& operator<<(std::ostream& out, const InkBox& b) {
        return out << "(" << b.left << "," << b.top << ")–(" << b.right << "," << b.bottom << ")";
    }
};

// The box of the pixels a shape inked on the white page.
InkBox inkBox(cairo_surface_t* surface) {
    // Cairo may still hold drawing back, so the flush has to come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Left and top start one past the last column and row, so the first inked pixel sets all four
    // edges through min and max. On a blank page right stays -1 and empty() holds.
    InkBox box{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), -1, -1};
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
        const auto* line = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            const std::uint32_t p = line[x];
            // A pixel is paper only if its darkest channel is above 250. Faint antialiasing
            // fringes therefore do not widen the box, while a colour such as (255, 255, 200) still
            // counts as ink.
            if (std::min({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}) > 250) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

InkBox paintedByCairo(const ChartModel& chart, int width, int height) {
    Surface page = whitePage(width, height);
    cairo_t* cr = cairo_create(page.get());
    CairoChart(cr, chart).paint(cr, width, height, GlyphSubsets{});
    cairo_destroy(cr);
    return inkBox(page.get());
}

InkBox drawnByLibrsvg(const ChartModel& chart, int width, int height) {
    const std::string svg = renderChartSvg(chart);
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    EXPECT_NE(handle, nullptr);
    Surface page = whitePage(width, height);
    cairo_t* cr = cairo_create(page.get());
    // The viewport spans the whole page, so librsvg scales the drawing to the pixel size that
    // cairo paints at.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    EXPECT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, &error));
    cairo_destroy(cr);
    g_object_unref(handle);
    return inkBox(page.get());
}

// The start-up design with only its axle loads replaced, computed over the given range of
// thicknesses.
ThicknessDesign designOf(std::string_view axleLoads, const ThicknessRange& range = {}) {
    DesignInput input = startupDesignInput();
    input.initialAxleLoads = axleLoads;
    return designSlabThickness(input, range);
}

struct ChartCase {
    const char* name;
    ChartModel chart;
    // Pixels per unit of the chart's page. At 150.0 / 96 = 1.5625 a width of 600 would become
    // lround(937.5) = 938 pixels.
    double scale;
};

// Each shape alone, so that one out of place cannot hide behind another.
// Texts may differ by hinting, not by a misplaced anchor, size or turn.
TEST(CairoChart, PlacesEveryShapeAsTheSvgDoes) {
    const ChartCase cases[] = {
        {"printed page, trial at the thinnest", thicknessChartModel(designOf("2100"), "0.23"), 1.0},
        {"printed page at 150 dpi, trial to the right", thicknessChartModel(designOf("21005"), "0.37"), 150.0 / 96},
        {"window page, failed runs and a coarse range",
         thicknessChartModel(designOf("9e9", ThicknessRange("0.10", "0.30", "0.02")), "0.2", {600, 340, false}), 1.0},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = static_cast<int>(std::lround(c.chart.page.width * c.scale));
        const int height = static_cast<int>(std::lround(c.chart.page.height * c.scale));
        // A copy of the whole model, so that the page and everything but the shape list stay as
        // they were while one shape after another takes the list's place.
        ChartModel alone = c.chart;
        for (std::size_t i = 0; i < c.chart.shapes.size(); ++i) {
            alone.shapes = {c.chart.shapes[i]};
            const InkBox painted = paintedByCairo(alone, width, height);
            const InkBox drawn = drawnByLibrsvg(alone, width, height);
            const int tolerance = std::holds_alternative<ChartLabel>(c.chart.shapes[i]) ? 2 : 1;
            // Both boxes must hold ink before they are compared: two blank pages have equal boxes
            // and would agree at distance 0.
            EXPECT_TRUE(!painted.empty() && !drawn.empty() && painted.apartFrom(drawn) <= tolerance)
                << "shape " << i << " of kind " << c.chart.shapes[i].index() << ": cairo " << painted << ", librsvg "
                << drawn;
        }
    }
}

}  // namespace
}  // namespace korvane
