// Combined stress check: the limit state γr(σpr + σtr) ≤ fr of JTG D40-2002.
#include "calc/CombinedStressCheck.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"

namespace korvane {

void checkCombinedStress(DesignResult& result) {
    ArithmeticFaults fp("checkCombinedStress");
    fp.computing("综合应力 γr(σpr+σtr)");
    const double sum = fp.add(static_cast<double>(result.sigmaTr), static_cast<double>(result.sigmaPr));
    const double product = fp.mul(sum, static_cast<double>(result.gammaR));
    result.combinedStress = fp.narrow(roundHalfEven(fp.narrow(product), 3));
    // Equality passes: the stress may reach the strength.
    result.thicknessAdequate = result.combinedStress <= result.fr;
}

}  // namespace korvane
