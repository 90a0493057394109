#include "calc/ThicknessDesign.h"

#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {
namespace {

// Nine decimals and nine whole digits keep every product below 10^18.
constexpr int maxDecimals = 9;
constexpr int maxWholeDigits = 9;

// 10^n as an integer; a double holds every power of ten up to 10^22 exactly.
std::int64_t integerPowerOfTen(int n) { return static_cast<std::int64_t>(powerOfTen(n)); }

// A plain decimal, exactly: value = units · 10^-decimals.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;
};

Decimal parseDecimal(std::string_view text, std::string_view what) {
    text = trimBlanks(text);
    const auto refuse = [&](std::string_view why) {
        throw ThicknessRangeError(std::string(what) + "“" + visibleText(text) + "”" + std::string(why));
    };
    Decimal d;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int whole = 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point) {
                if (++d.decimals > maxDecimals) refuse("的小数位数过多（最多 9 位）");
            } else if (d.units != 0 || c != '0') {
                if (++whole > maxWholeDigits) refuse("过大");
            }
            d.units = d.units * 10 + (c - '0');
        } else {
            break;
        }
    }
    if (!digits || i != text.size()) refuse("不是一个数");
    if (negative) d.units = -d.units;
    return d;
}

std::int64_t atDecimals(const Decimal& d, int decimals) { return d.units * integerPowerOfTen(decimals - d.decimals); }

}  // namespace

ThicknessRange::ThicknessRange() : ThicknessRange(defaultFrom, defaultTo, defaultStep) {}

ThicknessRange::ThicknessRange(std::string_view fromText, std::string_view toText, std::string_view stepText) {
    const Decimal from = parseDecimal(fromText, "起始厚度");
    const Decimal to = parseDecimal(toText, "终止厚度");
    const Decimal step = parseDecimal(stepText, "厚度步长");
    if (step.units <= 0) throw ThicknessRangeError("厚度步长必须大于 0");
    if (from.units <= 0) throw ThicknessRangeError("起始厚度必须大于 0");
    // The thicknesses carry the step's decimals, so the first one must have no more.
    Decimal first = from;
    while (first.decimals > step.decimals && first.units % 10 == 0) {
        first.units /= 10;
        --first.decimals;
    }
    if (first.decimals > step.decimals) {
        throw ThicknessRangeError("起始厚度" + visibleText(fromText) + "的小数位数多于厚度步长" +
                                  visibleText(stepText) + "，厚度无法落在步长的网格上");
    }
    const int common = std::max({first.decimals, to.decimals, step.decimals});
    const std::int64_t span = atDecimals(to, common) - atDecimals(first, common);
    if (span < 0) throw ThicknessRangeError("厚度范围为空：起始厚度大于终止厚度");
    const std::int64_t count = span / atDecimals(step, common) + 1;
    if (count > static_cast<std::int64_t>(maxCount)) {
        throw ThicknessRangeError("厚度个数" + std::to_string(count) + "超过上限 " + std::to_string(maxCount) +
                                  "，请缩小范围或加大步长");
    }
    decimals_ = step.decimals;
    first_ = atDecimals(first, decimals_);
    step_ = step.units;
    count_ = static_cast<std::size_t>(count);
}

std::string ThicknessRange::thicknessText(std::size_t i) const {
    const std::int64_t units = first_ + static_cast<std::int64_t>(i) * step_;
    std::string text = std::to_string(units);
    if (decimals_ == 0) return text;
    if (text.size() <= static_cast<std::size_t>(decimals_)) text.insert(0, decimals_ + 1 - text.size(), '0');
    text.insert(text.size() - decimals_, 1, '.');
    return text;
}

double ThicknessRange::thickness(std::size_t i) const {
    return static_cast<double>(first_ + static_cast<std::int64_t>(i) * step_) / powerOfTen(decimals_);
}

ThicknessDesign designSlabThickness(const DesignInput& input, const ThicknessRange& range) {
    ThicknessDesign design;
    design.rows.reserve(range.count());
    DesignInput trial = input;
    for (std::size_t i = 0; i < range.count(); ++i) {
        ThicknessRow& row = design.rows.emplace_back();
        row.slabThickness = range.thicknessText(i);
        row.thickness = range.thickness(i);
        trial.slabThickness = row.slabThickness;
        try {
            const DesignResult result = calculateDesign(trial);
            row.outcome = ThicknessCheck{result.sigmaPr, result.sigmaTr, result.combinedStress, result.fr,
                                         result.thicknessAdequate};
            row.outsideMethod = isOutsideMethod(result);
        } catch (const CalculationError& error) {
            row.outcome = error;
        }
        if (!design.thinnestAdequate && row.adequate()) design.thinnestAdequate = i;
    }
    return design;
}

DesignInput designInputFor(const DesignInput& input, const ThicknessRow& row) {
    DesignInput trial = input;
    trial.slabThickness = row.slabThickness;
    return trial;
}

}  // namespace korvane
