#pragma once

#include "calc/Checked.h"
#include "calc/DesignResult.h"
#include "calc/FormulaForm.h"
#include "input/DesignInput.h"

namespace korvane {

// The natural zone's temperature gradient Tg and regression coefficients a,
// b and c, which no slab thickness changes.
void selectTemperatureZone(const DesignInput& input, DesignResult& result);

// The temperature fatigue stress of a slab h thick with the temperature
// stress coefficient Bx, in the zone of `result`.
void computeTemperatureFatigueStress(double h, double Bx, DesignResult& result);

// The thermal expansion coefficient αc of concrete, 1/℃.
inline constexpr double concreteThermalExpansion = 1e-5;

// Formula B.2.2: the slab's maximum warping stress σtm, h thick under the
// temperature gradient Tg, with the temperature stress coefficient Bx.
Checked warpingStress(Checked Ec, Checked h, Checked Tg, Checked Bx);
inline constexpr FormulaForm warpingStressForm{"σ_{tm}", "α_{c}E_{c}hT_{g}B_{x}÷2", "MPa", "式(B.2.2)"};
// Formula B.2.3: the temperature fatigue stress coefficient kt, with the
// regression coefficients a, b and c of the natural zone.
Checked temperatureFatigueCoefficient(Checked fr, Checked sigmaTm, Checked a, Checked b, Checked c);
inline constexpr FormulaForm temperatureFatigueCoefficientForm{"k_{t}", "f_{r}÷σ_{tm}×[a(σ_{tm}÷f_{r})^{c}−b]", "",
                                                               "式(B.2.3)"};
// Formula B.2.1: σtr = kt·σtm.
Checked temperatureFatigueStress(Checked kt, Checked sigmaTm);
inline constexpr FormulaForm temperatureFatigueStressForm{"σ_{tr}", "k_{t}σ_{tm}", "MPa", "式(B.2.1)"};

}  // namespace korvane
