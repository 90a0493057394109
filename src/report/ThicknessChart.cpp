/*
 * Chains model layout, SVG rendering and saving into single calls.
 */
#include "report/ThicknessChart.h"

#include "datafile/OutputFileSave.h"
#include "report/ThicknessChartModel.h"

namespace korvane {

std::string renderThicknessChart(const ThicknessDesign& design, std::string_view trialThickness) {
    return renderChartSvg(thicknessChartModel(design, trialThickness));
}

void writeThicknessChart(const std::string& path, const ThicknessDesign& design, std::string_view trialThickness) {
    // The whole SVG is built before saving starts, so a rendering exception leaves `path`
    // untouched.
    saveOutputFile(path, renderThicknessChart(design, trialThickness));
}

}  // namespace korvane
