#include "pdf/PangoMarkup.h"

#include "report/InlineMarkup.h"

#include <pango/pango.h>

#include <cmath>

namespace korvane {

// A kept stretch is one span without breaks around all its runs: pango may
// break at the edge of such a span, so a span per run would not hold.
std::string pangoMarkup(std::string_view marked, double scriptSize) {
    const std::string sized = "\" size=\"" + std::to_string(std::lround(scriptSize * PANGO_SCALE)) + "\">";
    std::string out;
    bool kept = false;
    for (const TextRun& run : textRuns(marked)) {
        if (run.unbroken != kept) out += run.unbroken ? "<span allow_breaks=\"false\">" : "</span>";
        kept = run.unbroken;
        char* escaped = g_markup_escape_text(run.text.data(), static_cast<gssize>(run.text.size()));
        if (run.script == Script::normal) {
            out += escaped;
        } else if (scriptSize > 0) {
            out += std::string("<span baseline_shift=\"") +
                   (run.script == Script::subscript ? "subscript" : "superscript") + sized + escaped + "</span>";
        } else {
            out += run.script == Script::subscript ? "<sub>" : "<sup>";
            out += escaped;
            out += run.script == Script::subscript ? "</sub>" : "</sup>";
        }
        g_free(escaped);
    }
    if (kept) out += "</span>";
    return out;
}

}  // namespace korvane
