#pragma once

#include "report/ChartModel.h"

class QPainter;

namespace korvane {

// Paints a chart model with QPainter, one call per shape in the model's
// order, in page units: the caller's transform maps the page onto the device.
// Shapes are drawn as an SVG viewer draws them: butt caps, mitred joins,
// dashes in page units, texts on their baseline.
void paintChart(QPainter& painter, const ChartModel& chart);

}  // namespace korvane
