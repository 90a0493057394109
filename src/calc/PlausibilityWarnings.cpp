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
struct InputRange {
    std::string_view subject;
    std::string_view quantity;
    std::string_view unit;
    double low;
    double high;
    std::string DesignInput::*value;
    std::string DesignInput::*divisor;  // null unless the range is on a ratio
    Applies applies;
};

using I = DesignInput;
constexpr std::array<InputRange, 14> inputRanges{{
    {"initialAxleLoads", "初期标准轴载", "次/日", 1, 50000, &I::initialAxleLoads, nullptr, Applies::always},
    {"growthRate", "交通量平均增长率", "%", 0.5, 20, &I::growthRate, nullptr, Applies::always},
    {"slabThickness", "板块厚度", "m", 0.12, 0.50, &I::slabThickness, nullptr, Applies::always},
    {"baseThickness", "基层厚度", "m", 0.10, 0.60, &I::baseThickness, nullptr, Applies::always},
    {"cushionThickness", "垫层厚度", "m", 0.10, 0.60, &I::cushionThickness, nullptr, Applies::always},
    {"slabWidth", "板块宽度", "m", 3.0, 4.5, &I::slabWidth, nullptr, Applies::always},
    // Plain slabs are jointed every 4 to 6 m, steel-fibre slabs up to every 10 m.
    {"slabLength", "板块长度", "m", 4.0, 6.0, &I::slabLength, nullptr, Applies::plainConcrete},
    {"slabLength", "板块长度", "m", 4.0, 10.0, &I::slabLength, nullptr, Applies::steelFibre},
    {"subgradeModulus", "路基回弹模量", "MPa", 20, 100, &I::subgradeModulus, nullptr, Applies::always},
    {"baseModulus", "基层回弹模量", "MPa", 150, 20000, &I::baseModulus, nullptr, Applies::always},
    {"cushionModulus", "垫层回弹模量", "MPa", 50, 2000, &I::cushionModulus, nullptr, Applies::always},
    {"tempStressCoefficient", "温度应力系数 Bx", "", 0.10, 1.0, &I::tempStressCoefficient, nullptr, Applies::always},
    // A fraction, not a percentage: 0.8 % is 0.008.
    {"fibreVolumeFraction", "钢纤维体积率", "", 0.005, 0.02, &I::fibreVolumeFraction, nullptr, Applies::steelFibre},
    {"fibreLength", "钢纤维长径比 lf/df", "", 30, 100, &I::fibreLength, &I::fibreDiameter, Applies::steelFibre},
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
struct MethodLimit {
    std::string_view subject;
    bool (*outside)(const DesignResult&);
    std::string (*what)(const DesignResult&);
};

constexpr std::array<MethodLimit, 3> methodLimits{{
    {"r", [](const DesignResult& r) { return r.r == 0; },
     [](const DesignResult&) { return std::string("相对刚度半径 r 取整后为 0"); }},
    {"sigmaPs", [](const DesignResult& r) { return r.sigmaPs == 0; },
     [](const DesignResult&) { return std::string("荷载应力 σps 取整后为 0"); }},
    {"sigmaTr", [](const DesignResult& r) { return r.sigmaTr < 0; },
     [](const DesignResult& r) { return "温度疲劳应力 σtr 为负值（" + formatNumber(r.sigmaTr) + " MPa）"; }},
}};

PlausibleRange rangeOf(const InputRange& range) { return {range.low, range.high, range.unit}; }

}  // namespace

std::string PlausibleRange::text() const {
    return "常用范围 " + formatNumber(low) + "～" + withUnit(formatNumber(high), unit);
}

PlausibleRange plausibleRange(std::string_view subject) {
    const auto found = std::find_if(inputRanges.begin(), inputRanges.end(),
                                    [&](const InputRange& range) { return range.subject == subject; });
    if (found == inputRanges.end() || found->applies != Applies::always) {
        throw std::logic_error("no fixed plausible range for " + std::string(subject));
    }
    return rangeOf(*found);
}

std::vector<PlausibilityWarning> plausibilityWarnings(const DesignInput& input, const DesignResult& result) {
    std::vector<PlausibilityWarning> warnings;
    for (const InputRange& range : inputRanges) {
        if (!applies(range.applies, input)) continue;
        // Read as the calculation reads them, so the warning speaks of the number it used.
        double value = parseNumberPrefix(input.*range.value);
        if (range.divisor) {
            const double divisor = parseNumberPrefix(input.*range.divisor);
            if (divisor == 0) continue;  // the calculation itself refuses it
            value /= divisor;
        }
        const PlausibleRange plausible = rangeOf(range);
        if (plausible.contains(value)) continue;
        warnings.push_back({std::string(range.subject),
                            std::string(range.quantity) + " " + withUnit(formatNumber(value), range.unit) + " 不在" +
                                plausible.text() + " 内",
                            false});
    }
    for (const MethodLimit& limit : methodLimits) {
        if (limit.outside(result)) {
            warnings.push_back(
                {std::string(limit.subject), limit.what(result) + "，已超出设计方法的适用范围，验算结论不可信", true});
        }
    }
    return warnings;
}

std::string plausibleRangeText(std::string_view fieldName, bool steelFibre) {
    DesignInput probe;
    probe.steelFibre = steelFibre ? 1 : 0;
    const std::optional<DesignField> field = findDesignField(fieldName);
    if (!field) return {};
    std::string DesignInput::*member = fieldInfo(*field).member;
    for (const InputRange& range : inputRanges) {
        if (!applies(range.applies, probe) || (range.value != member && range.divisor != member)) continue;
        const std::string ratio = range.divisor ? std::string(range.quantity) + " " : std::string();
        return "常用范围 " + ratio + formatNumber(range.low) + "～" + withUnit(formatNumber(range.high), range.unit);
    }
    return {};
}

bool isOutsideMethod(const DesignResult& result) {
    return std::any_of(methodLimits.begin(), methodLimits.end(),
                       [&](const MethodLimit& limit) { return limit.outside(result); });
}

}  // namespace korvane
