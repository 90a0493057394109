#pragma once

#include "calc/ThicknessDesign.h"
#include "ui/ChartWidget.h"

#include <string_view>

namespace korvane {

// The 2002 design chart in the window. The window shows the chart's headings
// and its Bx assumption in its own controls, so the page has none.
class DesignChart : public ChartWidget {
public:
    using ChartWidget::ChartWidget;

    // The design with the trial thickness as typed; the same chart again
    // paints nothing.
    void setDesign(const ThicknessDesign& design, std::string_view trialThickness);
};

}  // namespace korvane
