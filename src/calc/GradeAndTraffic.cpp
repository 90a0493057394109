// Grade parameters and traffic: JTG D40-2002 Table 3.0.1 (design period and
// safety class), Table A.2.2 (η), Table B.1.2 (kc), formula A.2.2 (Ne),
// Table 3.0.5 (traffic class), Table 3.0.6 (fr) and Table F.3 (Ec).
#include "calc/GradeAndTraffic.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"
#include "calc/TextKeyedTable.h"
#include "input/DesignFields.h"

#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace korvane {
namespace {

struct GradeRow {
    std::string_view grade;  // empty in the last row, which any other text takes
    std::int16_t designPeriod;
    std::string_view safetyClass;
    std::optional<float> eta;  // none where the pavement width decides
    float kc;
    float gammaR;
};

constexpr std::array<GradeRow, 4> gradeTable{{
    {"高速公路", 30, "一级", 0.22f, 1.3f, 1.33f},
    {"一级公路", 30, "二级", 0.22f, 1.25f, 1.23f},
    {"二级公路", 20, "三级", std::nullopt, 1.2f, 1.13f},
    {"", 20, "四级", std::nullopt, 1.1f, 1.11f},
}};

// Width rule for η: more than 7 m of pavement spreads the wheel paths
// (etaWidePavement); a narrower one keeps them together.
constexpr float etaNarrowPavement = 0.62f;
constexpr double widePavementFrom = 7.0;

struct TrafficRow {
    float above;  // Ne strictly greater than this
    std::string_view trafficClass;
    float fr;  // MPa
    float Ec;  // MPa
};

constexpr std::array<TrafficRow, 4> trafficTable{{
    {20000000.0f, "特重交通", 5.0f, 31000.0f},
    {1000000.0f, "重交通", 5.0f, 31000.0f},
    {30000.0f, "中等交通", 4.5f, 29000.0f},
    {-std::numeric_limits<float>::infinity(), "轻交通", 4.0f, 27000.0f},
}};

const GradeRow& gradeRow(std::string_view highwayGrade) {
    return rowForText(gradeTable, &GradeRow::grade, highwayGrade);
}

}  // namespace

bool etaReadsPavementWidth(std::string_view highwayGrade) { return !gradeRow(highwayGrade).eta; }

void deriveGradeParameters(const DesignInput& input, DesignResult& result) {
    const GradeRow& row = gradeRow(input.highwayGrade);
    result.designPeriod = row.designPeriod;
    result.safetyClass = row.safetyClass;
    if (row.eta) {
        result.eta = *row.eta;
    } else {
        const double width = parseNumberStrict(input.pavementWidth, "deriveGradeParameters",
                                               captionWithoutColon(fieldInfo(DesignField::pavementWidth).caption));
        result.eta = width > widePavementFrom ? etaWidePavement : etaNarrowPavement;
    }
    result.kc = row.kc;
    result.gammaR = row.gammaR;
}

// Formula A.2.2: Ne = Ns·[(1+gr)^t − 1]·365·η/gr, with gr in percent.
Checked cumulativeAxleLoads(Checked Ns, Checked gr, Checked t, Checked eta) {
    return Ns * (pow(1 + gr / 100, t) - 1) * 365 * eta / (gr / 100);
}

void analyseTraffic(const DesignInput& input, DesignResult& result) {
    ArithmeticFaults faults("analyseTraffic");
    faults.computing("累计标准轴载作用次数 Ne");
    const double gr = parseNumberPrefix(input.growthRate);
    const double Ns = parseNumberPrefix(input.initialAxleLoads);
    result.Ne = faults.single(cumulativeAxleLoads(Ns, gr, result.designPeriod, result.eta));

    for (const TrafficRow& row : trafficTable) {
        if (result.Ne > row.above) {
            result.trafficClass = row.trafficClass;
            return;
        }
    }
    // A NaN never gets here: the fault checks stop it first.
    result.trafficClass = trafficTable.back().trafficClass;
}

void selectConcreteProperties(const DesignInput&, DesignResult& result) {
    const TrafficRow& row = rowForText(trafficTable, &TrafficRow::trafficClass, result.trafficClass);
    result.fr = row.fr;
    result.Ec = row.Ec;
}

}  // namespace korvane
