#pragma once

#include "calc/DesignResult.h"
#include "input/DesignInput.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// An input or a result outside the range where the design method holds or
// where real pavements lie. A warning informs; it never changes a number or
// the verdict.
struct PlausibilityWarning {
    std::string subject;  // a DesignInput field name (e.g. "slabThickness") or a DesignResult field name (e.g. "r")
    std::string message;  // short, in Chinese
    bool alwaysWarns = false;  // the result itself is outside the method: see isOutsideMethod
};

// Where an input lies in designs the method was calibrated on; bounds are
// inclusive.
struct PlausibleRange {
    double low = 0;
    double high = 0;
    std::string_view unit;

    bool contains(double value) const { return value >= low && value <= high; }
    // "常用范围 0.12～0.5 m"
    std::string text() const;
};

// One quantity of a table of ranges: the subject a warning names, how it
// names the quantity ("板块厚度"), and where real slabs lie.
struct QuantityRange {
    std::string_view subject;
    std::string_view quantity;
    PlausibleRange range;
};

// The warning for a value outside the range of its quantity, as "板块厚度
// 0.6 m 不在常用范围 0.12～0.5 m 内"; nothing for one inside it.
std::optional<PlausibilityWarning> rangeWarning(const QuantityRange& quantity, double value);

// A warning for each row of a table of ranges (rows deriving from
// QuantityRange) whose value lies outside its range, in the table's order.
// `valueOf(row)` reads the value as the calculation does; nothing where the
// row does not apply.
template <class Rows, class ValueOf>
void warnOutsideRanges(std::vector<PlausibilityWarning>& warnings, const Rows& rows, ValueOf valueOf) {
    for (const auto& row : rows) {
        const std::optional<double> value = valueOf(row);
        if (!value) continue;
        if (std::optional<PlausibilityWarning> warning = rangeWarning(row, *value))
            warnings.push_back(*std::move(warning));
    }
}

// Where a method's formulas stop describing a slab, by the result field that
// shows it; past it no verdict holds.
template <class Result>
struct MethodLimit {
    std::string_view subject;
    bool (*outside)(const Result&);
    std::string (*what)(const Result&);  // "相对刚度半径 r 取整后为 0"
};

// The warning, always shown, that a result lies past a limit of its method.
PlausibilityWarning outsideMethodWarning(std::string_view subject, const std::string& what);

// A warning for each limit of the table that `result` lies past, in the
// table's order.
template <class Limits, class Result>
void warnOutsideMethod(std::vector<PlausibilityWarning>& warnings, const Limits& limits, const Result& result) {
    for (const MethodLimit<Result>& limit : limits) {
        if (limit.outside(result)) warnings.push_back(outsideMethodWarning(limit.subject, limit.what(result)));
    }
}

template <class Limits, class Result>
bool pastAnyLimit(const Limits& limits, const Result& result) {
    return std::any_of(std::begin(limits), std::end(limits),
                       [&](const MethodLimit<Result>& limit) { return limit.outside(result); });
}

// The range of an input field whose range does not depend on the other
// inputs, such as "slabThickness" or "tempStressCoefficient".
PlausibleRange plausibleRange(std::string_view subject);

// In the order of the input fields, then of the result fields.
std::vector<PlausibilityWarning> plausibilityWarnings(const DesignInput& input, const DesignResult& result);

// The range the table holds for an input, such as "常用范围 0.12～0.50 m", under
// the steel-fibre state given; empty when it holds none. A fibre length or
// diameter is judged by their ratio, which the text names.
std::string plausibleRangeText(std::string_view fieldName, bool steelFibre);

// A stored r or σps of 0, or a negative temperature fatigue stress: the
// formulas no longer describe a slab, so the verdict means nothing.
bool isOutsideMethod(const DesignResult& result);

}  // namespace korvane
