/*
 * Turns a data range into an axis of round ticks: the constructor settles the step, the decimals
 * and the widened range once, and axis() then walks whole steps from low, leaving place and label
 * to the caller's functions.
 */
#include "report/ChartScale.h"

#include <algorithm>

namespace korvane {

ChartScale::ChartScale(double minimum, double maximum, double targetTicks, StepAtThreshold atThreshold,
                       double finestStep) {
    if (!(maximum > minimum)) {
        const double pad = minimum == 0 ? 0.5 : std::abs(minimum) * 0.05;
        minimum -= pad;
        maximum += pad;
    }
    const double rough = (maximum - minimum) / targetTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double m = rough / power;
    const bool finer = atThreshold == StepAtThreshold::finer;
    const auto below = [&](double threshold) { return finer ? m <= threshold : m < threshold; };
    // From 0.18 to 0.26 with 5 ticks the rough step is 0.016, so power is 0.01, m is 1.6 and the
    // step 0.02; the range stays 0.18 to 0.26, with two decimals.
    step = std::max((below(1.5) ? 1 : below(3) ? 2 : below(7) ? 5 : 10) * power, finestStep);
    decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    // Small slack so that a bound that is a tick multiple stays the bound.
    low = std::floor(minimum / step + 1e-9) * step;
    high = std::ceil(maximum / step - 1e-9) * step;
}

ChartAxis ChartScale::axis(const std::function<double(double)>& position,
                           const std::function<std::string(double)>& label) const {
    ChartAxis placed{low, high, {}};
    for (long i = 0; i <= tickCount(); ++i) {
        const double v = low + static_cast<double>(i) * step;
        placed.ticks.push_back({v, position(v), label(v)});
    }
    return placed;
}

}  // namespace korvane
