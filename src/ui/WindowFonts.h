#pragma once

namespace korvane {

// The font every text of the window is drawn in: Noto Sans CJK SC, which has
// a glyph for every character the program shows (the Roman numerals of the
// natural zones, full-width punctuation, Greek symbols), with the desktop's
// own font behind it for anything else and wherever Noto is not installed.
// Some CJK fonts map Ⅴ to an empty glyph, which Qt's fallback cannot see.
void chooseWindowFonts();

}  // namespace korvane
