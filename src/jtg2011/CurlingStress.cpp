// Curling stress: TCCS 39:2022 formulas 22 to 24 (single-layer slab) and 28
// (the two layers' interaction).
#include "jtg2011/CurlingStress.h"

#include "jtg2011/CheckedMath.h"

namespace korvane::jtg2011 {
namespace {

// (sinh t·cos t + cosh t·sin t)/(cos t·sin t + sinh t·cosh t), the term both
// curling coefficients share.
Checked curlingRatio(Checked t) {
    const Checked sh = sinh(t);
    const Checked ch = cosh(t);
    const Checked s = sin(t);
    const Checked c = cos(t);
    return (sh * c + ch * s) / (c * s + sh * ch);
}

}  // namespace

// t = L/(3r)
Checked curlingArgument(Checked L, Checked r) { return L / (3 * r); }

// CL = 1 − ratio(t)
Checked curlingCoefficient(Checked t) { return 1 - curlingRatio(t); }

// kn = ½·(hc/Ec + hb/Eb)⁻¹
Checked contactStiffness(Checked hc, Checked Ec, Checked hb, Checked Eb) { return 0.5 / (hc / Ec + hb / Eb); }

// rβ = (Dc·Db/((Dc + Db)·kn))^(1/4)
Checked contactRadius(Checked Dc, Checked Db, Checked kn) { return sqrt(sqrt(Dc * Db / ((Dc + Db) * kn))); }

// ξ = −(kn·rg⁴ − Dc)·rβ³/((kn·rβ⁴ − Dc)·rg³)
Checked layerInteraction(Checked kn, Checked rg, Checked rBeta, Checked Dc) {
    const Checked rg3 = rg * rg * rg;
    const Checked rb3 = rBeta * rBeta * rBeta;
    return -1 * ((kn * (rg3 * rg) - Dc) * rb3) / ((kn * (rb3 * rBeta) - Dc) * rg3);
}

// CL = 1 − 1/(1 + ξ)·ratio(t)
Checked twoLayerCurlingCoefficient(Checked t, Checked xi) { return 1 - 1 / (1 + xi) * curlingRatio(t); }

// BL = 1.77·e^(−4.48·hc)·CL − 0.131·(1 − CL)
Checked curlingStressCoefficient(Checked hc, Checked CL) { return 1.77 * exp(-4.48 * hc) * CL - 0.131 * (1 - CL); }

// σt,max = αc·hc·Ec·Tg/2·BL
Checked maximumCurlingStress(Checked alphaC, Checked hc, Checked Ec, Checked Tg, Checked BL) {
    return alphaC * hc * Ec * Tg / 2 * BL;
}

// kt = (fr/σt,max)·[at·(σt,max/fr)^bt − ct]
Checked temperatureFatigueCoefficient(Checked fr, Checked sigmaTmax, Checked at, Checked bt, Checked ct) {
    return fr / sigmaTmax * (at * pow(sigmaTmax / fr, bt) - ct);
}

// σtr = kt·σt,max
Checked temperatureFatigueStress(Checked kt, Checked sigmaTmax) { return kt * sigmaTmax; }

}  // namespace korvane::jtg2011
