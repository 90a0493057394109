// Combined stress check: the limit state γr(σpr + σtr) ≤ fr of JTG D40-2002.
#include "calc/CombinedStressCheck.h"

#include "calc/ArithmeticFaults.h"
#include "calc/Numbers.h"

namespace korvane {

// γr(σpr + σtr)
Checked combinedStress(Checked gammaR, Checked sigmaPr, Checked sigmaTr) { return gammaR * (sigmaPr + sigmaTr); }

void checkCombinedStress(DesignResult& result) {
    ArithmeticFaults faults("checkCombinedStress");
    faults.computing("综合应力 γr(σpr+σtr)");
    // Rounded from the product narrowed to single.
    const float product = faults.single(combinedStress(result.gammaR, result.sigmaPr, result.sigmaTr));
    result.combinedStress = faults.single(roundHalfEven(product, 3));
    // Equality passes: the stress may reach the strength.
    result.thicknessAdequate = result.combinedStress <= result.fr;
}

}  // namespace korvane
