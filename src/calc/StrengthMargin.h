#pragma once

#include "calc/DesignResult.h"

namespace korvane {

// fr − γr(σpr+σtr) in MPa, rounded half to even to the three decimals of the
// combined stress: what the slab has to spare, negative when it is not
// adequate.
double strengthMargin(const DesignResult& result);

}  // namespace korvane
