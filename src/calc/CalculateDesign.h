#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/LoadFatigueStress.h"
#include "input/DesignFields.h"
#include "input/DesignInput.h"

#include <span>
#include <string_view>

namespace korvane {

// Runs the steps of the method in order on a fresh result, from the grade
// parameters to the combined stress check. Throws CalculationError at the
// first fault; never returns a partial result.
DesignResult calculateDesign(const DesignInput& input);

// What of a design no slab thickness or Bx changes: the result of the stages
// that read neither (grade, traffic, materials, the base's equivalent
// modulus, the natural zone), and the factors of the later stages that read
// neither, each with the fault of its formula, which the stage meets in its
// turn as it always did.
struct ThicknessIndependent {
    DesignResult result;
    Checked stiffnessRatioRoot = 0;  // (Ec/Et)^(1/3)
    LoadFatigueTerms loadFatigue;
};

// calculateDesign in two parts, for designs of one set of inputs at many
// thicknesses: calculateThicknessIndependent once, then calculateAtThickness
// for inputs that differ from them in the slab thickness and Bx alone. Each
// throws CalculationError.
ThicknessIndependent calculateThicknessIndependent(const DesignInput& input);
DesignResult calculateAtThickness(const DesignInput& input, const ThicknessIndependent& independent);
// The same for a slab thickness and a Bx given as the numbers the inputs'
// texts read as (parseNumberPrefix), the thickness a plain decimal, which
// the slab thickness's strict reading accepts.
DesignResult calculateAtThickness(const ThicknessIndependent& independent, double slabThickness, double Bx);

// One failing point of the pipeline, for telling the user where a run stopped.
struct StageInfo {
    std::string_view operation;  // e.g. "computeLoadFatigueStress"
    std::string_view title;      // e.g. "荷载疲劳应力计算"
    std::span<const DesignField> reads;
};

const StageInfo* findStage(std::string_view operation);

}  // namespace korvane
