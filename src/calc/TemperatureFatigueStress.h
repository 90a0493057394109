#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "input/DesignInput.h"

namespace korvane {

void computeTemperatureFatigueStress(const DesignInput& input, DesignResult& result);

// Formula B.2.2: the slab's maximum warping stress σtm, h thick under the
// temperature gradient Tg, with the temperature stress coefficient Bx.
Checked warpingStress(Checked Ec, Checked h, Checked Tg, Checked Bx);
// Formula B.2.3: the temperature fatigue stress coefficient kt, with the
// regression coefficients a, b and c of the natural zone.
Checked temperatureFatigueCoefficient(Checked fr, Checked sigmaTm, Checked a, Checked b, Checked c);
// Formula B.2.1: σtr = kt·σtm.
Checked temperatureFatigueStress(Checked kt, Checked sigmaTm);

}  // namespace korvane
