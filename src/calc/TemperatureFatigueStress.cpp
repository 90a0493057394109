// Temperature fatigue stress: JTG D40-2002 Table 3.0.8 (Tg), formula B.2.2
// (warping stress σtm), formula B.2.3 with Table B.2.3 (kt) and formula B.2.1
// (σtr = kt·σtm).
#include "calc/TemperatureFatigueStress.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"
#include "calc/TextKeyedTable.h"

#include <array>
#include <string_view>

namespace korvane {
namespace {

struct ZoneRow {
    std::string_view zone;  // empty in the last row, which any other text takes
    float Tg;               // ℃/m
    double a;
    double b;
    float c;
};

constexpr std::array<ZoneRow, 6> zoneTable{{
    {"Ⅱ区", 88.0f, 0.828, 0.041, 1.323f},
    {"Ⅲ区", 95.0f, 0.855, 0.041, 1.355f},
    {"Ⅳ区", 92.0f, 0.841, 0.058, 1.323f},
    {"Ⅴ区", 88.0f, 0.871, 0.071, 1.287f},
    {"Ⅵ区", 92.0f, 0.837, 0.038, 1.382f},
    {"", 98.0f, 0.834, 0.052, 1.270f},  // Ⅶ区 and any other text
}};

}  // namespace

// Formula B.2.2: σtm = αc·Ec·h·Tg·Bx/2
Checked warpingStress(Checked Ec, Checked h, Checked Tg, Checked Bx) {
    return concreteThermalExpansion * Ec * h * Tg * Bx / 2;
}

// Formula B.2.3: kt = fr/σtm·[a·(σtm/fr)^c − b], with fr/σtm taken as a single.
Checked temperatureFatigueCoefficient(Checked fr, Checked sigmaTm, Checked a, Checked b, Checked c) {
    return narrow(fr / sigmaTm) * (a * pow(sigmaTm / fr, c) - b);
}

// Formula B.2.1: σtr = kt·σtm
Checked temperatureFatigueStress(Checked kt, Checked sigmaTm) { return kt * sigmaTm; }

void selectTemperatureZone(const DesignInput& input, DesignResult& result) {
    const ZoneRow& zone = rowForText(zoneTable, &ZoneRow::zone, input.naturalZone);
    result.Tg = zone.Tg;
    result.tempA = zone.a;
    result.tempB = zone.b;
    result.tempC = zone.c;
}

void computeTemperatureFatigueStress(double h, double Bx, DesignResult& result) {
    ArithmeticFaults faults("computeTemperatureFatigueStress");
    faults.computing("翘曲应力 σtm");
    result.sigmaTm = faults.single(roundHalfEven(faults.value(warpingStress(result.Ec, h, result.Tg, Bx)), 3));

    faults.computing("温度疲劳应力系数 kt");
    const Checked kt =
        temperatureFatigueCoefficient(result.fr, result.sigmaTm, result.tempA, result.tempB, result.tempC);
    result.kt = faults.single(roundHalfEven(faults.value(kt), 3));

    // Rounded from the product narrowed to single.
    faults.computing("温度疲劳应力 σtr");
    const float product = faults.single(temperatureFatigueStress(result.kt, result.sigmaTm));
    result.sigmaTr = faults.single(roundHalfEven(product, 3));
}

}  // namespace korvane
