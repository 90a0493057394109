#pragma once

#include <cairo.h>
#include <pango/pangocairo.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace korvane {

// Draws pango's layouts with each font cut down beforehand to the glyphs the
// document uses. Pango shapes and places the glyphs with the installed font
// as ever; only the font that reaches cairo is small. cairo 1.16 subsets a
// font itself, but reads a CJK face's whole outline table for it (some
// 20 MB for each face, each document), and then writes every subroutine
// slot of the face: with a subset of a few hundred glyphs, the same pages
// take a fraction of the time and bytes.
//
// The process keeps the cut fonts: the next document whose glyphs a cut
// holds draws with it, and cairo keeps what it measured of it.
//
// Collect every layout first, then call subsetFonts(), then draw. A run
// whose font cannot be subset (synthetic bold or slant, a font HarfBuzz
// cannot cut, a glyph the font lacks) is drawn by pango as before.
class GlyphSubsets {
public:
    GlyphSubsets();
    ~GlyphSubsets();
    GlyphSubsets(const GlyphSubsets&) = delete;
    GlyphSubsets& operator=(const GlyphSubsets&) = delete;

    void collect(PangoLayout* layout);
    void subsetFonts();

    // The layout's top left at (x, top).
    void showLayout(cairo_t* cr, PangoLayout* layout, double x, double top) const;
    // One line of it, the layout's left edge at x and the line's baseline at y.
    void showLine(cairo_t* cr, PangoLayout* layout, int line, double x, double baseline) const;

    // Whether the run is drawn from its font's cut; otherwise pango draws it
    // with the installed font, to the same pixels but with cairo's slower,
    // larger subset of the whole face.
    bool drawsFromCut(const PangoLayoutRun* run) const { return cutFor(run) != nullptr; }

    struct Subset;

private:
    using FontFile = std::pair<std::string, int>;  // path and face index

    const Subset* subsetOf(PangoFont* font) const;
    const Subset* cutFor(const PangoLayoutRun* run) const;
    bool showRuns(cairo_t* cr, const char* text, PangoLayoutIter* iter, double x, double y, int lineX,
                  int lineBaseline) const;
    void showRun(cairo_t* cr, const char* text, PangoLayoutRun* run, double x, double y) const;

    std::map<FontFile, std::unique_ptr<Subset>> subsets_;
};

}  // namespace korvane
