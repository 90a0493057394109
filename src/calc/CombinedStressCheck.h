#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"

namespace korvane {

void checkCombinedStress(DesignResult& result);

// The reliability-weighted combined stress γr(σpr + σtr) of the limit state
// γr(σpr + σtr) ≤ fr.
Checked combinedStress(Checked gammaR, Checked sigmaPr, Checked sigmaTr);

}  // namespace korvane
