#pragma once

#include "input/DesignInputControls.h"

#include <string>
#include <string_view>

namespace korvane::cli {

// Sets the fields of one batch line, a JSON object such as
// {"slabThickness": "0.24", "steelFibre": 1}, on the controls. Returns an
// empty text on success, else what is wrong with the line.
std::string applyBatchLine(std::string_view line, DesignInputControls& controls);

}  // namespace korvane::cli
