// The limit states of the 2011 method: fatigue and the heaviest axle, and the
// base's own fatigue check.
#include "jtg2011/LimitStates.h"

namespace korvane::jtg2011 {

Checked fatigueLimitStress(Checked gammaR, Checked sigmaPr, Checked sigmaTr) { return gammaR * (sigmaPr + sigmaTr); }

Checked extremeLimitStress(Checked gammaR, Checked sigmaPmax, Checked sigmaTmax) {
    return gammaR * (sigmaPmax + sigmaTmax);
}

Checked baseLimitStress(Checked gammaR, Checked sigmaBpr) { return gammaR * sigmaBpr; }

}  // namespace korvane::jtg2011
