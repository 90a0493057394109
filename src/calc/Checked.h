#pragma once

#include "calc/CalculationError.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace korvane {

// A double that carries the first arithmetic fault of the formula it comes
// from, so that a formula reads as the standard writes it and still stops at
// its first fault, the way a checked floating-point status would: 0/0, NaN
// and a negative base to a fractional power are invalid; x/0 and 0 to a
// negative power divide by zero; an infinite result overflows. Underflow and
// inexact results pass.
//
// Once an operand has faulted, its fault travels on and no later operation
// adds one of its own. Of two faulty operands the right one's fault is kept:
// that is the order in which the calculation has always met them, and an
// order held in the values gives the same fault whichever operand a compiler
// evaluates first. Every operation is the plain IEEE operation in double, so
// a formula's bits are those of the same expression in double.
class Checked {
public:
    using Kind = CalculationError::Kind;

    // Inputs, stored fields and constants enter a formula as they are.
    constexpr Checked(double value) : value_(value) {}

    constexpr double value() const { return value_; }
    constexpr std::optional<Kind> fault() const {
        return fault_ == noFault ? std::nullopt : std::optional<Kind>(static_cast<Kind>(fault_ - 1));
    }

    friend Checked operator+(Checked x, Checked y) { return combine(x, y, x.value_ + y.value_); }
    friend Checked operator-(Checked x, Checked y) { return combine(x, y, x.value_ - y.value_); }
    friend Checked operator*(Checked x, Checked y) { return combine(x, y, x.value_ * y.value_); }
    friend Checked operator/(Checked x, Checked y) {
        const double quotient = x.value_ / y.value_;
        if (const Fault fault = operandFault(x, y)) return {quotient, fault};
        if (y.value_ == 0) {
            return {quotient, x.value_ == 0 || std::isnan(x.value_) ? Kind::invalidOperation : Kind::divisionByZero};
        }
        return checked(quotient);
    }
    friend Checked pow(Checked base, Checked exponent) {
        const double power = std::pow(base.value_, exponent.value_);
        if (const Fault fault = operandFault(base, exponent)) return {power, fault};
        if (base.value_ < 0 && std::trunc(exponent.value_) != exponent.value_) return {power, Kind::invalidOperation};
        if (base.value_ == 0 && exponent.value_ < 0) return {power, Kind::divisionByZero};
        return checked(power);
    }
    // The nearest single, widened back; beyond the largest single it overflows.
    friend Checked narrow(Checked x) {
        const float single = static_cast<float>(x.value_);
        if (x.fault_ != noFault) return {single, x.fault_};
        return checked(single);
    }
    // Terms formed one after the other and added left to right: a fault in an
    // earlier term is met before a fault in a later one, and both before a
    // fault of the sums.
    friend Checked sumInTurn(std::initializer_list<Checked> terms) {
        Checked sum = *terms.begin();
        for (auto term = terms.begin() + 1; term != terms.end(); ++term) {
            const Checked next = sum + *term;
            sum = sum.fault_ != noFault ? Checked(next.value_, sum.fault_) : next;
        }
        return sum;
    }

private:
    // The fault as a small number, 0 for none, which keeps a value in two
    // registers through a formula.
    using Fault = unsigned char;
    static constexpr Fault noFault = 0;

    constexpr Checked(double value, Fault fault) : value_(value), fault_(fault) {}
    constexpr Checked(double value, Kind kind)
        : value_(value), fault_(static_cast<Fault>(static_cast<int>(kind) + 1)) {}

    static Fault operandFault(Checked x, Checked y) { return y.fault_ != noFault ? y.fault_ : x.fault_; }
    static Checked combine(Checked x, Checked y, double value) {
        if (const Fault fault = operandFault(x, y)) return {value, fault};
        return checked(value);
    }
    static Checked checked(double value) {
        if (std::isnan(value)) return {value, Kind::invalidOperation};
        if (std::isinf(value)) return {value, Kind::overflow};
        return value;
    }

    double value_;
    Fault fault_ = noFault;
};

Checked sumInTurn(std::initializer_list<Checked> terms);

}  // namespace korvane
