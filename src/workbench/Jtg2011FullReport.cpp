/*
 * Gathers what the full report needs, or returns the message that stops it. The check runs first,
 * then the optional design, then the cover is tested against its caps, so a failed check is
 * reported before a cover that is too long.
 */
#include "workbench/Jtg2011FullReport.h"

#include "workbench/FullReportTexts.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011DesignView.h"

#include <KorvaneVersion.h>

namespace korvane::jtg2011 {

std::variant<FullReportSource, Message> fullReportSource(const FullReportRequest& request) {
    FullReportSource source;
    source.input = request.input;
    CheckView check = checkView(request.input);
    if (!check.result) return check.errorBox;
    source.result = std::move(*check.result);
    if (request.range) {
        DesignView design = designView(request.input, *request.range);
        // An unusable range or an empty design does not stop the report; it goes on without a
        // design.
        if (design.shown && !design.design.rows.empty()) source.design = std::move(design.design);
    }
    // The front ends cap what is typed; a cover from anywhere else is refused, never cut.
    if (const CoverField* field = coverFieldBeyondCap(request.cover)) {
        return Message{coverFieldCapText(field->caption), std::string(fullReportTitle)};
    }
    source.cover = request.cover;
    source.footerName = request.footerName;
    source.version = std::string(korvaneVersion);
    return source;
}

}  // namespace korvane::jtg2011
