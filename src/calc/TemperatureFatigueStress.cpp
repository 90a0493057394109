// Temperature fatigue stress: JTG D40-2002 Table 3.0.8 (Tg), formula B.2.2
// (warping stress σtm), formula B.2.3 with Table B.2.3 (kt) and formula B.2.1
// (σtr = kt·σtm).
#include "calc/TemperatureFatigueStress.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"
#include "calc/TextKeyedTable.h"
#include "input/DesignFields.h"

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

// Thermal expansion coefficient αc of concrete, 1/℃.
constexpr double thermalExpansion = 1e-5;

}  // namespace

void computeTemperatureFatigueStress(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults fp("computeTemperatureFatigueStress");
    const ZoneRow& zone = rowForText(zoneTable, &ZoneRow::zone, input.naturalZone);
    result.Tg = zone.Tg;
    result.tempA = zone.a;
    result.tempB = zone.b;
    result.tempC = zone.c;

    fp.computing("翘曲应力 σtm");
    const double bx = parseNumberPrefix(input.tempStressCoefficient);
    const double alphaEc = fp.mul(thermalExpansion, static_cast<double>(result.Ec));
    const double h = parseNumberStrict(input.slabThickness, "computeTemperatureFatigueStress",
                                       captionWithoutColon(fieldInfo(DesignField::slabThickness).caption));
    const double warping = fp.div(fp.mul(fp.mul(fp.mul(h, alphaEc), static_cast<double>(result.Tg)), bx), 2.0);
    result.sigmaTm = fp.narrow(roundHalfEven(warping, 3));

    fp.computing("温度疲劳应力系数 kt");
    const double fr = result.fr;
    const double sigmaTm = result.sigmaTm;
    const float q = fp.narrow(fp.div(fr, sigmaTm));
    const double s = fp.div(sigmaTm, fr);
    const double p = fp.pow(s, static_cast<double>(result.tempC));
    const double kt = fp.mul(static_cast<double>(q), fp.sub(fp.mul(result.tempA, p), result.tempB));
    result.kt = fp.narrow(roundHalfEven(kt, 3));

    fp.computing("温度疲劳应力 σtr");
    const double product = fp.mul(static_cast<double>(result.sigmaTm), static_cast<double>(result.kt));
    result.sigmaTr = fp.narrow(roundHalfEven(fp.narrow(product), 3));
}

}  // namespace korvane
