// The window's painter against the SVG writer: one chart model drawn by
// QPainter and, written as SVG, by Qt SVG must put each shape in one place.
#include "WindowTestSupport.h"

#include "calc/ThicknessDesign.h"
#include "input/DesignFields.h"
#include "report/ChartSvg.h"
#include "report/InlineMarkup.h"
#include "report/ThicknessChartModel.h"
#include "ui/ChartPainter.h"
#include "ui/DesignChart.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QtMath>

using namespace korvane;

namespace {

// The box of the pixels a shape inked on a white page.
QRect inkBounds(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::min({qRed(line[x]), qGreen(line[x]), qBlue(line[x])}) > 250) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage blankPage(const ChartModel& chart, double scale) {
    QImage image(qRound(chart.page.width * scale), qRound(chart.page.height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage paintedByQPainter(const ChartModel& chart, double scale) {
    QImage image = blankPage(chart, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paintChart(painter, chart);
    return image;
}

QImage paintedByQtSvg(const ChartModel& chart, double scale) {
    QImage image = blankPage(chart, scale);
    QSvgRenderer renderer(QByteArray::fromStdString(renderChartSvg(chart)));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    return image;
}

ThicknessDesign designOf(std::string_view axleLoads, const ThicknessRange& range = {}) {
    DesignInput input = startupDesignInput();
    input.initialAxleLoads = axleLoads;
    return designSlabThickness(input, range);
}

}  // namespace

Q_DECLARE_METATYPE(ChartModel)

class ChartPainterTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { support::chooseOffscreenPlatformUnlessSet(); }

private slots:
    void paintersPlaceEveryShapeAlike_data() {
        QTest::addColumn<ChartModel>("chart");
        QTest::addColumn<double>("scale");
        QTest::newRow("printed page, trial at the thinnest") << thicknessChartModel(designOf("2100"), "0.23") << 1.0;
        QTest::newRow("printed page at half size, trial to the right")
            << thicknessChartModel(designOf("21005"), "0.37") << 0.5;
        QTest::newRow("window page, failed runs and a coarse range")
            << thicknessChartModel(designOf("9e9", ThicknessRange("0.10", "0.30", "0.02")), "0.2", {600, 340, false})
            << 1.0;
    }
    // Each shape alone, so that one out of place cannot hide behind another.
    // Texts may differ by hinting, not by a misplaced anchor or a wrong size.
    void paintersPlaceEveryShapeAlike() {
        QFETCH(ChartModel, chart);
        QFETCH(double, scale);
        // Qt SVG takes a font list for one family's name: give both painters
        // the family the window's painter picks from the list.
        const auto installed =
            std::find_if(chart.page.fontFamilies.begin(), chart.page.fontFamilies.end(),
                         [](const std::string& family) { return QFontDatabase::hasFamily(support::qs(family)); });
        QVERIFY(installed != chart.page.fontFamilies.end());
        chart.page.fontFamilies = {*installed};
        ChartModel alone = chart;
        for (std::size_t i = 0; i < chart.shapes.size(); ++i) {
            alone.shapes = {chart.shapes[i]};
            const QRect painted = inkBounds(paintedByQPainter(alone, scale));
            const QRect drawn = inkBounds(paintedByQtSvg(alone, scale));
            const auto* label = std::get_if<ChartLabel>(&chart.shapes[i]);
            // Qt SVG sets a tspan on the baseline whatever its baseline-shift:
            // a label with a subscript may stand its drop apart.
            const bool scripted = label && plainText(label->text) != label->text;
            const int tolerance =
                !label ? 1
                       : 2 + (scripted ? qCeil(label->size.value_or(chart.page.fontSize) * chartSubscriptDrop * scale)
                                       : 0);
            const QMargins apart(std::abs(painted.left() - drawn.left()), std::abs(painted.top() - drawn.top()),
                                 std::abs(painted.right() - drawn.right()),
                                 std::abs(painted.bottom() - drawn.bottom()));
            const bool alike = !painted.isEmpty() && !drawn.isEmpty() && apart.left() <= tolerance &&
                               apart.top() <= tolerance && apart.right() <= tolerance && apart.bottom() <= tolerance;
            if (!alike) {
                QDebug(QtWarningMsg) << "QPainter" << painted << "Qt SVG" << drawn;
                QFAIL(qPrintable(QStringLiteral("shape %1 of kind %2 apart").arg(i).arg(chart.shapes[i].index())));
            }
        }
    }

    // A subscript is painted smaller and below the baseline, and no mark is painted.
    void paintsASubscriptAsASubscript() {
        ChartModel chart = thicknessChartModel(designOf("2100"), "0.23");
        chart.shapes.clear();
        const auto inked = [&](const char* text) {
            chart.shapes = {ChartLabel{.x = 20, .y = 60, .text = text, .size = 20}};
            return inkBounds(paintedByQPainter(chart, 1.0));
        };
        const QRect plain = inked("fr"), marked = inked("f_{r}"), literal = inked("f\\_\\{r\\}");
        QVERIFY(marked.bottom() >= plain.bottom() + 3);
        QVERIFY(marked.right() < plain.right());
        QVERIFY(literal.right() > plain.right() + 20);
        QCOMPARE(marked.left(), plain.left());
    }

    // The widget shows its own model, the page covering it whole.
    void chartWidgetPaintsItsModel() {
        DesignChart chart;
        chart.resize(600, 340);
        chart.setDesign(designOf("2100"), "0.22");
        QCOMPARE(chart.model().page.width, 600.0);
        QCOMPARE(chart.model().page.height, 340.0);
        QImage shown(chart.size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        chart.render(&shown);
        QCOMPARE(shown, paintedByQPainter(chart.model(), 1.0));
    }
};

QTEST_MAIN(ChartPainterTest)
#include "ChartPainterTest.moc"
