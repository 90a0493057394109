#pragma once

#include "ui/SvgLabels.h"

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <string>
#include <unordered_map>

namespace korvane {

// Shows an SVG document scaled to the widget with its proportions kept, as a
// printed page would show it. Qt 6.4's QSvgWidget stretches the drawing.
//
// Qt SVG draws every text as glyph outlines, hinted anew each time: the texts
// are most of the cost of a chart, and most of them stay as they were when an
// input changes. So the texts are taken out of the document, each is drawn
// alone by Qt SVG once, and the drawn texts are laid over the rest of the
// drawing wherever they stand. A text is placed to a quarter of a pixel, as
// a glyph cache places glyphs; the texts lie above the lines and curves.
class SvgChart : public QWidget {
public:
    explicit SvgChart(QWidget* parent = nullptr);

    // Replaces the drawing; false when Qt SVG cannot read the document. The
    // same document again changes nothing.
    bool setSvg(std::string svg);
    const std::string& svg() const { return svg_; }

    // The page as it is shown, at the widget's size.
    QImage page();

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A text drawn alone, cropped to its ink, and where its corner goes: from
    // the whole pixel at its anchor, or from the page's corner when the text is
    // placed by a transform.
    struct DrawnLabel {
        bool drawn = false;
        QImage image;  // null when the text leaves no ink
        QPoint offset;
        unsigned lastUse = 0;
    };

    QRectF pageRect() const;
    void drawPage(QSizeF size, qreal ratio);
    // All in pixels: `anchor` to a quarter, `scale` per unit of the document.
    const DrawnLabel& drawnLabel(const SvgLabel& label, QPointF anchor, QSizeF scale, QSizeF page);

    std::string svg_;
    SvgLabels labels_;
    QSvgRenderer renderer_;  // the document without its texts
    QImage page_;            // the whole at the widget's size; null until painted, or after a change
    std::unordered_map<std::string, DrawnLabel> drawnLabels_;
    QSize drawnLabelsPixels_;  // the page size the drawn labels are for
    unsigned pagesDrawn_ = 0;
};

}  // namespace korvane
