#pragma once

#include "calc/ThicknessDesign.h"
#include "input/DesignInput.h"
#include "workbench/DesignView.h"

#include <optional>
#include <ostream>
#include <string>

namespace korvane::cli {

// What --design was asked for.
struct DesignRequest {
    DesignRangeTexts range = defaultDesignRange();
    std::optional<std::string> bxReadings;  // "H:BX,H:BX", as --bx takes them
    std::optional<std::string> csvPath;
    std::optional<std::string> chartPath;
    bool json = false;
    bool report = false;
    std::string reportPath;
};

// Designs the slab thickness for `input`, prints the table (or JSON) to `out`
// and saves what was asked for. Returns the exit status: 0 when some
// thickness is adequate, 1 when none is, 2 on a bad range, a failed save or
// when no thickness could be calculated at all.
int runDesign(const DesignRequest& request, const DesignInput& input, std::ostream& out, std::ostream& err);

// The table for a person, and the thinnest adequate thickness.
std::string describeDesign(const ThicknessDesign& design, const std::string& step);

// {"input": {...}, "design": {"from", "to", "step", "bxReadings": [{"slabThickness",
// "tempStressCoefficient"}, ...], "rows": [{"slabThickness": TEXT, "tempStressCoefficient": TEXT,
// "bxSource": "trial", "reading", "interpolated" or "nearest", then "lOverR": TEXT or null,
// "result": {...}[, "outsideMethod": true]; or "error": {...}}], "thinnestAdequate": TEXT or null}}
void appendDesignJson(std::string& out, const DesignRequest& request, const DesignInput& input,
                      const ThicknessDesign& design);

}  // namespace korvane::cli
