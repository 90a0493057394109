/*
 * Charts a thickness design; the closure owns copies of both arguments because it runs again at
 * later resizes.
 */
#include "ui/DesignChart.h"

#include "report/ThicknessChartModel.h"

#include <string>

namespace korvane {

void DesignChart::setDesign(const ThicknessDesign& design, std::string_view trialThickness) {
    setChart([design, trial = std::string(trialThickness)](double width, double height) {
        return thicknessChartModel(design, trial, {width, height, false});
    });
}

}  // namespace korvane
