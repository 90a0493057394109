#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

namespace korvane {

void computeBaseEquivalentModulus(const DesignInput& input, DesignResult& result);
void computeStiffnessRadius(const DesignInput& input, DesignResult& result);

}  // namespace korvane
