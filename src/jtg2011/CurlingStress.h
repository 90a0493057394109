#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"

namespace korvane::jtg2011 {

// t = L/(3r), with rg for a two-layer slab.
Checked curlingArgument(Checked L, Checked r);
inline constexpr FormulaForm curlingArgumentForm{"t", "L÷(3r)", "", "TCCS 39 式(23)"};
inline constexpr FormulaForm twoLayerCurlingArgumentForm{"t", "L÷(3r_{g})", "", ""};

// TCCS 39:2022 formula 23: the curling coefficient of a single-layer slab,
// CL = 1 − (sinh t·cos t + cosh t·sin t)/(cos t·sin t + sinh t·cosh t).
Checked curlingCoefficient(Checked t);
inline constexpr FormulaForm curlingCoefficientForm{
    "C_{L}", "1−(sinh t cos t+cosh t sin t)÷(cos t sin t+sinh t cosh t)", "", "TCCS 39 式(23)"};

// Formula 28: the contact stiffness between slab and base, kn = ½(hc/Ec + hb/Eb)⁻¹,
Checked contactStiffness(Checked hc, Checked Ec, Checked hb, Checked Eb);
inline constexpr FormulaForm contactStiffnessForm{"k_{n}", "½(h_{c}÷E_{c}+h_{b}÷E_{b})^{−1}", "MPa/m",
                                                  "TCCS 39 式(28)"};
// and its value over an asphalt separation layer.
inline constexpr double separatedContactStiffness = 3000;  // MPa/m
inline constexpr FormulaForm separatedContactStiffnessForm{"k_{n}", "", "MPa/m", "TCCS 39 式(28)"};
// rβ = (Dc·Db/((Dc + Db)·kn))^(1/4).
Checked contactRadius(Checked Dc, Checked Db, Checked kn);
inline constexpr FormulaForm contactRadiusForm{"r_{β}", "[D_{c}D_{b}÷((D_{c}+D_{b})k_{n})]^{1/4}", "m", ""};
// ξ = −(kn·rg⁴ − Dc)·rβ³/((kn·rβ⁴ − Dc)·rg³).
Checked layerInteraction(Checked kn, Checked rg, Checked rBeta, Checked Dc);
inline constexpr FormulaForm layerInteractionForm{
    "ξ", "−(k_{n}r_{g}^{4}−D_{c})r_{β}^{3}÷[(k_{n}r_{β}^{4}−D_{c})r_{g}^{3}]", "", "TCCS 39 式(28)"};
// CL = 1 − 1/(1 + ξ)·(sinh t·cos t + cosh t·sin t)/(cos t·sin t + sinh t·cosh t).
Checked twoLayerCurlingCoefficient(Checked t, Checked xi);
inline constexpr FormulaForm twoLayerCurlingCoefficientForm{
    "C_{L}", "1−1÷(1+ξ)×(sinh t cos t+cosh t sin t)÷(cos t sin t+sinh t cosh t)", "", "TCCS 39 式(28)"};

// BL = 1.77·e^(−4.48·hc)·CL − 0.131·(1 − CL).
Checked curlingStressCoefficient(Checked hc, Checked CL);
inline constexpr FormulaForm curlingStressCoefficientForm{"B_{L}", "1.77e^{−4.48h_{c}}C_{L}−0.131(1−C_{L})", "",
                                                          "TCCS 39 式(23)"};
// Formula 22: σt,max = αc·hc·Ec·Tg/2·BL.
Checked maximumCurlingStress(Checked alphaC, Checked hc, Checked Ec, Checked Tg, Checked BL);
inline constexpr FormulaForm maximumCurlingStressForm{"σ_{t,max}", "α_{c}h_{c}E_{c}T_{g}÷2×B_{L}", "MPa",
                                                      "TCCS 39 式(22)"};
// Formula 24: kt = (fr/σt,max)·[at·(σt,max/fr)^bt − ct].
Checked temperatureFatigueCoefficient(Checked fr, Checked sigmaTmax, Checked at, Checked bt, Checked ct);
inline constexpr FormulaForm temperatureFatigueCoefficientForm{
    "k_{t}", "(f_{r}÷σ_{t,max})[a_{t}(σ_{t,max}÷f_{r})^{b_{t}}−c_{t}]", "", "TCCS 39 式(24)"};
// σtr = kt·σt,max.
Checked temperatureFatigueStress(Checked kt, Checked sigmaTmax);
inline constexpr FormulaForm temperatureFatigueStressForm{"σ_{tr}", "k_{t}σ_{t,max}", "MPa", "TCCS 39 式(24)"};

}  // namespace korvane::jtg2011
