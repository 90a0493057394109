// The window and the results view on a real screen size, run once per screen
// of the test list: the form, the check and the design table are all in view
// at once, none covering another, without the user moving a window.
#include "FormUnderTest.h"

#include "ui/ResultsView.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

using namespace korvane;

class ScreenFitTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    // Wholly inside the view and on the screen.
    static bool visibleIn(QWidget* view, QWidget* part) {
        const QRect onScreen(part->mapToGlobal(QPoint()), part->size());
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

        auto* table = view->findChild<QTableWidget*>("designTable");
        QVERIFY(visibleIn(view, table));
        // Room for several thicknesses, not a sliver.
        QVERIFY(table->viewport()->height() >= 5 * table->verticalHeader()->defaultSectionSize());
        for (QGroupBox* group : view->findChildren<QGroupBox*>())
            QVERIFY2(visibleIn(view, group), qPrintable(group->title()));
        for (QPushButton* button : view->findChildren<QPushButton*>())
            QVERIFY2(visibleIn(view, button), qPrintable(button->text()));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
