#include "calc/PlausibilityWarnings.h"

#include "calc/Numbers.h"
#include "input/DesignFields.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace korvane {
namespace {

enum class Applies { always, plainConcrete, steelFibre };

// Where the method of JTG D40-2002 was calibrated and where built pavements
// lie. Bounds are inclusive. A fibre length and diameter share a unit that
// the program does not know, so only their ratio is judged.
struct InputRange : QuantityRange {
    std::string DesignInput::*value;
    std::string DesignInput::*divisor;  // null unless the range is on a ratio
    Applies applies;
};

using I = DesignInput;
constexpr std::array<InputRange, 14> inputRanges{{
    {{"initialAxleLoads", "初期标准轴载", {1, 50000, "次/日"}}, &I::initialAxleLoads, nullptr, Applies::always},
    {{"growthRate", "交通量平均增长率", {0.5, 20, "%"}}, &I::growthRate, nullptr, Applies::always},
    {{"slabThickness", "板块厚度", {0.12, 0.50, "m"}}, &I::slabThickness, nullptr, Applies::always},
    {{"baseThickness", "基层厚度", {0.10, 0.60, "m"}}, &I::baseThickness, nullptr, Applies::always},
    {{"cushionThickness", "垫层厚度", {0.10, 0.60, "m"}}, &I::cushionThickness, nullptr, Applies::always},
    {{"slabWidth", "板块宽度", {3.0, 4.5, "m"}}, &I::slabWidth, nullptr, Applies::always},
    // Plain slabs are jointed every 4 to 6 m, steel-fibre slabs up to every 10 m.
    {{"slabLength", "板块长度", {4.0, 6.0, "m"}}, &I::slabLength, nullptr, Applies::plainConcrete},
    {{"slabLength", "板块长度", {4.0, 10.0, "m"}}, &I::slabLength, nullptr, Applies::steelFibre},
    {{"subgradeModulus", "路基回弹模量", {20, 100, "MPa"}}, &I::subgradeModulus, nullptr, Applies::always},
    {{"baseModulus", "基层回弹模量", {150, 20000, "MPa"}}, &I::baseModulus, nullptr, Applies::always},
    {{"cushionModulus", "垫层回弹模量", {50, 2000, "MPa"}}, &I::cushionModulus, nullptr, Applies::always},
    {{"tempStressCoefficient", "温度应力系数 Bx", {0.10, 1.0, ""}},
     &I::tempStressCoefficient,
     nullptr,
     Applies::always},
    // A fraction, not a percentage: 0.8 % is 0.008.
    {{"fibreVolumeFraction", "钢纤维体积率", {0.005, 0.02, ""}}, &I::fibreVolumeFraction, nullptr, Applies::steelFibre},
    {{"fibreLength", "钢纤维长径比 lf/df", {30, 100, ""}}, &I::fibreLength, &I::fibreDiameter, Applies::steelFibre},
}};

bool applies(Applies when, const DesignInput& input) {
    switch (when) {
    case Applies::always: return true;
    case Applies::plainConcrete: return !isSteelFibreSelected(input.steelFibre);
    case Applies::steelFibre: return isSteelFibreSelected(input.steelFibre);
    }
    return false;
}

std::string withUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

// Where the formulas stop describing a slab. The rounding of r and σps to 3
// decimals reaches 0 for a slab of a fraction of a millimetre; the regression
// for kt turns negative when the warping stress is tiny against fr.
constexpr std::array<MethodLimit<DesignResult>, 3> methodLimits{{
    {"r", [](const DesignResult& r) { return r.r == 0; },
     [](const DesignResult&) { return std::string("相对刚度半径 r 取整后为 0"); }},
    {"sigmaPs", [](const DesignResult& r) { return r.sigmaPs == 0; },
     [](const DesignResult&) { return std::string("荷载应力 σps 取整后为 0"); }},
    {"sigmaTr", [](const DesignResult& r) { return r.sigmaTr < 0; },
     [](const DesignResult& r) { return "温度疲劳应力 σtr 为负值（" + formatNumber(r.sigmaTr) + " MPa）"; }},
}};

}  // namespace

std::string PlausibleRange::text() const {
    return "常用范围 " + formatNumber(low) + "～" + withUnit(formatNumber(high), unit);
}

std::optional<PlausibilityWarning> rangeWarning(const QuantityRange& quantity, double value) {
    if (quantity.range.contains(value)) return std::nullopt;
    return PlausibilityWarning{std::string(quantity.subject),
                               std::string(quantity.quantity) + " " +
                                   withUnit(formatNumber(value), quantity.range.unit) + " 不在" +
                                   quantity.range.text() + " 内",
                               false};
}

PlausibilityWarning outsideMethodWarning(std::string_view subject, const std::string& what) {
    return {std::string(subject), what + "，已超出设计方法的适用范围，验算结论不可信", true};
}

PlausibleRange plausibleRange(std::string_view subject) {
    const auto found = std::find_if(inputRanges.begin(), inputRanges.end(),
                                    [&](const InputRange& range) { return range.subject == subject; });
    if (found == inputRanges.end() || found->applies != Applies::always) {
        throw std::logic_error("no fixed plausible range for " + std::string(subject));
    }
    return found->range;
}

std::vector<PlausibilityWarning> plausibilityWarnings(const DesignInput& input, const DesignResult& result) {
    std::vector<PlausibilityWarning> warnings;
    warnOutsideRanges(warnings, inputRanges, [&](const InputRange& row) -> std::optional<double> {
        if (!applies(row.applies, input)) return std::nullopt;
        // Read as the calculation reads them, so the warning speaks of the number it used.
        double value = parseNumberPrefix(input.*row.value);
        if (row.divisor) {
            const double divisor = parseNumberPrefix(input.*row.divisor);
            if (divisor == 0) return std::nullopt;  // the calculation itself refuses it
            value /= divisor;
        }
        return value;
    });
    warnOutsideMethod(warnings, methodLimits, result);
    return warnings;
}

std::string plausibleRangeText(std::string_view fieldName, bool steelFibre) {
    DesignInput probe;
    probe.steelFibre = steelFibre ? 1 : 0;
    const std::optional<DesignField> field = findDesignField(fieldName);
    if (!field) return {};
    std::string DesignInput::*member = fieldInfo(*field).member;
    for (const InputRange& row : inputRanges) {
        if (!applies(row.applies, probe) || (row.value != member && row.divisor != member)) continue;
        const std::string ratio = row.divisor ? std::string(row.quantity) + " " : std::string();
        return "常用范围 " + ratio + formatNumber(row.range.low) + "～" +
               withUnit(formatNumber(row.range.high), row.range.unit);
    }
    return {};
}

bool isOutsideMethod(const DesignResult& result) { return pastAnyLimit(methodLimits, result); }

}  // namespace korvane
