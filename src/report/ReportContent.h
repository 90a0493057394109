#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"
#include "report/ReportDocument.h"

namespace korvane {

// 63 paragraphs in 39 blocks. Computes nothing and cannot fail.
ReportDocument buildReport(const DesignInput& input, const DesignResult& result);

}  // namespace korvane
