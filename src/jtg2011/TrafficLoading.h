#pragma once

#include "calc/Checked.h"
#include "calc/FormulaForm.h"

#include <array>
#include <optional>

namespace korvane::jtg2011 {

// Ne = Ns·[(1 + gr)^t − 1]·365·η / gr, gr as a fraction; for a growth rate
// of 0 its limit, Ns·t·365·η.
Checked designLaneAxleLoads(Checked Ns, Checked gr, Checked t, Checked eta);
inline constexpr FormulaForm designLaneAxleLoadsForm{"N_{e}", "N_{s}[(1+g_{r})^{t}−1]×365η÷g_{r}", "次",
                                                     "TCCS 39 式(A.3)"};

// The bounds of the traffic classes on which the sources agree (TCCS 39:2022
// and the Vietnamese rules QĐ 3230/2012, both after JTG D40-2011); their top
// bound differs, and the classes' Chinese names were not found, so the
// engineer chooses the class and Ne is only stated against these.
inline constexpr std::array<double, 3> agreedTrafficClassBounds{3e4, 1e6, 2e7};

// Where Ne lies among the agreed bounds: the bound below it and the bound
// above it, either missing beyond the outermost.
struct TrafficBand {
    std::optional<double> lower;
    std::optional<double> upper;

    bool operator==(const TrafficBand&) const = default;
};
TrafficBand trafficBand(double Ne);

}  // namespace korvane::jtg2011
