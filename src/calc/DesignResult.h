#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// Every value of one calculation, each held at the precision the later stages
// and the report read it at.
struct DesignResult {
    // Grade parameters and traffic
    std::int16_t designPeriod = 0;  // years
    std::string safetyClass;
    float eta = 0;
    float kc = 0;
    float gammaR = 0;
    float Ne = 0;  // never rounded
    std::string trafficClass;
    float fr = 0;  // MPa
    float Ec = 0;  // MPa
    // Base equivalent modulus and stiffness radius
    double Ex = 0;  // MPa, 0 decimals
    double Dx = 0;  // MN-m, 2 decimals
    double hx = 0;  // m, 3 decimals
    double a = 0;   // 3 decimals
    double b = 0;   // 3 decimals
    double Et = 0;  // MPa, 0 decimals
    float r = 0;    // m, 3 decimals rounded as a double
    // Load fatigue stress
    float sigmaPs = 0;  // MPa, 3 decimals
    float kr = 0;
    double fatigueExponent = 0;
    float kf = 0;
    float sigmaPr = 0;  // MPa, 3 decimals rounded from single
    // Temperature fatigue stress
    float Tg = 0;  // ℃/m
    double tempA = 0;
    double tempB = 0;
    float tempC = 0;
    float sigmaTm = 0;  // MPa, 3 decimals
    float kt = 0;       // 3 decimals
    float sigmaTr = 0;  // MPa, 3 decimals rounded from single
    // Combined stress check
    float combinedStress = 0;  // MPa, 3 decimals rounded from single
    bool thicknessAdequate = false;

    bool operator==(const DesignResult&) const = default;
};

}  // namespace korvane
