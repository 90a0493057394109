/*
 * Stores a laid-out chart model and paints from it, so a repaint needs no new layout. New designs
 * and size changes both go through layOut(), which requests a repaint only if the model differs.
 */
#include "ui/DesignChart.h"

#include "report/ThicknessChartModel.h"
#include "ui/ChartPainter.h"

#include <QPainter>

namespace korvane {

DesignChart::DesignChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintChart covers every pixel with the page.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DesignChart::setDesign(const ThicknessDesign& design, std::string_view trialThickness) {
    design_ = design;
    trialThickness_ = trialThickness;
    layOut();
}

void DesignChart::layOut() {
    ChartModel model = thicknessChartModel(design_, trialThickness_, {double(width()), double(height()), false});
    if (model == model_) return;
    model_ = std::move(model);
    update();
}

// Qt delivers a resize before first showing a widget, so a model exists before the first paint.
void DesignChart::resizeEvent(QResizeEvent*) { layOut(); }

void DesignChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, model_);
}

}  // namespace korvane
