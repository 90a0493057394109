#pragma once

#include "calc/DesignResult.h"

namespace korvane {

void checkCombinedStress(DesignResult& result);

}  // namespace korvane
