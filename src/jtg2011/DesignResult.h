#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane::jtg2011 {

struct GranularLayer {
    double h = 0;  // m
    double E = 0;  // MPa

    bool operator==(const GranularLayer&) const = default;
};

// The inputs as the check read them.
struct InputNumbers {
    bool twoLayer = false;
    double hc = 0, L = 0, Ec = 0, nuC = 0, fr = 0, alphaC = 0, Tg = 0, E0 = 0;
    std::vector<GranularLayer> layers;
    // Two-layer slab only.
    double hb = 0, Eb = 0, nuB = 0;
    bool separationLayer = false;
    std::optional<double> baseFr;  // the base's own check
    double Ps = 100;               // kN, the standard axle
    double Pm = 0;                 // kN
    bool neTyped = false;
    // When Ne is computed: Ns a day, gr in %, t in years, η.
    double Ns = 0, gr = 0, years = 0, eta = 0;
    double lambda = 0, kr = 0, kc = 0, gammaR = 0, at = 0, bt = 0, ct = 0;
    std::string trafficClass;

    bool operator==(const InputNumbers&) const = default;
};

// Every value of one check, unrounded, in double. A value that the slab
// model does not use is left empty.
struct DesignResult {
    InputNumbers inputs;
    double Ne = 0;
    double Ex = 0;             // MPa
    double hx = 0;             // m
    double alpha = 0;          // α
    double Et = 0;             // MPa
    double Dc = 0;             // MN·m
    std::optional<double> Db;  // MN·m, two-layer
    std::optional<double> r;   // m, single-layer
    std::optional<double> rg;  // m, two-layer
    double sigmaPs = 0;        // MPa
    double sigmaPm = 0;        // MPa
    double kf = 0;
    double sigmaPr = 0;           // MPa
    double sigmaPmax = 0;         // MPa
    double t = 0;                 // L/(3r)
    std::optional<double> kn;     // MPa/m, two-layer
    std::optional<double> rBeta;  // m, two-layer
    std::optional<double> xi;     // two-layer
    double CL = 0;
    double BL = 0;
    double sigmaTmax = 0;  // MPa
    double kt = 0;
    double sigmaTr = 0;                // MPa
    double fatigueStress = 0;          // γr(σpr + σtr), MPa
    double extremeStress = 0;          // γr(σp,max + σt,max), MPa
    std::optional<double> sigmaBps;    // MPa, a base with its own check
    std::optional<double> sigmaBpr;    // MPa
    std::optional<double> baseStress;  // γr·σbpr, MPa
    bool fatigueAdequate = false;
    bool extremeAdequate = false;
    std::optional<bool> baseAdequate;
    bool thicknessAdequate = false;  // every limit state met

    // r or rg, whichever the model uses.
    double radius() const { return rg ? *rg : r.value_or(0); }
    bool operator==(const DesignResult&) const = default;
};

}  // namespace korvane::jtg2011
