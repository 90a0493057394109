#pragma once

#include <QSvgRenderer>
#include <QWidget>

#include <string>

namespace korvane {

// Shows an SVG document scaled to the widget with its proportions kept, as a
// printed page would show it. Qt 6.4's QSvgWidget stretches the drawing.
class SvgChart : public QWidget {
public:
    explicit SvgChart(QWidget* parent = nullptr);

    // Replaces the drawing; false when Qt SVG cannot read the document.
    bool setSvg(std::string svg);
    const std::string& svg() const { return svg_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string svg_;
    QSvgRenderer renderer_;
};

}  // namespace korvane
