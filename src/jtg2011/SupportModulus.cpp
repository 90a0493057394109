// The support of the slab: TCCS 39:2022 formulas 12 to 15.
#include "jtg2011/SupportModulus.h"

#include "jtg2011/CheckedMath.h"

namespace korvane::jtg2011 {

// Ex = Σ(hi²·Ei) / Σhi²
Checked equivalentModulus(std::span<const GranularLayer> layers) {
    Checked weighted = 0;
    Checked squares = 0;
    for (const GranularLayer& layer : layers) {
        const Checked square = Checked(layer.h) * layer.h;
        weighted = weighted + square * layer.E;
        squares = squares + square;
    }
    return weighted / squares;
}

// hx = Σhi
Checked totalThickness(std::span<const GranularLayer> layers) {
    Checked sum = 0;
    for (const GranularLayer& layer : layers) sum = sum + layer.h;
    return sum;
}

// α = 0.86 + 0.26·ln hx
Checked supportExponent(Checked hx) { return 0.86 + 0.26 * log(hx); }

// Et = (Ex/E0)^α·E0
Checked supportModulus(Checked Ex, Checked E0, Checked alpha) { return pow(Ex / E0, alpha) * E0; }

}  // namespace korvane::jtg2011
