#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One <text> element of an SVG document, taken out of it.
struct SvgLabel {
    // The element as written, less its x and y when it has them: two labels with
    // the same element draw the same pixels wherever they stand.
    std::string element;
    // The anchor, in the document's units; only for an element placed by x and y
    // (a transformed one is drawn where its own transform puts it).
    bool placed = false;
    double x = 0;
    double y = 0;
    // What the text may cover, in the document's units from its anchor, by
    // its font size and length: a guess that is checked once the text is drawn.
    double left = 0;
    double right = 0;
    double above = 0;
    double below = 0;
};

// A document split into its drawing and its texts. The texts are plain
// <text> elements holding characters only; any other text stays in the
// drawing. Each label is drawn alone in a document of `rootTag`, so that it
// inherits the root's font and fill as it did in the whole.
struct SvgLabels {
    std::string drawing;
    std::string rootTag;
    std::vector<SvgLabel> labels;
};

SvgLabels takeOutLabels(std::string_view svg);

// A document of the label alone, its anchor at (x, y).
std::string labelDocument(const SvgLabels& split, const SvgLabel& label, double x, double y);

// The document with the font-family list of its root cut to the first family
// that `installed` finds, as a browser picks one; as it was when it finds none.
// Qt SVG 6.4 takes a whole list for the name of one family, finds none such
// and falls back to its default font.
std::string withInstalledFontFamily(std::string_view svg, const std::function<bool(std::string_view)>& installed);

}  // namespace korvane
