// The chart widget draws a document's texts apart and lays them over the rest:
// what it shows must be what Qt SVG draws of the whole document.
#include "WindowTestSupport.h"

#include "calc/ThicknessDesign.h"
#include "input/DesignFields.h"
#include "report/ThicknessChart.h"
#include "ui/SvgChart.h"
#include "ui/SvgLabels.h"

#include <QFontDatabase>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <set>

using namespace korvane;

namespace {

// The whole document drawn by Qt SVG at once, the font list cut as the widget
// cuts it, on a page like the one shown: `width` points wide, in pixels.
QImage drawnWhole(const std::string& svg, const QImage& shown, double width) {
    QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    const std::string document = withInstalledFontFamily(
        svg, [](std::string_view family) { return QFontDatabase::hasFamily(support::qs(family)); });
    QSvgRenderer renderer(QByteArray::fromStdString(document));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF page = renderer.viewBoxF().size();
    renderer.render(&painter, QRectF(QPointF(0, 0), page * (width / page.width() * shown.devicePixelRatio())));
    return image;
}

// The largest difference of a colour channel. A text placed to a quarter
// pixel moves by an eighth of a pixel at most across and down: a pixel at a
// corner of a stroke changes by a quarter of the contrast of #222 on white,
// some 55 levels. A text a pixel out of place, or missing, differs by most of
// its contrast.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

constexpr int quarterPixelDifference = 64;

std::string chartOf(std::string_view axleLoads, const ThicknessRange& range = {}) {
    DesignInput input = startupDesignInput();
    input.initialAxleLoads = axleLoads;
    return renderThicknessChart(designSlabThickness(input, range));
}

bool isInstalled(std::string_view family) { return family == "Installed Sans"; }

}  // namespace

class SvgChartTest : public QObject {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private slots:
    // Designs one after another in one widget, so that texts drawn for one
    // serve the next where they stand elsewhere, at two sizes of the page.
    void showsWhatQtSvgDrawsOfTheWhole() {
        const std::vector<std::string> charts = {chartOf("2100"), chartOf("21005"), chartOf("2100"),
                                                 chartOf("900", ThicknessRange("0.12", "0.30", "0.02")),
                                                 chartOf("9e9")};
        for (const QSize size : {QSize(440, 310), QSize(613, 433)}) {
            SvgChart chart;
            chart.resize(size);
            for (std::size_t i = 0; i < charts.size(); ++i) {
                QVERIFY(chart.setSvg(charts[i]));
                const QImage shown = chart.page();
                QCOMPARE(qRound(shown.deviceIndependentSize().width()), size.width());
                const int difference = largestDifference(shown, drawnWhole(charts[i], shown, size.width()));
                if (difference > quarterPixelDifference)
                    QFAIL(qPrintable(
                        QStringLiteral("chart %1 at %2 px differs by %3").arg(i).arg(size.width()).arg(difference)));
            }
        }
    }

    // A text larger than its font-size attribute says is drawn again with
    // room, not cut at the guessed box; a text inside other markup stays
    // with the drawing.
    void drawsTextsThatOutgrowTheGuess() {
        const std::string svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"200\" viewBox=\"0 0 400 200\" "
            "font-size=\"10\" fill=\"#222\">\n"
            "<rect width=\"400\" height=\"200\" fill=\"#fff\"/>\n"
            "<text x=\"200\" y=\"80\" text-anchor=\"middle\" font-size=\"8\" style=\"font-size:48px\">板厚 WW</text>\n"
            "<text x=\"20\" y=\"150\">σ<tspan fill=\"#c00\">pr</tspan> = 2.5</text>\n"
            "</svg>\n";
        QCOMPARE(takeOutLabels(svg).labels.size(), std::size_t{1});
        SvgChart chart;
        chart.resize(300, 150);
        QVERIFY(chart.setSvg(svg));
        const QImage shown = chart.page();
        QCOMPARE_LE(largestDifference(shown, drawnWhole(svg, shown, 300)), quarterPixelDifference);
    }

