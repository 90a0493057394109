/*
 * Draws a chart model by visiting its shapes in order with one ShapePainter, which has an overload
 * for each kind of shape. The overloads set the pen, brush or font they depend on, because the
 * painter's state carries over from shape to shape. Labels also move the coordinate system, so
 * they save and restore the painter around their drawing.
 */
#include "ui/ChartPainter.h"

#include "report/InlineMarkup.h"
#include "ui/QtText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <vector>

namespace korvane {
namespace {

QColor colourOf(const std::string& css) { return QColor::fromString(qs(css)); }

QPen penOf(const ChartStroke& stroke) {
    QPen pen(colourOf(stroke.colour), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!stroke.dashes.empty()) {
        // QPen counts dashes in widths of the pen.
        QList<qreal> pattern;
        for (double dash : stroke.dashes) pattern << dash / stroke.width;
        // QPen needs an even number of entries, dash and gap in turn. An odd list is repeated as
        // SVG does it: 4, 2, 1 becomes 4, 2, 1, 4, 2, 1.
        if (pattern.size() % 2) pattern << pattern;
        pen.setDashPattern(pattern);
    }
    return pen;
}

// Holds references to the painter and the page, so it must not outlive either.
class ShapePainter {
public:
    ShapePainter(QPainter& painter, const ChartPage& page) : painter_(painter), page_(page) {
        QStringList families;
        for (const std::string& family : page.fontFamilies) families << qs(family);
        baseFont_.setFamilies(families);
        // The chart's texts are Chinese, Latin and Greek with no ligatures or
        // joining: laying glyphs out by their advances draws them as shaping
        // would, at a fraction of its cost on each repaint.
        baseFont_.setStyleStrategy(QFont::PreferNoShaping);
    }

    void operator()(const ChartLine& line) {
        painter_.setPen(penOf(line.stroke));
        painter_.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    void operator()(const ChartFrame& frame) {
        painter_.setPen(penOf(frame.stroke));
        // A filled marker drawn earlier leaves its brush set, which would fill the frame.
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(frame.x, frame.y, frame.width, frame.height));
    }
    void operator()(const ChartPolyline& polyline) {
        // The buffer is a member so that its capacity is reused from one polyline to the next.
        points_.clear();
        for (const ChartPoint& point : polyline.points) points_.emplace_back(point.x, point.y);
        painter_.setPen(penOf(polyline.stroke));
        painter_.drawPolyline(points_.data(), static_cast<int>(points_.size()));
    }
    void operator()(const ChartMarker& marker) {
        // A missing outline or fill is switched off explicitly, or the previous shape's would be
        // used.
        painter_.setPen(marker.stroke ? penOf(*marker.stroke) : QPen(Qt::NoPen));
        painter_.setBrush(marker.fill ? QBrush(colourOf(*marker.fill)) : QBrush(Qt::NoBrush));
        painter_.drawEllipse(QPointF(marker.x, marker.y), marker.radius, marker.radius);
    }
    // Works in two passes: the first measures each run in the font it will be drawn in, since the
    // anchor needs the total width, and the second draws the runs from left to right.
    void operator()(const ChartLabel& label) {
        const double size = label.size.value_or(page_.fontSize);
        QFont font = baseFont_;
        // Pixel sizes are whole numbers, while the script offsets below use the unrounded size.
        font.setPixelSize(qRound(size));
        font.setBold(label.bold);
        QFont scriptFont = font;
        scriptFont.setPixelSize(qRound(size * chartScriptScale));
        const std::vector<TextRun> runs = textRuns(label.text);
        std::vector<QString> texts;
        std::vector<qreal> advances;
        qreal width = 0;
        for (const TextRun& run : runs) {
            texts.push_back(qs(run.text));
            advances.push_back(
                QFontMetricsF(run.script == Script::normal ? font : scriptFont).horizontalAdvance(texts.back()));
            width += advances.back();
        }
        const TextAnchor anchor = label.anchor.value_or(TextAnchor::start);
        // For a label 60 wide, x starts at 0, -30 or -60 for start, middle or end.
        qreal x = anchor == TextAnchor::start ? 0 : anchor == TextAnchor::middle ? -width / 2 : -width;
        painter_.save();
        painter_.setPen(colourOf(label.colour.value_or(page_.textColour)));
        // Moving the origin to the label's point first makes the rotation turn about that point.
        painter_.translate(label.x, label.y);
        if (label.rotation != 0) painter_.rotate(label.rotation);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Script script = runs[i].script;
            // y grows downwards, so a subscript's offset is positive and a superscript's negative.
            const qreal y = script == Script::subscript     ? size * chartSubscriptDrop
                            : script == Script::superscript ? -size * chartSuperscriptRise
                                                            : 0;
            painter_.setFont(script == Script::normal ? font : scriptFont);
            painter_.drawText(QPointF(x, y), texts[i]);
            x += advances[i];
        }
        painter_.restore();
    }

private:
    QPainter& painter_;
    const ChartPage& page_;
    QFont baseFont_;
    std::vector<QPointF> points_;
};

}  // namespace

void paintChart(QPainter& painter, const ChartModel& chart) {
    painter.fillRect(QRectF(0, 0, chart.page.width, chart.page.height), colourOf(chart.page.background));
    ShapePainter shapes(painter, chart.page);
    for (const ChartShape& shape : chart.shapes) std::visit(shapes, shape);
}

}  // namespace korvane
