#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <string>

namespace korvane {

// Shows an SVG document scaled to the widget with its proportions kept, as a
// printed page would show it. Qt 6.4's QSvgWidget stretches the drawing.
// Qt SVG draws every text as glyph outlines, some milliseconds for a chart:
// the page is drawn once per document and size, and a repaint shows that
// image.
class SvgChart : public QWidget {
public:
    explicit SvgChart(QWidget* parent = nullptr);

    // Replaces the drawing; false when Qt SVG cannot read the document. The
    // same document again changes nothing.
    bool setSvg(std::string svg);
    const std::string& svg() const { return svg_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF pageRect() const;

    std::string svg_;
    QSvgRenderer renderer_;
    QImage page_;  // the drawing at the widget's size; null until painted, or after a change
};

}  // namespace korvane
