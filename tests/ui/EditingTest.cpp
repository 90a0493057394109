// A day's editing in the window: 撤销 and 重做 over every kind of change,
// 新建 and the examples, and the results view by keyboard alone.
#include "FormUnderTest.h"

#include "input/DesignFields.h"
#include "ui/AxleLoadDialog.h"
#include "ui/Form1.h"
#include "ui/ResultsView.h"
#include "workbench/DesignView.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace korvane;
using korvane::support::qs;

class EditingTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    QLineEdit* box(const char* name) const { return find<QLineEdit>(form.get(), name); }

    ResultsView* openResults() {
        form->showResultsView();
        return form->resultsView();
    }
    QTableWidget* table(const char* name) const { return find<QTableWidget>(form->resultsView(), name); }
    // Types as a user does, and lets the event loop run after it.
    void typeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCoreApplication::processEvents();
    }
    std::string slab() const { return form->text(DesignField::slabThickness); }

private slots:
    void initTestCase() { startTestCase(); }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    // Keystrokes into one field are one step; another field, 采用此厚度 (two
    // fields at once), 采用 Ns, a reading and a range change are one each.
    void undoAndRedoEveryKindOfChange() {
        QAction* undo = form->command(FormCommand::undo);
        QAction* redo = form->command(FormCommand::redo);
        QVERIFY(!undo->isEnabled());
        showActive(form.get());
        QVERIFY(!undo->isEnabled());
        const DesignInput start = readDesignInput(*form);

        typeInto(box("Txtjiegou(0)"), QStringLiteral("0.25"));
        typeInto(box("Txtlumian(0)"), QStringLiteral("10"));
        QVERIFY(undo->isEnabled());
        QTest::keyClick(box("Txtlumian(0)"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form->text(DesignField::pavementWidth), std::string("9"));
        QCOMPARE(slab(), std::string("0.25"));
        form->undo();
        QVERIFY(readDesignInput(*form) == start);
        QVERIFY(!undo->isEnabled());
        QTest::keyClick(box("Txtlumian(0)"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(slab(), std::string("0.25"));
        form->redo();
        QCOMPARE(form->text(DesignField::pavementWidth), std::string("10"));
        QVERIFY(!redo->isEnabled());

        // 采用此厚度 sets the thickness, and a row's Bx with it: one step.
        ResultsView* view = openResults();
        setDesignInputField(*form, DesignField::tempStressCoefficient, std::string("0.71"));
        form->undo();  // the Bx set above is a change of its own
        typeInto(find<QLineEdit>(view, "designStep"), QStringLiteral("0.02"));
        QCOMPARE(view->range().step, std::string("0.02"));
        QTableWidget* readings = table("bxReadings");
        // Each cell committed in an event of its own, as typed.
        readings->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0.20")));
        QCoreApplication::processEvents();
        readings->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.80")));
        QCoreApplication::processEvents();
        form->undo();
        QCOMPARE(view->bxReadingRows().front().tempStressCoefficient, std::string());
        QCOMPARE(view->bxReadingRows().front().slabThickness, std::string("0.20"));
        form->undo();
        QVERIFY(view->bxReadingRows() == std::vector<BxReadingText>(1));
        // Ctrl+Z in the view's own boxes is the design's undo, not the box's.
        QLineEdit* step = find<QLineEdit>(view, "designStep");
        QTest::keyClick(step, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(view->range().step, std::string("0.01"));
        QVERIFY(redo->isEnabled());
        QTest::keyClick(step, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(view->range().step, std::string("0.02"));

        const std::string before = slab();
        table("designTable")->selectRow(0);
        dialogs.expectMessage();  // the row's Bx was not read: a reading is asked for
        view->adoptThickness();
        QCOMPARE(slab(), std::string("0.16"));
        QCOMPARE(view->bxReadingRows().front().slabThickness, std::string("0.16"));
        form->undo();
        QCOMPARE(slab(), before);
        QVERIFY(view->bxReadingRows() == std::vector<BxReadingText>(1));

        // 采用 Ns from the survey.
        form->showAxleLoads();
        AxleLoadDialog* axles = form->axleLoadDialog();
        axles->setRows({{"解放CA10B", "单轴-双轮组", "60.85", "300"}});
        find<QPushButton>(axles, "adoptAxleLoads")->click();
        QVERIFY(form->text(DesignField::initialAxleLoads) != "2100");
        form->undo();
        QCOMPARE(form->text(DesignField::initialAxleLoads), std::string("2100"));
    }

    // Opening a file starts a history of its own: nothing of the last design to undo.
    void openingStartsAfresh() {
        typeInto(box("Txtjiegou(0)"), QStringLiteral("0.25"));
        dialogs.expectSave(path("a.hd1"));
        form->saveAs();
        form->openFile(path("a.hd1"));
        QVERIFY(!form->command(FormCommand::undo)->isEnabled());
        form->undo();
        QCOMPARE(slab(), std::string("0.25"));
    }

    // 新建 asks before losing edits, then shows the start-up design, untitled.
    void newReturnsToTheStartupDesign() {
        const DesignInput start = readDesignInput(*form);
        ResultsView* view = openResults();
        find<QLineEdit>(view, "designFrom")->setText(QStringLiteral("0.20"));
        dialogs.expectSave(path("b.hd1"));
        form->saveAs();
        typeInto(box("Txtjiegou(0)"), QStringLiteral("0.3"));
        setDesignInputField(*form, DesignField::steelFibre, 1);
        form->setCover({"某工程", "", "", "", "", ""});

        dialogs.expectSaveChanges(UnsavedChanges::cancel);
        form->command(FormCommand::newDesign)->trigger();
        QCOMPARE(slab(), std::string("0.3"));

        dialogs.expectSaveChanges(UnsavedChanges::discard);
        form->command(FormCommand::newDesign)->trigger();
        QVERIFY(readDesignInput(*form) == start);
        QVERIFY(!box("Txtgxw(0)")->isEnabled());
        QVERIFY(view->range() == defaultDesignRange());
        QCOMPARE(form->currentFile(), std::string());
        QVERIFY(!form->hasUnsavedChanges());
        QVERIFY(form->cover() == CoverBlock{});
        QCOMPARE(form->windowTitle(), QStringLiteral("Korvane   JTG D40-2002"));
    }

    // 帮助 → 示例 lists the installed designs; one opens untitled, so that
    // 保存 asks for a name and never writes over the shipped file.
    void examplesOpenUntitled() {
        QMenu* examples = form->examplesMenu();
        emit examples->aboutToShow();
        QStringList names;
        for (QAction* item : examples->actions()) names << item->text();
        QCOMPARE(names, (QStringList{"一级公路 钢纤维混凝土路面", "二级公路 普通混凝土路面", "高速公路 设拉杆企口缝"}));
        examples->actions().front()->trigger();
        QCOMPARE(form->checkState(), 1);
        QCOMPARE(slab(), std::string("0.21"));
        QVERIFY(!form->hasUnsavedChanges());
        QCOMPARE(form->currentFile(), std::string());
        dialogs.expectSave(std::nullopt);
        form->save();
        QCOMPARE(dialogs.shown().back().kind, ScriptedDialogs::Kind::save);
    }

    // Tab walks the readings and leaves them after the last cell; the design
    // table, 采用此厚度 and the exports follow, and the arrows choose a row.
    void resultsViewByKeyboard() {
        ResultsView* view = openResults();
        showActive(view);
        QTableWidget* readings = table("bxReadings");
        readings->setFocus();
        readings->setCurrentCell(0, 0);
        QTest::keyClick(readings, Qt::Key_Tab);
        QCOMPARE(readings->currentColumn(), 1);
        QStringList reached;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached.mid(0, 4), (QStringList{"designTable", "adoptThickness", "exportTable", "exportChart"}));

        // Typing: Tab from the last cell's editor leaves the table too.
        readings->setFocus();
        readings->setCurrentCell(0, 1);
        QTest::keyClick(readings, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.7"));
        // A finished reading gets a row after it for the next one: Tab goes there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(readings->rowCount(), 2);
        QCOMPARE(readings->currentRow(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(readings->currentColumn(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("designTable"));

        QTableWidget* design = table("designTable");
        design->setFocus();
        design->setCurrentCell(2, 0);
        QTest::keyClick(design, Qt::Key_Down);
        QCOMPARE(design->selectedItems().front()->row(), 3);
        QTest::keyClick(design, Qt::Key_Up);
        QTest::keyClick(design, Qt::Key_Up);
        QCOMPARE(design->selectedItems().front()->row(), 1);
    }
};

QTEST_MAIN(EditingTest)
#include "EditingTest.moc"
