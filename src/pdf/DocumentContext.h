#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>

namespace korvane {

using PangoContextPtr = std::shared_ptr<PangoContext>;

// A pango context for `cr` in Simplified Chinese, the documents' language,
// whatever the user's locale: the shaper picks a CJK font's glyph forms
// (its digits among them) by language, and a report should not look
// otherwise on another machine. Unhinted and unrounded, so that a picture
// and a PDF place the text alike, where the fonts' advances put it.
PangoContextPtr documentContext(cairo_t* cr);

}  // namespace korvane
