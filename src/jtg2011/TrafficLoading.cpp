// Design-lane cumulative standard axles, TCCS 39:2022 formula A.3, the same
// expression as JTG D40-2002 formula A.2.2.
#include "jtg2011/TrafficLoading.h"

namespace korvane::jtg2011 {

Checked designLaneAxleLoads(Checked Ns, Checked gr, Checked t, Checked eta) {
    // No growth: the limit of the geometric sum, t years of Ns a day.
    if (!gr.fault() && gr.value() == 0) return Ns * t * 365 * eta;
    return Ns * (pow(1 + gr, t) - 1) * 365 * eta / gr;
}

TrafficBand trafficBand(double Ne) {
    TrafficBand band;
    for (const double bound : agreedTrafficClassBounds) {
        if (Ne >= bound) {
            band.lower = bound;
        } else {
            band.upper = bound;
            break;
        }
    }
    return band;
}

}  // namespace korvane::jtg2011
