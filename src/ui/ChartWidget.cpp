/*
 * Keeps a chart model fitted to the widget: new layouts and resizes both go through layOut(), and
 * painting only draws the stored model.
 */
#include "ui/ChartWidget.h"

#include "ui/ChartPainter.h"

#include <QPainter>

#include <utility>

namespace korvane {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintChart covers every pixel with the page.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setChart(Layout layout) {
    layout_ = std::move(layout);
    layOut();
}

void ChartWidget::layOut() {
    ChartModel model = layout_ ? layout_(double(width()), double(height())) : ChartModel{};
    // An unchanged model needs no repaint from here. Without a layout the model is a default one.
    if (model == model_) return;
    model_ = std::move(model);
    update();
}

void ChartWidget::resizeEvent(QResizeEvent*) { layOut(); }

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintChart(painter, model_);
}

}  // namespace korvane
