#include "ui/SvgChart.h"

#include <QPainter>

namespace korvane {

SvgChart::SvgChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool SvgChart::setSvg(std::string svg) {
    svg_ = std::move(svg);
    const bool read = renderer_.load(QByteArray::fromRawData(svg_.data(), static_cast<qsizetype>(svg_.size())));
    update();
    return read;
}

QSize SvgChart::sizeHint() const { return {440, heightForWidth(440)}; }

int SvgChart::heightForWidth(int width) const {
    const QSizeF page = renderer_.isValid() ? renderer_.viewBoxF().size() : QSizeF(880, 620);
    return page.width() > 0 ? static_cast<int>(width * page.height() / page.width()) : width;
}

void SvgChart::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF page = renderer_.viewBoxF().size();
    page.scale(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - page.width()) / 2, (height() - page.height()) / 2), page);
    // The page is white; Qt SVG sizes the document's width="100%" background
    // by the wrong box, so paint the page first.
    painter.fillRect(target, Qt::white);
    renderer_.render(&painter, target);
}

}  // namespace korvane
