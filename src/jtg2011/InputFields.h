#pragma once

#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

// When the check reads an input.
enum class Requirement {
    always,
    computedNe,  // Ne is computed from the traffic
    typedNe,     // the typed Ne itself: read when it is typed
    twoLayer,    // the base of a two-layer slab
    baseCheck,   // the base's own strength: optional, read when typed on a two-layer slab
    never,       // the traffic class, printed only
};

// What a number must be.
enum class Domain {
    positive,
    nonNegative,
    poisson,   // 0 ≤ ν < 0.5
    fraction,  // 0 < x ≤ 1
    any,
    slabModel,  // "single" or "twoLayer"
    flag,       // "0" or "1"
    layers,     // "h:E,h:E,…", each positive
    text,
};

// An input under the key the checker, the project file and the front ends
// name it by, with its meaning in Chinese, the symbol and the unit.
struct InputField {
    std::string_view key;
    std::string DesignInput::*member;
    std::string_view name;    // "面层板厚度"
    std::string_view symbol;  // "hc"; empty where none
    std::string_view unit;    // "m"; empty for a pure number
    Requirement requirement;
    Domain domain;
    // Read by the engineer from a table of the standard: the report lists it
    // as chosen by the designer.
    bool fromStandard = false;
};

// In the order of DesignInput.

inline constexpr std::array<InputField, 29> inputFieldTable{{
    {"slabModel", &DesignInput::slabModel, "板的模型", "", "", Requirement::always, Domain::slabModel},
    {"slabThickness", &DesignInput::slabThickness, "面层板厚度", "hc", "m", Requirement::always, Domain::positive},
    {"slabLength", &DesignInput::slabLength, "板长（横缝间距）", "L", "m", Requirement::always, Domain::positive},
    {"concreteModulus", &DesignInput::concreteModulus, "混凝土弯拉弹性模量", "Ec", "MPa", Requirement::always,
     Domain::positive},
    {"concretePoisson", &DesignInput::concretePoisson, "混凝土泊松比", "νc", "", Requirement::always, Domain::poisson},
    {"flexuralStrength", &DesignInput::flexuralStrength, "混凝土弯拉强度标准值", "fr", "MPa", Requirement::always,
     Domain::positive, true},
    {"thermalExpansion", &DesignInput::thermalExpansion, "混凝土线膨胀系数", "αc", "1/℃", Requirement::always,
     Domain::positive, true},
    {"temperatureGradient", &DesignInput::temperatureGradient, "最大温度梯度", "Tg", "℃/m", Requirement::always,
     Domain::positive, true},
    {"subgradeModulus", &DesignInput::subgradeModulus, "路基回弹模量", "E0", "MPa", Requirement::always,
     Domain::positive},
    {"granularLayers", &DesignInput::granularLayers, "粒料层（厚度:模量，自上而下）", "hi:Ei", "m:MPa",
     Requirement::always, Domain::layers},
    {"baseThickness", &DesignInput::baseThickness, "基层厚度", "hb", "m", Requirement::twoLayer, Domain::positive},
    {"baseModulus", &DesignInput::baseModulus, "基层弹性模量", "Eb", "MPa", Requirement::twoLayer, Domain::positive},
    {"basePoisson", &DesignInput::basePoisson, "基层泊松比", "νb", "", Requirement::twoLayer, Domain::poisson},
    {"separationLayer", &DesignInput::separationLayer, "沥青隔离层", "", "", Requirement::twoLayer, Domain::flag},
    {"baseFlexuralStrength", &DesignInput::baseFlexuralStrength, "基层弯拉强度标准值", "fbr", "MPa",
     Requirement::baseCheck, Domain::positive},
    {"heaviestAxleLoad", &DesignInput::heaviestAxleLoad, "最重轴载", "Pm", "kN", Requirement::always, Domain::positive},
    {"cumulativeAxleLoads", &DesignInput::cumulativeAxleLoads, "设计车道累计标准轴载作用次数", "Ne", "次",
     Requirement::typedNe, Domain::positive},
    {"initialAxleLoads", &DesignInput::initialAxleLoads, "初始年设计车道日标准轴载作用次数", "Ns", "次/日",
     Requirement::computedNe, Domain::positive},
    {"growthRate", &DesignInput::growthRate, "交通量年增长率", "gr", "%", Requirement::computedNe, Domain::nonNegative},
    {"designPeriod", &DesignInput::designPeriod, "设计基准期", "t", "年", Requirement::computedNe, Domain::positive},
    {"laneDistribution", &DesignInput::laneDistribution, "车辆轮迹横向分布系数", "η", "", Requirement::computedNe,
     Domain::fraction},
    {"fatigueExponent", &DesignInput::fatigueExponent, "疲劳指数", "λ", "", Requirement::always, Domain::positive,
     true},
    {"jointReduction", &DesignInput::jointReduction, "接缝传荷能力的应力折减系数", "kr", "", Requirement::always,
     Domain::positive, true},
    {"combinedCoefficient", &DesignInput::combinedCoefficient, "综合系数", "kc", "", Requirement::always,
     Domain::positive, true},
    {"reliabilityCoefficient", &DesignInput::reliabilityCoefficient, "可靠度系数", "γr", "", Requirement::always,
     Domain::positive, true},
    {"tempRegressionA", &DesignInput::tempRegressionA, "温度疲劳应力回归系数", "at", "", Requirement::always,
     Domain::any, true},
    {"tempRegressionB", &DesignInput::tempRegressionB, "温度疲劳应力回归指数", "bt", "", Requirement::always,
     Domain::any, true},
    {"tempRegressionC", &DesignInput::tempRegressionC, "温度疲劳应力回归常数", "ct", "", Requirement::always,
     Domain::any, true},
    {"trafficClass", &DesignInput::trafficClass, "交通荷载等级", "", "", Requirement::never, Domain::text},
}};

std::span<const InputField> inputFields();

// The place of a key in inputFields(), for a key the code names.
consteval std::size_t fieldIndex(std::string_view key) {
    for (std::size_t i = 0; i < inputFieldTable.size(); ++i) {
        if (inputFieldTable[i].key == key) return i;
    }
    throw "no such input key";
}
// Nullptr for an unknown key.
const InputField* findInputField(std::string_view key);

// Whether the check reads the input as the others stand.
bool isRead(const DesignInput& input, const InputField& field);
// "面层板厚度 hc"
std::string fieldCaption(const InputField& field);
// Why the check cannot take the field's text, in Chinese ("未填写面层板厚度 hc");
// nullopt when it can, or when the check does not read the field.
std::optional<std::string> inputProblem(const DesignInput& input, const InputField& field);

// The operation a fault of reading the inputs names.
inline constexpr std::string_view readOperation = "readDesignInput2011";
// A field's text as one number in its domain; throws CalculationError.
double readNumber(const InputField& field, std::string_view text);
// The granular layers, "h:E,h:E,…" (a full-width comma or colon too), top
// first; throws CalculationError.
std::vector<GranularLayer> readGranularLayers(std::string_view text);

}  // namespace korvane::jtg2011
