#pragma once

#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"
#include "jtg2011/ThicknessDesign.h"
#include "report/FullReport.h"

#include <optional>
#include <string>

namespace korvane::jtg2011 {

// Everything the complete report by the 2011 method restates. `result` is
// the successful check of `input`.
struct FullReportSource {
    DesignInput input;
    DesignResult result;
    std::optional<ThicknessDesign> design;  // a range of thicknesses was designed
    CoverBlock cover;
    std::string footerName;
    std::string version;  // of the program that calculated
};

// The numbered sections of the complete report by the 2011 method: the
// inputs with the coefficients the designer read from the standard, every
// formula with its numbers put in, both limit states, and the design table
// and chart. Computes nothing the check did not.
FullReport buildFullReport(const FullReportSource& source);

}  // namespace korvane::jtg2011
