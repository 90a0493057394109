/*
 * Maps each kind of calculation fault to a fixed English identifier and to the Chinese wording for
 * the user's message.
 */
#include "calc/CalculationError.h"

namespace korvane {

std::string_view kindName(CalculationError::Kind kind) {
    switch (kind) {
    case CalculationError::Kind::conversion: return "conversion";
    case CalculationError::Kind::invalidOperation: return "invalid-operation";
    case CalculationError::Kind::divisionByZero: return "division-by-zero";
    case CalculationError::Kind::overflow: return "overflow";
    }
    // Reached only by a value outside the enum, which is then named as a conversion fault.
    return "conversion";
}

// ArithmeticFaults puts this text at the end of its sentence, after "时发生", so it has to be a noun
// phrase without punctuation.
std::string_view kindDescription(CalculationError::Kind kind) {
    switch (kind) {
    case CalculationError::Kind::conversion: return "数值转换错误";
    case CalculationError::Kind::invalidOperation: return "无效运算";
    case CalculationError::Kind::divisionByZero: return "除数为零";
    case CalculationError::Kind::overflow: return "数值溢出";
    }
    return "数值转换错误";
}

}  // namespace korvane
