// Load stresses: TCCS 39:2022 formula 11 (single-layer slab), 25 (two-layer
// slab) and 27 (the base of a two-layer slab), and the fatigue and heaviest-
// axle stresses formed from them. A thickness to the power −2 is divided out
// as a product, as every square of a length is.
#include "jtg2011/LoadStress.h"

namespace korvane::jtg2011 {

// 1.47×10⁻³·r^0.70·hc⁻²·P^0.94
Checked singleLayerLoadStress(Checked r, Checked hc, Checked P) {
    return 1.47e-3 * pow(r, 0.70) / (hc * hc) * pow(P, 0.94);
}

// 1.45×10⁻³/(1 + Db/Dc)·rg^0.65·hc⁻²·P^0.94
Checked twoLayerLoadStress(Checked Dc, Checked Db, Checked rg, Checked hc, Checked P) {
    return 1.45e-3 / (1 + Db / Dc) * pow(rg, 0.65) / (hc * hc) * pow(P, 0.94);
}

// kf = Ne^λ
Checked loadFatigueCoefficient(Checked Ne, Checked lambda) { return pow(Ne, lambda); }

// σpr = kr·kf·kc·σps
Checked loadFatigueStress(Checked kr, Checked kf, Checked kc, Checked sigmaPs) { return kr * kf * kc * sigmaPs; }

// σp,max = kr·kc·σpm
Checked maximumLoadStress(Checked kr, Checked kc, Checked sigmaPm) { return kr * kc * sigmaPm; }

// 1.41×10⁻³/(1 + Dc/Db)·rg^0.68·hb⁻²·Ps^0.94
Checked baseLoadStress(Checked Dc, Checked Db, Checked rg, Checked hb, Checked Ps) {
    return 1.41e-3 / (1 + Dc / Db) * pow(rg, 0.68) / (hb * hb) * pow(Ps, 0.94);
}

// σbpr = Ne^0.065·kc·σbps
Checked baseLoadFatigueStress(Checked Ne, Checked kc, Checked sigmaBps) {
    return pow(Ne, baseFatigueExponent) * kc * sigmaBps;
}

}  // namespace korvane::jtg2011
