#include "calc/StrengthMargin.h"

#include "calc/Numbers.h"

namespace korvane {

double strengthMargin(const DesignResult& result) {
    // The stored single values, widened before the difference, so that the
    // margin is the difference of the two numbers the report prints.
    const double margin = roundHalfEven(static_cast<double>(result.fr) - static_cast<double>(result.combinedStress), 3);
    return margin == 0 ? 0.0 : margin;  // never "-0"
}

}  // namespace korvane
