#pragma once

// The shapes of one kind in a chart model, in painting order.
#include "report/ChartModel.h"

#include <variant>
#include <vector>

namespace korvane::support {

template <class Shape>
std::vector<Shape> shapesOf(const ChartModel& chart) {
    std::vector<Shape> found;
    for (const ChartShape& shape : chart.shapes) {
        if (const Shape* s = std::get_if<Shape>(&shape)) found.push_back(*s);
    }
    return found;
}

}  // namespace korvane::support
