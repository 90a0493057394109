#include "pdf/DocumentContext.h"

namespace korvane {

PangoContextPtr documentContext(cairo_t* cr) {
    PangoContextPtr context(pango_cairo_create_context(cr), [](PangoContext* c) { g_object_unref(c); });
    pango_context_set_language(context.get(), pango_language_from_string("zh-cn"));
    // One device unit is one point on a PDF surface: at pango's default of
    // 96 dpi a "12" font would print at 16 pt.
    pango_cairo_context_set_resolution(context.get(), 72);
    // Glyphs where the font's advances put them: rounding each to a whole
    // unit suits a screen's pixels, and spaces a printed line unevenly.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    return context;
}

}  // namespace korvane
