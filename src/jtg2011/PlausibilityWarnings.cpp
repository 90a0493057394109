// Plausibility of a 2011 check. The input ranges are those of real slabs on
// the road, the same as the 2002 check warns on for the same quantities; the
// method limits are where the 2011 regressions stop describing a slab.
#include "jtg2011/PlausibilityWarnings.h"

#include "calc/Numbers.h"

#include <array>
#include <string_view>

namespace korvane::jtg2011 {
namespace {

struct InputRange {
    std::string_view subject;
    std::string_view quantity;
    std::string_view unit;
    double low;
    double high;
    double InputNumbers::*value;
    bool twoLayerOnly;
};

constexpr std::array<InputRange, 4> inputRanges{{
    {"slabThickness", "面层板厚度 hc", "m", 0.12, 0.50, &InputNumbers::hc, false},
    {"slabLength", "板长 L", "m", 4.0, 6.0, &InputNumbers::L, false},
    {"subgradeModulus", "路基回弹模量 E0", "MPa", 20, 100, &InputNumbers::E0, false},
    {"baseThickness", "基层厚度 hb", "m", 0.10, 0.60, &InputNumbers::hb, true},
}};

std::string withUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

void outsideMethod(std::vector<PlausibilityWarning>& warnings, std::string_view subject, const std::string& what) {
    warnings.push_back({std::string(subject), what + "，已超出设计方法的适用范围，验算结论不可信", true});
}

}  // namespace

std::optional<PlausibleRange> plausibleRange(std::string_view key) {
    for (const InputRange& range : inputRanges) {
        if (range.subject == key) return PlausibleRange{range.low, range.high, range.unit};
    }
    return std::nullopt;
}

bool isOutsideMethod(const DesignResult& result) {
    return (result.xi && !(*result.xi > -1)) || !(result.CL >= 0 && result.CL <= 1) || result.sigmaTr < 0;
}

std::vector<PlausibilityWarning> plausibilityWarnings(const DesignResult& result) {
    std::vector<PlausibilityWarning> warnings;
    const InputNumbers& n = result.inputs;
    for (const InputRange& range : inputRanges) {
        if (range.twoLayerOnly && !n.twoLayer) continue;
        const double value = n.*range.value;
        const PlausibleRange plausible{range.low, range.high, range.unit};
        if (plausible.contains(value)) continue;
        warnings.push_back({std::string(range.subject),
                            std::string(range.quantity) + " " + withUnit(formatNumber(value), range.unit) + " 不在" +
                                plausible.text() + " 内",
                            false});
    }
    if (n.Pm < n.Ps) {
        warnings.push_back({"heaviestAxleLoad",
                            "最重轴载 Pm " + formatNumber(n.Pm) + " kN 小于标准轴载 " + formatNumber(n.Ps) + " kN",
                            false});
    }
    if (result.xi && !(*result.xi > -1)) {
        outsideMethod(warnings, "xi", "层间作用系数 ξ 不大于 −1（" + formatNumber(*result.xi) + "）");
    }
    if (!(result.CL >= 0 && result.CL <= 1)) {
        outsideMethod(warnings, "CL", "翘曲变形系数 CL 不在 0～1 之间（" + formatNumber(result.CL) + "）");
    }
    if (result.sigmaTr < 0) {
        outsideMethod(warnings, "sigmaTr", "温度疲劳应力 σtr 为负值（" + formatNumber(result.sigmaTr) + " MPa）");
    }
    return warnings;
}

}  // namespace korvane::jtg2011
