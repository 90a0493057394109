#pragma once

#include "calc/ThicknessDesign.h"
#include "report/ChartModel.h"

#include <QWidget>

#include <string>
#include <string_view>

namespace korvane {

// The design chart in the window: the model laid out on a page of the
// widget's own size, a unit to a pixel, so that its texts keep their sizes
// however large the widget is. The window shows the chart's headings and its
// Bx assumption in its own controls, so the page has none.
class DesignChart : public QWidget {
public:
    explicit DesignChart(QWidget* parent = nullptr);

    // The design with the trial thickness as typed; the same chart again
    // paints nothing.
    void setDesign(const ThicknessDesign& design, std::string_view trialThickness);
    const ChartModel& model() const { return model_; }

    QSize sizeHint() const override { return {600, 340}; }
    QSize minimumSizeHint() const override { return {420, 260}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    ThicknessDesign design_;
    std::string trialThickness_;
    ChartModel model_;
};

}  // namespace korvane
