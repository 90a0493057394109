#pragma once

#include "input/DesignFields.h"

#include <string>

namespace korvane {

// One line on an input for its tool tip and the status bar: its meaning, its
// unit, the plausible range and the clause of JTG D40-2002 that uses it.
std::string fieldTip(DesignField field, bool steelFibre);

}  // namespace korvane
