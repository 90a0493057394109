#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"
#include "report/ChartModel.h"

namespace korvane {

// The trial structure as the complete report draws it: slab, base, cushion
// and subgrade from the top down, each with its thickness, material and
// modulus as typed (the slab's modulus as the calculation took it). The
// layers' heights follow their thicknesses, none so thin that its line of
// text does not fit.
inline constexpr double pavementDrawingWidth = 680;
inline constexpr double pavementDrawingHeight = 270;
ChartModel pavementStructureDrawing(const DesignInput& input, const DesignResult& result);

}  // namespace korvane
