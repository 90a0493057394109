#pragma once

#include "jtg2011/DesignInput.h"
#include "report/FullReport.h"
#include "report2011/FullReportContent.h"
#include "text/MessageSink.h"
#include "workbench/DesignView.h"

#include <optional>
#include <string>
#include <variant>

namespace korvane::jtg2011 {

// What 完整计算书… asks of the 2011 check, in the window and on the page
// alike: the inputs as they stand, the design's range as shown, the cover.
struct FullReportRequest {
    DesignInput input;
    std::optional<DesignRangeTexts> range;
    CoverBlock cover;
    std::string footerName;  // the name of the file it is written to
};

// The report's source: the check of the inputs as typed, with the design over
// the range when the range reads. Else the check's message box (no cover is
// worth asking for then), or the cap of the first cover field beyond it.
std::variant<FullReportSource, Message> fullReportSource(const FullReportRequest& request);

}  // namespace korvane::jtg2011
