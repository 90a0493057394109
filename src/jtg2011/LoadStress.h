#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"

namespace korvane::jtg2011 {

// The standard axle, Ps.
inline constexpr double standardAxleLoad = 100;  // kN

// TCCS 39:2022 formula 11: the load stress of an axle P at the critical load
// position of a single-layer slab, 1.47×10⁻³·r^0.70·hc⁻²·P^0.94.
Checked singleLayerLoadStress(Checked r, Checked hc, Checked P);
inline constexpr FormulaForm standardLoadStressForm{"σ_{ps}", "1.47×10^{−3}r^{0.70}h_{c}^{−2}P_{s}^{0.94}", "MPa",
                                                    "TCCS 39 式(11)"};
inline constexpr FormulaForm heaviestLoadStressForm{"σ_{pm}", "1.47×10^{−3}r^{0.70}h_{c}^{−2}P_{m}^{0.94}", "MPa",
                                                    "TCCS 39 式(11)"};
// Formula 25: of a two-layer slab, 1.45×10⁻³/(1 + Db/Dc)·rg^0.65·hc⁻²·P^0.94.
Checked twoLayerLoadStress(Checked Dc, Checked Db, Checked rg, Checked hc, Checked P);
inline constexpr FormulaForm twoLayerStandardLoadStressForm{
    "σ_{ps}", "1.45×10^{−3}÷(1+D_{b}÷D_{c})×r_{g}^{0.65}h_{c}^{−2}P_{s}^{0.94}", "MPa", "TCCS 39 式(25)"};
inline constexpr FormulaForm twoLayerHeaviestLoadStressForm{
    "σ_{pm}", "1.45×10^{−3}÷(1+D_{b}÷D_{c})×r_{g}^{0.65}h_{c}^{−2}P_{m}^{0.94}", "MPa", "TCCS 39 式(25)"};

// kf = Ne^λ.
Checked loadFatigueCoefficient(Checked Ne, Checked lambda);
inline constexpr FormulaForm loadFatigueCoefficientForm{"k_{f}", "N_{e}^{λ}", "", ""};
// σpr = kr·kf·kc·σps.
Checked loadFatigueStress(Checked kr, Checked kf, Checked kc, Checked sigmaPs);
inline constexpr FormulaForm loadFatigueStressForm{"σ_{pr}", "k_{r}k_{f}k_{c}σ_{ps}", "MPa", ""};
// σp,max = kr·kc·σpm.
Checked maximumLoadStress(Checked kr, Checked kc, Checked sigmaPm);
inline constexpr FormulaForm maximumLoadStressForm{"σ_{p,max}", "k_{r}k_{c}σ_{pm}", "MPa", ""};

// Formula 27: the base's own load stress under a two-layer slab,
// 1.41×10⁻³/(1 + Dc/Db)·rg^0.68·hb⁻²·Ps^0.94.
Checked baseLoadStress(Checked Dc, Checked Db, Checked rg, Checked hb, Checked Ps);
inline constexpr FormulaForm baseLoadStressForm{
    "σ_{bps}", "1.41×10^{−3}÷(1+D_{c}÷D_{b})×r_{g}^{0.68}h_{b}^{−2}P_{s}^{0.94}", "MPa", "TCCS 39 式(27)"};
// The fatigue exponent of a lean or roller-compacted concrete base.
inline constexpr double baseFatigueExponent = 0.065;
// σbpr = Ne^0.065·kc·σbps.
Checked baseLoadFatigueStress(Checked Ne, Checked kc, Checked sigmaBps);
inline constexpr FormulaForm baseLoadFatigueStressForm{"σ_{bpr}", "N_{e}^{0.065}k_{c}σ_{bps}", "MPa", ""};

}  // namespace korvane::jtg2011
