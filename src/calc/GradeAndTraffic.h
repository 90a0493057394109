#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

namespace korvane {

void deriveGradeParameters(const DesignInput& input, DesignResult& result);
void analyseTraffic(const DesignInput& input, DesignResult& result);
void selectConcreteProperties(const DesignInput& input, DesignResult& result);

}  // namespace korvane
