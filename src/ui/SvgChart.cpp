#include "ui/SvgChart.h"

#include <QFontDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Drawn labels kept: the tick labels at each quarter pixel they take, and the
// headings of the designs an engineer goes back and forth between. Beyond
// this the labels used longest ago go, half of them at once.
constexpr std::size_t keptLabels = 512;

// The ink of an image: the box of its pixels that are not transparent.
QRect inkBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(line[first]) == 0) ++first;
        if (first == image.width()) continue;
        int last = image.width() - 1;
        while (qAlpha(line[last]) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Draws a document with its page of `size` at `corner` of the image, all in
// pixels.
void drawDocument(QImage& image, const QByteArray& document, QPointF corner, QSizeF size) {
    QSvgRenderer renderer(document);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(corner, size));
}

// Asking the font database takes a fifth of a millisecond: each family is
// asked once.
bool isInstalledFamily(std::string_view family) {
    static std::unordered_map<std::string, bool> installed;
    const auto [known, added] = installed.try_emplace(std::string(family));
    if (added) known->second = QFontDatabase::hasFamily(QString::fromStdString(known->first));
    return known->second;
}

}  // namespace

SvgChart::SvgChart(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

bool SvgChart::setSvg(std::string svg) {
    if (svg == svg_ && !svg_.empty()) return renderer_.isValid();
    svg_ = std::move(svg);
    labels_ = takeOutLabels(withInstalledFontFamily(svg_, isInstalledFamily));
    const bool read = renderer_.load(QByteArray::fromStdString(labels_.drawing));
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

QImage SvgChart::page() {
    if (!renderer_.isValid()) return {};
    const QRectF target = pageRect();
    const qreal ratio = devicePixelRatioF();
    if (page_.size() != (target.size() * ratio).toSize()) drawPage(target.size(), ratio);
    return page_;
}

void SvgChart::paintEvent(QPaintEvent*) {
    const QImage shown = page();
    if (!shown.isNull()) QPainter(this).drawImage(pageRect().topLeft(), shown);
}

// Drawn in pixels, whatever the screen's ratio of pixels to points, so that
// each text lands on whole pixels of the page.
void SvgChart::drawPage(QSizeF size, qreal ratio) {
    const QSizeF drawn = size * ratio;
    const QSize pixels = drawn.toSize();
    if (pixels != drawnLabelsPixels_) {
        drawnLabels_.clear();
        drawnLabelsPixels_ = pixels;
    }
    ++pagesDrawn_;
    // The page is white; Qt SVG sizes the document's width="100%"
    // background by the wrong box, so paint the page first.
    page_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    page_.fill(Qt::white);
    QPainter painter(&page_);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(QPointF(0, 0), drawn));

    // The scale Qt SVG draws at: the page's size, not the whole pixels it is
    // rounded to.
    const QSizeF scale(drawn.width() / renderer_.viewBoxF().width(), drawn.height() / renderer_.viewBoxF().height());
    for (const SvgLabel& label : labels_.labels) {
        // The anchor in pixels, to a quarter: its whole pixel and the quarters
        // beyond it.
        QPointF anchor(std::round(label.x * scale.width() * 4) / 4, std::round(label.y * scale.height() * 4) / 4);
        const QPoint whole(static_cast<int>(std::floor(anchor.x())), static_cast<int>(std::floor(anchor.y())));
        if (!label.placed) anchor = QPointF();
        const DrawnLabel& text = drawnLabel(label, anchor, scale, drawn);
        if (!text.image.isNull()) painter.drawImage(text.offset + (label.placed ? whole : QPoint()), text.image);
    }
    painter.end();
    page_.setDevicePixelRatio(ratio);
    if (drawnLabels_.size() > keptLabels) {
        std::vector<unsigned> uses;
        uses.reserve(drawnLabels_.size());
        for (const auto& entry : drawnLabels_) uses.push_back(entry.second.lastUse);
        const auto median = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
        std::nth_element(uses.begin(), median, uses.end());
        std::erase_if(drawnLabels_, [cut = *median](const auto& entry) { return entry.second.lastUse < cut; });
    }
}

const SvgChart::DrawnLabel& SvgChart::drawnLabel(const SvgLabel& label, QPointF anchor, QSizeF scale, QSizeF page) {
    const QPointF within(anchor.x() - std::floor(anchor.x()), anchor.y() - std::floor(anchor.y()));
    std::string key = label.element;
    if (label.placed) {
        key += '\0';
        key += static_cast<char>('0' + within.x() * 4);
        key += static_cast<char>('0' + within.y() * 4);
    }
    DrawnLabel& drawn = drawnLabels_[key];
    drawn.lastUse = pagesDrawn_;
    if (drawn.drawn) return drawn;
    drawn.drawn = true;

    const QByteArray document = QByteArray::fromStdString(
        labelDocument(labels_, label, anchor.x() / scale.width(), anchor.y() / scale.height()));
    // Drawn with `room` pixels around the anchor; false when the ink reaches
    // the edge of that room.
    const auto drawAround = [&](QMargins room) {
        QImage image(room.left() + room.right() + 1, room.top() + room.bottom() + 1,
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawDocument(image, document, QPointF(room.left(), room.top()) + within - anchor, page);
        const QRect ink = inkBounds(image);
        drawn.offset = ink.topLeft() - QPoint(room.left(), room.top());
        drawn.image = ink.isEmpty() ? QImage() : image.copy(ink);
        return ink.isEmpty() || (ink.left() > 0 && ink.top() > 0 && ink.right() < image.width() - 1 &&
                                 ink.bottom() < image.height() - 1);
    };
    // A transformed text is drawn on a page of its own. A placed one is drawn
    // in the box its guessed extent needs, with a pixel to spare; when the ink
    // reaches the box's edge the guess was short, and the text is drawn again
    // with a page's room on every side.
    const QSize pagePixels = page.toSize();
    if (!label.placed) {
        drawAround(QMargins(0, 0, pagePixels.width() - 1, pagePixels.height() - 1));
        return drawn;
    }
    const auto pixelsOf = [](double units, double perUnit) { return static_cast<int>(std::ceil(units * perUnit)) + 1; };
    if (!drawAround(QMargins(pixelsOf(label.left, scale.width()), pixelsOf(label.above, scale.height()),
                             pixelsOf(label.right, scale.width()), pixelsOf(label.below, scale.height()))))
        drawAround(QMargins(pagePixels.width(), pagePixels.height(), pagePixels.width(), pagePixels.height()));
    return drawn;
}

}  // namespace korvane
