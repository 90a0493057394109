#include "jtg2011/InputFields.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"

#include <algorithm>
#include <array>

namespace korvane::jtg2011 {
namespace {

using R = Requirement;
using D = Domain;
using I = DesignInput;

constexpr std::array<InputField, 29> fields{{
    {"slabModel", &I::slabModel, "板的模型", "", "", R::always, D::slabModel},
    {"slabThickness", &I::slabThickness, "面层板厚度", "hc", "m", R::always, D::positive},
    {"slabLength", &I::slabLength, "板长（横缝间距）", "L", "m", R::always, D::positive},
    {"concreteModulus", &I::concreteModulus, "混凝土弯拉弹性模量", "Ec", "MPa", R::always, D::positive},
    {"concretePoisson", &I::concretePoisson, "混凝土泊松比", "νc", "", R::always, D::poisson},
    {"flexuralStrength", &I::flexuralStrength, "混凝土弯拉强度标准值", "fr", "MPa", R::always, D::positive, true},
    {"thermalExpansion", &I::thermalExpansion, "混凝土线膨胀系数", "αc", "1/℃", R::always, D::positive, true},
    {"temperatureGradient", &I::temperatureGradient, "最大温度梯度", "Tg", "℃/m", R::always, D::positive, true},
    {"subgradeModulus", &I::subgradeModulus, "路基回弹模量", "E0", "MPa", R::always, D::positive},
    {"granularLayers", &I::granularLayers, "粒料层（厚度:模量，自上而下）", "hi:Ei", "m:MPa", R::always, D::layers},
    {"baseThickness", &I::baseThickness, "基层厚度", "hb", "m", R::twoLayer, D::positive},
    {"baseModulus", &I::baseModulus, "基层弹性模量", "Eb", "MPa", R::twoLayer, D::positive},
    {"basePoisson", &I::basePoisson, "基层泊松比", "νb", "", R::twoLayer, D::poisson},
    {"separationLayer", &I::separationLayer, "沥青隔离层", "", "", R::twoLayer, D::flag},
    {"baseFlexuralStrength", &I::baseFlexuralStrength, "基层弯拉强度标准值", "fbr", "MPa", R::baseCheck, D::positive},
    {"heaviestAxleLoad", &I::heaviestAxleLoad, "最重轴载", "Pm", "kN", R::always, D::positive},
    {"cumulativeAxleLoads", &I::cumulativeAxleLoads, "设计车道累计标准轴载作用次数", "Ne", "次", R::typedNe,
     D::positive},
    {"initialAxleLoads", &I::initialAxleLoads, "初始年设计车道日标准轴载作用次数", "Ns", "次/日", R::computedNe,
     D::positive},
    {"growthRate", &I::growthRate, "交通量年增长率", "gr", "%", R::computedNe, D::nonNegative},
    {"designPeriod", &I::designPeriod, "设计基准期", "t", "年", R::computedNe, D::positive},
    {"laneDistribution", &I::laneDistribution, "车辆轮迹横向分布系数", "η", "", R::computedNe, D::fraction},
    {"fatigueExponent", &I::fatigueExponent, "疲劳指数", "λ", "", R::always, D::positive, true},
    {"jointReduction", &I::jointReduction, "接缝传荷能力的应力折减系数", "kr", "", R::always, D::positive, true},
    {"combinedCoefficient", &I::combinedCoefficient, "综合系数", "kc", "", R::always, D::positive, true},
    {"reliabilityCoefficient", &I::reliabilityCoefficient, "可靠度系数", "γr", "", R::always, D::positive, true},
    {"tempRegressionA", &I::tempRegressionA, "温度疲劳应力回归系数", "at", "", R::always, D::any, true},
    {"tempRegressionB", &I::tempRegressionB, "温度疲劳应力回归指数", "bt", "", R::always, D::any, true},
    {"tempRegressionC", &I::tempRegressionC, "温度疲劳应力回归常数", "ct", "", R::always, D::any, true},
    {"trafficClass", &I::trafficClass, "交通荷载等级", "", "", R::never, D::text},
}};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void fail(CalculationError::Kind kind, const std::string& message) {
    throw CalculationError(kind, std::string(readOperation), message);
}

[[noreturn]] void outOfDomain(const InputField& field, std::string_view text, std::string_view rule) {
    fail(CalculationError::Kind::invalidOperation,
         fieldCaption(field) + std::string(rule) + "（现为“" + std::string(trimmed(text)) + "”）");
}

double positivePart(const InputField& field, std::string_view part, std::string_view what) {
    const std::string_view text = trimmed(part);
    if (text.empty())
        fail(CalculationError::Kind::conversion, fieldCaption(field) + "中有未填写的" + std::string(what));
    const double value = parseNumberStrict(text, readOperation, fieldCaption(field) + "中的" + std::string(what));
    if (!(value > 0)) outOfDomain(field, part, "中的" + std::string(what) + "须大于 0");
    return value;
}

// The next piece up to one of two separators (an ASCII one and its full-width form).
std::string_view nextPiece(std::string_view& rest, std::string_view ascii, std::string_view wide) {
    const auto a = rest.find(ascii);
    const auto w = rest.find(wide);
    const auto at = std::min(a, w);
    const std::string_view piece = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view{} : rest.substr(at + (at == a ? ascii.size() : wide.size()));
    return piece;
}

const InputField& layersField() { return fields[9]; }

}  // namespace

bool isTwoLayer(const DesignInput& input) { return trimmed(input.slabModel) == twoLayerSlab; }
bool hasSeparationLayer(const DesignInput& input) { return trimmed(input.separationLayer) == "1"; }
bool neTyped(const DesignInput& input) { return !trimmed(input.cumulativeAxleLoads).empty(); }
bool baseChecked(const DesignInput& input) { return isTwoLayer(input) && !trimmed(input.baseFlexuralStrength).empty(); }

std::span<const InputField> inputFields() { return fields; }

const InputField* findInputField(std::string_view key) {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const InputField& f) { return f.key == key; });
    return it == fields.end() ? nullptr : &*it;
}

