#pragma once

#include "report/FullReport.h"

#include <set>
#include <string>
#include <string_view>

namespace korvane {

// Which characters the installed fonts can draw, as pango finds them through
// fontconfig: the font a family matches and every font it falls back on.
// Pango draws a character that no font has as a box with its code, and with
// no font at all it fails inside its shaping; the PDF writer asks here first.
// Read once from fontconfig's configuration, which pango shares.
class FontCoverage {
public:
    FontCoverage();

    // Records the characters of `text` (UTF-8) that no font has. Controls
    // and invisible format characters need no glyph.
    void check(std::string_view text);

    // Throws DocumentWriterError, naming the missing characters and the fonts
    // to install, when check() found one.
    void requireAll() const;

private:
    struct Fonts;
    const Fonts* fonts_;
    std::set<char32_t> missing_;
};

// Every text the PDF of `report` draws, the chart's and the footer's
// included, checked before pango shapes any of it. Throws
// DocumentWriterError when a character is missing.
void requireFontsFor(const FullReport& report);

}  // namespace korvane
