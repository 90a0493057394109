#pragma once

// The value axes of the design charts of both editions: a range over round
// ticks, and the ticks placed on the page.

#include "report/ChartModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace korvane {

// Which step a rough step of exactly 1.5, 3 or 7 times a power of ten takes:
// the 2002 chart has always taken the coarser, the 2011 chart the finer, and
// each keeps the drawing it has.
enum class StepAtThreshold { coarser, finer };

// 1, 2 or 5 times a power of ten per tick, about `targetTicks` of them over
// [minimum, maximum], no finer than `finestStep`; the range widened to whole
// ticks, and an empty one first around its value.
// About as many ticks as an axis `length` units long has room for, one in
// 62 units across the page or 48 up it, from 3 to `most`.
enum class AxisRun { across, up };
inline double ticksWithRoom(double length, AxisRun run, double most) {
    return std::clamp(std::floor(length / (run == AxisRun::across ? 62 : 48)), 3.0, most);
}

struct ChartScale {
    double low = 0;
    double high = 1;
    double step = 1;
    int decimals = 0;  // that tell one tick from the next

    ChartScale(double minimum, double maximum, double targetTicks, StepAtThreshold atThreshold, double finestStep = 0);

    // `v` on a page that runs from `from` at the low end to `to` at the high.
    double at(double v, double from, double to) const { return from + (v - low) / (high - low) * (to - from); }
    // Counted as whole steps, so that no tick drifts by repeated adding.
    long tickCount() const { return std::lround((high - low) / step); }
    // Every tick at its place on the page, with its label.
    ChartAxis axis(const std::function<double(double)>& position,
                   const std::function<std::string(double)>& label) const;
};

}  // namespace korvane
