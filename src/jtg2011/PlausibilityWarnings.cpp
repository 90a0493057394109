// Plausibility of a 2011 check. The input ranges are those of real slabs on
// the road, the same as the 2002 check warns on for the same quantities; the
// method limits are where the 2011 regressions stop describing a slab.
#include "jtg2011/PlausibilityWarnings.h"

#include "calc/Numbers.h"

#include <array>
#include <string_view>

namespace korvane::jtg2011 {
namespace {

// Adds to the shared range a pointer to the member of InputNumbers it applies to, so that one loop
// can read every quantity of the table.
struct InputRange : QuantityRange {
    double InputNumbers::*value;
    bool twoLayerOnly;
};

// The subject is the input key that plausibleRange looks up. The warnings take their bounds from
// the same rows, so a range changed here changes both.
constexpr std::array<InputRange, 4> inputRanges{{
    {{"slabThickness", "面层板厚度 hc", {0.12, 0.50, "m"}}, &InputNumbers::hc, false},
    {{"slabLength", "板长 L", {4.0, 6.0, "m"}}, &InputNumbers::L, false},
    {{"subgradeModulus", "路基回弹模量 E0", {20, 100, "MPa"}}, &InputNumbers::E0, false},
    {{"baseThickness", "基层厚度 hb", {0.10, 0.60, "m"}}, &InputNumbers::hb, true},
}};

// The tests for ξ and CL are negated comparisons, so a NaN also counts as past the limit; a CL of
// 1.02 is past it, 0 and 1 are not. The text for ξ dereferences an optional and may be built only
// once its test has held.
constexpr std::array<MethodLimit<DesignResult>, 3> methodLimits{{
    {"xi", [](const DesignResult& r) { return r.xi && !(*r.xi > -1); },
     [](const DesignResult& r) { return "层间作用系数 ξ 不大于 −1（" + formatNumber(*r.xi) + "）"; }},
    {"CL", [](const DesignResult& r) { return !(r.CL >= 0 && r.CL <= 1); },
     [](const DesignResult& r) { return "翘曲变形系数 CL 不在 0～1 之间（" + formatNumber(r.CL) + "）"; }},
    {"sigmaTr", [](const DesignResult& r) { return r.sigmaTr < 0; },
     [](const DesignResult& r) { return "温度疲劳应力 σtr 为负值（" + formatNumber(r.sigmaTr) + " MPa）"; }},
}};

}  // namespace

std::optional<PlausibleRange> plausibleRange(std::string_view key) {
    for (const InputRange& row : inputRanges) {
        if (row.subject == key) return row.range;
    }
    return std::nullopt;
}

bool isOutsideMethod(const DesignResult& result) { return pastAnyLimit(methodLimits, result); }

std::vector<PlausibilityWarning> plausibilityWarnings(const DesignResult& result) {
    std::vector<PlausibilityWarning> warnings;
    const InputNumbers& n = result.inputs;
    warnOutsideRanges(warnings, inputRanges, [&](const InputRange& row) -> std::optional<double> {
        // A single-layer slab has no value to compare for such a row, whatever number hb holds.
        if (row.twoLayerOnly && !n.twoLayer) return std::nullopt;
        return n.*row.value;
    });
    // Equal loads raise nothing. This comparison is not among methodLimits, so it has no effect on
    // isOutsideMethod.
    if (n.Pm < n.Ps) {
        warnings.push_back({"heaviestAxleLoad",
                            "最重轴载 Pm " + formatNumber(n.Pm) + " kN 小于标准轴载 " + formatNumber(n.Ps) + " kN",
                            false});
    }
    warnOutsideMethod(warnings, methodLimits, result);
    return warnings;
}

}  // namespace korvane::jtg2011