    void takesOutPlainTexts() {
        const std::string svg =
            "<svg viewBox=\"0 0 10 10\" font-size=\"13\">\n"
            "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>\n"
            "<text x=\"87.00\" y=\"443.05\" text-anchor=\"end\">4.6</text>\n"
            "<text y=\"1\" x=\"2\" fill=\"#c0392b\">fr &amp; 5</text>\n"
            "<text transform=\"translate(30,279) rotate(-90)\">γr</text>\n"
            "<text x=\"5\">no y</text>\n"
            "<textPath x=\"1\" y=\"1\">kept</textPath>\n"
            "<text x=\"1\" y=\"1\"/>\n"
            "</svg>\n";
        const SvgLabels split = takeOutLabels(svg);
        QCOMPARE(split.rootTag, std::string("<svg viewBox=\"0 0 10 10\" font-size=\"13\">"));
        QCOMPARE(split.drawing, std::string("<svg viewBox=\"0 0 10 10\" font-size=\"13\">\n"
                                            "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>\n\n\n\n\n"
                                            "<textPath x=\"1\" y=\"1\">kept</textPath>\n"
                                            "<text x=\"1\" y=\"1\"/>\n"
                                            "</svg>\n"));
        QCOMPARE(split.labels.size(), std::size_t{4});
        const SvgLabel& tick = split.labels[0];
        QCOMPARE(tick.element, std::string("<text text-anchor=\"end\">4.6</text>"));
        QVERIFY(tick.placed);
        QCOMPARE(tick.x, 87.0);
        QCOMPARE(tick.y, 443.05);
        // Ended at its anchor: three characters of the root's 13 to its left.
        QCOMPARE(tick.left, 3 * 13 + 13 / 4.0);
        QCOMPARE(tick.right, 13 / 4.0);
        QCOMPARE(split.labels[1].element, std::string("<text fill=\"#c0392b\">fr &amp; 5</text>"));
        QCOMPARE(std::make_pair(split.labels[1].x, split.labels[1].y), std::make_pair(2.0, 1.0));
        QVERIFY(!split.labels[2].placed);
        QVERIFY(!split.labels[3].placed);
        QCOMPARE(split.labels[3].element, std::string("<text x=\"5\">no y</text>"));
        QCOMPARE(labelDocument(split, tick, 0.25, 221.5),
                 std::string("<svg viewBox=\"0 0 10 10\" font-size=\"13\">\n"
                             "<text x=\"0.25\" y=\"221.5\" text-anchor=\"end\">4.6</text>\n</svg>\n"));
    }

    void cutsTheFontListToAnInstalledFamily_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("quoted, after missing ones")
            << "'Noto Sans CJK SC', 'Source Han Sans SC', 'Installed Sans', sans-serif"
            << "Installed Sans";
        QTest::newRow("plain") << "Missing, Installed Sans ,serif"
                               << "Installed Sans";
        QTest::newRow("none installed") << "'Missing', sans-serif"
                                        << "'Missing', sans-serif";
    }
    void cutsTheFontListToAnInstalledFamily() {
        QFETCH(QString, family);
        QFETCH(QString, chosen);
        const auto document = [](const QString& list) {
            return "<svg width=\"1\" font-family=\"" + list.toStdString() +
                   "\" font-size=\"13\"><text x=\"1\" y=\"1\" " +
                   "font-family=\"Missing, Installed Sans\">a</text></svg>";
        };
        QCOMPARE(withInstalledFontFamily(document(family), isInstalled), document(chosen));
        QCOMPARE(withInstalledFontFamily("<svg width=\"1\"/>", isInstalled), std::string("<svg width=\"1\"/>"));
    }
};

QTEST_MAIN(SvgChartTest)
#include "SvgChartTest.moc"
