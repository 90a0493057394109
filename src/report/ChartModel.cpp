/*
 * Estimates the space a chart label takes, without font metrics, and tests whether a line segment
 * meets a box. labelBox turns the width from estimatedEms into a rectangle on a page whose y grows
 * downwards; ChartBox::crosses can then be asked about that rectangle.
 */
#include "report/ChartModel.h"

#include "report/InlineMarkup.h"

#include <algorithm>
#include <cmath>

namespace korvane {

double estimatedEms(std::string_view marked) {
    double ems = 0;
    for (const TextRun& run : textRuns(marked)) {
        // Scripts are set at 70 % of the size, as every painter sets them.
        const double scale = run.script == Script::normal ? 1.0 : chartScriptScale;
        for (const char c : run.text) {
            const auto byte = static_cast<unsigned char>(c);
            // Continuation bytes are skipped, so each UTF-8 character counts once, by its lead
            // byte. Leads from 0xE3 up start at U+3000, which takes in Chinese: "厚度h" gives 1 + 1
            // + 0.6 = 2.6.
            if ((byte & 0xC0) == 0x80) continue;
            ems += (byte >= 0xE3 ? 1.0 : 0.6) * scale;
        }
    }
    return ems;
}

ChartBox labelBox(const ChartLabel& label, const ChartPage& page) {
    const double size = label.size.value_or(page.fontSize);
    const double width = estimatedEms(label.text) * size;
    const TextAnchor anchor = label.anchor.value_or(TextAnchor::start);
    const double start = anchor == TextAnchor::start ? 0 : anchor == TextAnchor::middle ? -width / 2 : -width;
    // Along the text from `start`, across it from the ascent to the descent.
    const double along0 = start, along1 = start + width, across0 = -0.85 * size, across1 = 0.15 * size;
    // Only quarter turns are rotated; a label at any other angle gets its upright box. At size 10,
    // a 12 wide label centred on (100, 50) and turned by 90 spans x 98.5 to 108.5 and y 44 to 56.
    if (std::abs(std::abs(label.rotation) - 90) < 1e-9) {
        const double turn = label.rotation > 0 ? 1 : -1;
        const double x0 = label.x - turn * across0, x1 = label.x - turn * across1;
        const double y0 = label.y + turn * along0, y1 = label.y + turn * along1;
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }
    return {label.x + along0, label.y + across0, label.x + along1, label.y + across1};
}

bool ChartBox::crosses(double x1, double y1, double x2, double y2) const {
    // Liang-Barsky: clip the segment to the box.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - left, right - x1, y1 - top, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment is parallel to this edge, so it misses only when it lies outside; touching
        // counts as crossing. A segment of zero length becomes a test of one point.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p enters the box, positive p leaves it. For a box from 0 to 10, (-5, 5) to (15,
        // 5) enters at 0.25 and leaves at 0.75.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace korvane
