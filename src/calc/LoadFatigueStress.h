#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

namespace korvane {

void computeLoadFatigueStress(const DesignInput& input, DesignResult& result);

}  // namespace korvane
