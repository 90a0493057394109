#pragma once

// The worked examples of TCCS 39:2022 appendix B (after JTG D40-2011), as an
// engineer types them: B.1 a single-layer slab, B.2 a two-layer slab on a
// cement-stabilised base. Ne is typed, as the examples give it.
#include "jtg2011/DesignInput.h"

#include <string>

namespace korvane::support {

inline jtg2011::DesignInput exampleB1() {
    jtg2011::DesignInput input;
    input.slabModel = "single";
    input.slabThickness = "0.23";
    input.slabLength = "4.5";
    input.concreteModulus = "29000";
    input.concretePoisson = "0.15";
    input.flexuralStrength = "4.5";
    input.thermalExpansion = "1e-5";
    input.temperatureGradient = "86";
    input.subgradeModulus = "40";
    input.granularLayers = "0.20:300";
    input.heaviestAxleLoad = "150";
    input.cumulativeAxleLoads = "2.8e4";
    input.fatigueExponent = "0.057";
    input.jointReduction = "1.00";
    input.combinedCoefficient = "1.00";
    input.reliabilityCoefficient = "1.04";
    input.tempRegressionA = "0.841";
    input.tempRegressionB = "1.323";
    input.tempRegressionC = "0.058";
    return input;
}

inline jtg2011::DesignInput exampleB2() {
    jtg2011::DesignInput input = exampleB1();
    input.slabModel = "twoLayer";
    input.slabThickness = "0.26";
    input.slabLength = "4.8";
    input.concreteModulus = "31000";
    input.flexuralStrength = "5.0";
    input.temperatureGradient = "92";
    input.subgradeModulus = "45";
    input.granularLayers = "0.18:300";
    input.baseThickness = "0.20";
    input.baseModulus = "1300";
    input.basePoisson = "0.20";
    input.separationLayer = std::string("0");
    input.heaviestAxleLoad = "180";
    input.cumulativeAxleLoads = "17.07e6";
    input.jointReduction = "0.87";
    input.combinedCoefficient = "1.05";
    input.reliabilityCoefficient = "1.13";
    return input;
}

}  // namespace korvane::support
