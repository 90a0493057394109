#pragma once

#include "report/ChartModel.h"

#include <QWidget>

#include <functional>

namespace korvane {

// A chart whose model is laid out on a page of the widget's own size, a unit
// to a pixel, so that its texts keep their sizes however large it is.
class ChartWidget : public QWidget {
public:
    using Layout = std::function<ChartModel(double width, double height)>;

    explicit ChartWidget(QWidget* parent = nullptr);

    // Lays the chart out again now and at every resize; the same model again
    // paints nothing.
    void setChart(Layout layout);
    const ChartModel& model() const { return model_; }

    QSize sizeHint() const override { return {600, 340}; }
    QSize minimumSizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    Layout layout_;
    ChartModel model_;
};

}  // namespace korvane
