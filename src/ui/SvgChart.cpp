#include "ui/SvgChart.h"

#include <QPainter>

namespace korvane {

SvgChart::SvgChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool SvgChart::setSvg(std::string svg) {
    if (svg == svg_ && !svg_.empty()) return renderer_.isValid();
    svg_ = std::move(svg);
    const bool read = renderer_.load(QByteArray::fromRawData(svg_.data(), static_cast<qsizetype>(svg_.size())));
    page_ = {};
    update();
    return read;
}

QSize SvgChart::sizeHint() const { return {440, heightForWidth(440)}; }

int SvgChart::heightForWidth(int width) const {
    const QSizeF page = renderer_.isValid() ? renderer_.viewBoxF().size() : QSizeF(880, 620);
    return page.width() > 0 ? static_cast<int>(width * page.height() / page.width()) : width;
}

QRectF SvgChart::pageRect() const {
    QSizeF page = renderer_.viewBoxF().size();
    page.scale(size(), Qt::KeepAspectRatio);
    return {QPointF((width() - page.width()) / 2, (height() - page.height()) / 2), page};
}

void SvgChart::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid()) return;
    const QRectF target = pageRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (target.size() * ratio).toSize();
    if (page_.size() != pixels) {
        page_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        page_.setDevicePixelRatio(ratio);
        // The page is white; Qt SVG sizes the document's width="100%"
        // background by the wrong box, so paint the page first.
        page_.fill(Qt::white);
        QPainter painter(&page_);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&painter, QRectF(QPointF(0, 0), target.size()));
    }
    QPainter(this).drawImage(target.topLeft(), page_);
}

}  // namespace korvane
