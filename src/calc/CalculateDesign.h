#pragma once

#include "calc/DesignResult.h"
#include "input/DesignFields.h"
#include "input/DesignInput.h"

#include <span>
#include <string_view>

namespace korvane {

// Runs the steps of the method in order on a fresh result, from the grade
// parameters to the combined stress check. Throws CalculationError at the
// first fault; never returns a partial result.
DesignResult calculateDesign(const DesignInput& input);

// calculateDesign in two parts, for designs of one set of inputs at many
// thicknesses: the stages that read neither the slab thickness nor Bx (grade,
// traffic, materials, the base's equivalent modulus) run once, and
// calculateAtThickness runs the rest on a copy of their result for inputs that
// differ from them in those two fields alone. Each throws CalculationError.
DesignResult calculateThicknessIndependent(const DesignInput& input);
DesignResult calculateAtThickness(const DesignInput& input, DesignResult independent);

// One failing point of the pipeline, for telling the user where a run stopped.
struct StageInfo {
    std::string_view operation;  // e.g. "computeLoadFatigueStress"
    std::string_view title;      // e.g. "荷载疲劳应力计算"
    std::span<const DesignField> reads;
};

const StageInfo* findStage(std::string_view operation);

}  // namespace korvane
