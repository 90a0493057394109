// The window and the results view on a real screen size, run once per screen
// of the test list: the form, the check and the design table are all in view
// at once, none covering another, without the user moving a window; what the
// view has no room for stays a scroll away.
#include "FormUnderTest.h"

#include "ui/ResultsView.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

using namespace korvane;

class ScreenFitTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    // Wholly inside the view and on the screen, clipped by none of the
    // widgets it lies in: the part, or an area of it.
    static bool visibleIn(QWidget* view, QWidget* part, QRect area = {}) {
        if (area.isNull()) area = part->rect();
        const QRect onScreen(part->mapToGlobal(area.topLeft()), area.size());
        for (QWidget* around = part; around != view; around = around->parentWidget()) {
            if (!QRect(around->mapToGlobal(QPoint()), around->size()).contains(onScreen)) return false;
        }
        return part->isVisible() && view->geometry().contains(onScreen) &&
               view->screen()->availableGeometry().contains(onScreen);
    }

private slots:
    void initTestCase() { startTestCase(); }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    void resultsOpenBesideTheFormWhollyOnScreen_data() {
        QTest::addColumn<QPoint>("formAt");
        QTest::newRow("form at the top left") << QPoint(0, 0);
        QTest::newRow("form in the middle") << QPoint(400, 200);
    }

    void resultsOpenBesideTheFormWhollyOnScreen() {
        QFETCH(QPoint, formAt);
        form->move(formAt);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->showResultsView();
        ResultsView* view = form->resultsView();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QRect screen = form->screen()->availableGeometry();
        QVERIFY2(screen.contains(form->frameGeometry()), "the form is off the screen");
        QVERIFY2(screen.contains(view->frameGeometry()), "the view is off the screen");
        QVERIFY2(!view->frameGeometry().intersects(form->frameGeometry()), "the view covers the form");

        for (QLabel* value : view->findChildren<QLabel*>(QRegularExpression("^value_")))
            QVERIFY2(visibleIn(view, value), qPrintable(value->objectName()));
        // The verdict's label runs on past its panel's edge; its text must not.
        auto* verdict = view->findChild<QLabel*>("verdict");
        QVERIFY(!verdict->text().isEmpty());
        QVERIFY(visibleIn(view, verdict,
                          {0, 0, verdict->fontMetrics().horizontalAdvance(verdict->text()), verdict->height()}));
        auto* table = view->findChild<QTableWidget*>("designTable");
        QVERIFY(visibleIn(view, table->horizontalHeader()));
        // Several thicknesses, each with at least the word of its verdict
        // (a long verdict is elided), not a sliver.
        QVERIFY(table->rowCount() >= 5);
        const int verdictWord = table->fontMetrics().horizontalAdvance(QStringLiteral("不满足"));
        for (int row = 0; row < 5; ++row) {
            const QRect thickness = table->visualItemRect(table->item(row, 0));
            QVERIFY2(visibleIn(view, table->viewport(), thickness), qPrintable(table->item(row, 0)->text()));
            QRect verdictCell = table->visualItemRect(table->item(row, table->columnCount() - 1));
            verdictCell.setWidth(std::min(verdictCell.width(), verdictWord));
            QVERIFY(visibleIn(view, table->viewport(), verdictCell));
        }
        // 结论 is read without scrolling the table sideways.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        auto* scroll = view->findChild<QScrollArea*>();
        if (!view->inOneColumn()) {
            QVERIFY(!scroll);
            QVERIFY(visibleIn(view, table));
            for (QGroupBox* group : view->findChildren<QGroupBox*>())
                QVERIFY2(visibleIn(view, group), qPrintable(group->title()));
        }
        // In one column the rest is a scroll away.
        QWidget* chart = view->findChild<QWidget*>("designChart");
        QList<QWidget*> rest{chart};
        for (QPushButton* button : view->findChildren<QPushButton*>()) rest << button;
        for (QWidget* part : rest) {
            if (scroll) scroll->ensureWidgetVisible(part);
            QVERIFY2(visibleIn(view, part), qPrintable(part->objectName()));
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