bool isRead(const DesignInput& input, const InputField& field) {
    switch (field.requirement) {
    case R::always: return true;
    case R::computedNe: return !neTyped(input);
    case R::typedNe: return neTyped(input);
    case R::twoLayer: return isTwoLayer(input);
    case R::baseCheck: return baseChecked(input);
    case R::never: return false;
    }
    return false;
}

std::string fieldCaption(const InputField& field) {
    std::string caption(field.name);
    if (!field.symbol.empty()) caption.append(" ").append(field.symbol);
    return caption;
}

double readNumber(const InputField& field, std::string_view text) {
    const std::string_view number = trimmed(text);
    if (number.empty()) fail(CalculationError::Kind::conversion, "未填写" + fieldCaption(field));
    const double value = parseNumberStrict(number, readOperation, fieldCaption(field));
    switch (field.domain) {
    case D::positive:
        if (!(value > 0)) outOfDomain(field, text, "须大于 0");
        break;
    case D::nonNegative:
        if (!(value >= 0)) outOfDomain(field, text, "不能小于 0");
        break;
    case D::poisson:
        if (!(value >= 0 && value < 0.5)) outOfDomain(field, text, "须不小于 0 且小于 0.5");
        break;
    case D::fraction:
        if (!(value > 0 && value <= 1)) outOfDomain(field, text, "须大于 0 且不大于 1");
        break;
    default: break;
    }
    return value;
}

std::vector<GranularLayer> readGranularLayers(std::string_view text) {
    const InputField& field = layersField();
    if (trimmed(text).empty()) fail(CalculationError::Kind::conversion, "未填写" + fieldCaption(field));
    std::vector<GranularLayer> layers;
    std::string_view rest = text;
    while (!rest.empty() || layers.empty()) {
        std::string_view layer = nextPiece(rest, ",", "，");
        const std::string_view h = nextPiece(layer, ":", "：");
        if (layer.empty()) {
            fail(CalculationError::Kind::conversion,
                 fieldCaption(field) + "的每一层须写作“厚度:模量”（现有“" + std::string(trimmed(h)) + "”）");
        }
        layers.push_back({positivePart(field, h, "厚度"), positivePart(field, layer, "模量")});
    }
    return layers;
}

std::optional<std::string> inputProblem(const DesignInput& input, const InputField& field) {
    if (!isRead(input, field)) return std::nullopt;
    const std::string& text = input.*field.member;
    try {
        switch (field.domain) {
        case D::slabModel:
            if (trimmed(text) != singleSlab && trimmed(text) != twoLayerSlab) {
                outOfDomain(field, text, "须为 single（单层板）或 twoLayer（双层板）");
            }
            break;
        case D::flag:
            if (trimmed(text) != "0" && trimmed(text) != "1") outOfDomain(field, text, "须为 0（无）或 1（有）");
            break;
        case D::layers: readGranularLayers(text); break;
        case D::text: break;
        default: readNumber(field, text); break;
        }
    } catch (const CalculationError& error) {
        return error.what();
    }
    return std::nullopt;
}

}  // namespace korvane::jtg2011
