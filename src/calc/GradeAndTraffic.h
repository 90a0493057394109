#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/FormulaForm.h"
#include "input/DesignInput.h"

#include <string_view>

namespace korvane {

void deriveGradeParameters(const DesignInput& input, DesignResult& result);

// Table A.2.2: whether η of this grade follows the pavement width (the lower
// grades, and any text the table does not name) rather than the grade alone.
bool etaReadsPavementWidth(std::string_view highwayGrade);
// η where the pavement is wider than 7 m and the wheel paths spread.
inline constexpr float etaWidePavement = 0.39f;

void analyseTraffic(const DesignInput& input, DesignResult& result);
void selectConcreteProperties(const DesignInput& input, DesignResult& result);

// Formula A.2.2: the cumulative standard axle loads over t years, from Ns a
// day in the first year, growing by gr percent a year, spread by η.
Checked cumulativeAxleLoads(Checked Ns, Checked gr, Checked t, Checked eta);
// Printed with gr as a fraction, as the report puts it in.
inline constexpr FormulaForm cumulativeAxleLoadsForm{"N_{e}", "N_{s}×[(1+g_{r})^{t}−1]×365×η÷g_{r}", "次", "式(A.2.2)"};

}  // namespace korvane
