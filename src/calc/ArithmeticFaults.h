#pragma once

#include "calc/CalculationError.h"
#include "calc/Checked.h"

#include <string>
#include <string_view>

namespace korvane {

// Where a stage takes the values of its formulas: the first fault of a
// formula ends the run with a CalculationError that names the stage and the
// quantity being computed.
class ArithmeticFaults {
public:
    explicit ArithmeticFaults(std::string_view operation) : operation_(operation) {}

    // Names the value being computed, for the user's message.
    void computing(std::string_view quantity) { quantity_ = quantity; }

    double value(Checked x) const {
        if (const auto fault = x.fault()) fail(*fault);
        return x.value();
    }
    // Narrowed to single, which overflows beyond the largest single.
    float single(Checked x) const { return static_cast<float>(value(narrow(x))); }

private:
    [[noreturn]] void fail(CalculationError::Kind kind) const {
        throw CalculationError(kind, std::string(operation_),
                               "计算" + std::string(quantity_) + "时发生" + std::string(kindDescription(kind)));
    }

    std::string_view operation_;
    std::string_view quantity_;
};

}  // namespace korvane
