#pragma once

#include <string>
#include <string_view>

namespace korvane::jtg2011 {

// The inputs of a check by the method of JTG D40-2011, as typed. Every
// coefficient the standard tabulates is typed by the engineer, who reads it
// from the standard: nothing here has a built-in value.
struct DesignInput {
    std::string slabModel = "single";    // "single" or "twoLayer"
    std::string slabThickness;           // hc, m
    std::string slabLength;              // L, m
    std::string concreteModulus;         // Ec, MPa
    std::string concretePoisson;         // νc
    std::string flexuralStrength;        // fr, MPa
    std::string thermalExpansion;        // αc, 1/℃
    std::string temperatureGradient;     // Tg, ℃/m
    std::string subgradeModulus;         // E0, MPa
    std::string granularLayers;          // "h:E,h:E,…", top first; m and MPa
    std::string baseThickness;           // hb, m (two-layer slab)
    std::string baseModulus;             // Eb, MPa
    std::string basePoisson;             // νb
    std::string separationLayer = "0";   // "1": an asphalt separation layer between slab and base
    std::string baseFlexuralStrength;    // a lean or roller-compacted concrete base: its own check; empty otherwise
    std::string heaviestAxleLoad;        // Pm, kN
    std::string cumulativeAxleLoads;     // Ne typed directly; empty: computed from the four below
    std::string initialAxleLoads;        // Ns, standard axles a day
    std::string growthRate;              // gr, %
    std::string designPeriod;            // t, years
    std::string laneDistribution;        // η
    std::string fatigueExponent;         // λ
    std::string jointReduction;          // kr
    std::string combinedCoefficient;     // kc
    std::string reliabilityCoefficient;  // γr
    std::string tempRegressionA;         // at
    std::string tempRegressionB;         // bt, the exponent
    std::string tempRegressionC;         // ct, the subtracted term
    std::string trafficClass;            // the engineer's choice, as the report prints it

    bool operator==(const DesignInput&) const = default;
};

inline constexpr std::string_view singleSlab = "single";
inline constexpr std::string_view twoLayerSlab = "twoLayer";

bool isTwoLayer(const DesignInput& input);
bool hasSeparationLayer(const DesignInput& input);
// Ne is typed: the four traffic inputs are not read.
bool neTyped(const DesignInput& input);
// A two-layer slab whose base has its own check (a flexural strength typed).
bool baseChecked(const DesignInput& input);

}  // namespace korvane::jtg2011
