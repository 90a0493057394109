#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Marked text (^{}, _{}, ~{}) as pango markup: scripts as <sup>/<sub>, a kept
// stretch as one span without breaks. A chart gives its scripts' size (in
// points, which the document's 72 dpi makes its units) so that they measure as
// the chart's other painters set them, where pango's <sub> scales by the font.
std::string pangoMarkup(std::string_view marked, double scriptSize = 0);

}  // namespace korvane
