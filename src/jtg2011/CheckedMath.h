#pragma once

// The elementary functions the 2011 formulas use, over Checked: a fault of
// the argument travels on, and a result that is not a number or infinite
// becomes the formula's own fault, as for Checked's operators.

#include "calc/Checked.h"

#include <cmath>

namespace korvane::jtg2011 {

namespace detail {
// The plain value as a Checked that has met a fault where it is not finite.
inline Checked checkedValue(Checked argument, double value) {
    if (argument.fault()) return argument;
    return Checked(value) + 0.0;
}
}  // namespace detail

inline Checked exp(Checked x) { return detail::checkedValue(x, std::exp(x.value())); }
inline Checked log(Checked x) {
    if (!x.fault() && x.value() == 0) return Checked(1.0) / 0.0;
    return detail::checkedValue(x, std::log(x.value()));
}
inline Checked cbrt(Checked x) { return detail::checkedValue(x, std::cbrt(x.value())); }
// A negative argument is not a number, as for a fractional power.
inline Checked sqrt(Checked x) { return detail::checkedValue(x, std::sqrt(x.value())); }
inline Checked sinh(Checked x) { return detail::checkedValue(x, std::sinh(x.value())); }
inline Checked cosh(Checked x) { return detail::checkedValue(x, std::cosh(x.value())); }
inline Checked sin(Checked x) { return detail::checkedValue(x, std::sin(x.value())); }
inline Checked cos(Checked x) { return detail::checkedValue(x, std::cos(x.value())); }

}  // namespace korvane::jtg2011
