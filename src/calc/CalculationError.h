#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace korvane {

// A failed calculation: the kind of fault, the operation (stage) in which it
// arose and a message for the user in Chinese.
class CalculationError : public std::runtime_error {
public:
    enum class Kind { conversion, invalidOperation, divisionByZero, overflow };

    CalculationError(Kind kind, std::string operation, const std::string& message)
        : std::runtime_error(message), kind_(kind), operation_(std::move(operation)) {}

    Kind kind() const { return kind_; }
    // The name of the failing operation, e.g. "analyseTraffic".
    const std::string& operation() const { return operation_; }

private:
    Kind kind_;
    std::string operation_;
};

// "conversion", "invalid-operation", "division-by-zero", "overflow".
std::string_view kindName(CalculationError::Kind kind);
// The kind as the user reads it, e.g. "除数为零".
std::string_view kindDescription(CalculationError::Kind kind);

}  // namespace korvane
