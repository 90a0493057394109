#pragma once

#include "pdf/GlyphSubsets.h"
#include "report/ChartModel.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <vector>

namespace korvane {

// Paints a chart model with cairo, its labels laid out by pango: as vectors
// on a PDF page or as pixels for a picture. The labels are laid out once,
// when the painter is made, so that a PDF can cut its fonts to them before
// the page is drawn.
class CairoChart {
public:
    // Lays the labels out in the document's context for `cr`.
    CairoChart(cairo_t* cr, const ChartModel& chart);

    // Adds the labels' glyphs to the document's fonts.
    void collect(GlyphSubsets& subsets) const;

    // The chart scaled into `width` × `height` at the current origin, centred
    // where the box has another shape than the page; texts through `text`.
    void paint(cairo_t* cr, double width, double height, const GlyphSubsets& text) const;

private:
    const ChartModel& chart_;
    std::vector<std::shared_ptr<PangoLayout>> layouts_;  // one per label, in the shapes' order
};

}  // namespace korvane
