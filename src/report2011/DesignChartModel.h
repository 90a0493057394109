#pragma once

#include "jtg2011/ThicknessDesign.h"
#include "report/ChartModel.h"
#include "report/ThicknessChartModel.h"

namespace korvane::jtg2011 {

// Both limit states against the slab thickness: γr(σpr+σtr) and
// γr(σp,max+σt,max) as curves, fr as a line, the thinnest adequate thickness
// and the trial thickness (the row the input's thickness falls on) marked;
// failed rows are left out of the curves and counted in a note.
ChartModel designChartModel(const ThicknessDesign& design, const ThicknessChartPage& page = printedThicknessChart);

}  // namespace korvane::jtg2011
