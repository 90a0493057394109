#pragma once

#include "calc/CalculationError.h"

#include <cmath>
#include <string>
#include <string_view>

namespace korvane {

// Double arithmetic that stops at the first fault with the fault's kind, the
// way a checked floating-point status would: 0/0, NaN and a negative base to a
// fractional power are invalid; x/0 and 0 to a negative power divide by zero;
// an infinite result overflows. Underflow and inexact results pass.
class ArithmeticFaults {
public:
    explicit ArithmeticFaults(std::string_view operation) : operation_(operation) {}

    // Names the value being computed, for the user's message.
    void computing(std::string_view quantity) { quantity_ = quantity; }

    double add(double x, double y) const { return check(x + y); }
    double sub(double x, double y) const { return check(x - y); }
    double mul(double x, double y) const { return check(x * y); }
    double div(double x, double y) const {
        if (y == 0)
            fail(x == 0 || std::isnan(x) ? CalculationError::Kind::invalidOperation
                                         : CalculationError::Kind::divisionByZero);
        return check(x / y);
    }
    double pow(double base, double exponent) const {
        if (base < 0 && std::trunc(exponent) != exponent) fail(CalculationError::Kind::invalidOperation);
        if (base == 0 && exponent < 0) fail(CalculationError::Kind::divisionByZero);
        return check(std::pow(base, exponent));
    }
    // Narrowing a double to single overflows beyond the largest single.
    float narrow(double x) const {
        const float f = static_cast<float>(x);
        check(f);
        return f;
    }
    double check(double x) const {
        if (std::isnan(x)) fail(CalculationError::Kind::invalidOperation);
        if (std::isinf(x)) fail(CalculationError::Kind::overflow);
        return x;
    }

    [[noreturn]] void fail(CalculationError::Kind kind) const {
        throw CalculationError(kind, std::string(operation_),
                               "计算" + std::string(quantity_) + "时发生" + std::string(kindDescription(kind)));
    }

private:
    std::string_view operation_;
    std::string_view quantity_;
};

}  // namespace korvane
