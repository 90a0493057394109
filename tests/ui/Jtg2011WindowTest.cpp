// The window of the 2011 check: opened from 设计 beside the unchanged 2002
// form, its grouped form with units, tips and marks, the live check and the
// thickness design following every keystroke.
#include "FormUnderTest.h"
#include "support/Jtg2011Examples.h"

#include "jtg2011/InputFields.h"
#include "jtg2011/ResultFields.h"
#include "report2011/DesignChartModel.h"
#include "ui/ChartWidget.h"
#include "ui/Form1.h"
#include "ui/Jtg2011Window.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011DesignView.h"
#include "workbench/Jtg2011Form.h"
#include "workbench/StatePalette.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace korvane;
using korvane::support::qs;

class Jtg2011WindowTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    Jtg2011Window* open2011() {
        QAction* command = form->findChild<QAction*>("jtg2011Command");
        if (!command) qFatal("no jtg2011Command");
        command->trigger();
        auto* window = dynamic_cast<Jtg2011Window*>(form->findChild<QWidget*>("jtg2011Window"));
        if (!window || !window->isVisible()) qFatal("the 2011 window did not open");
        return window;
    }

    static QLineEdit* box(Jtg2011Window* window, std::string_view key) {
        auto* edit = qobject_cast<QLineEdit*>(window->editor(key));
        if (!edit) qFatal("no box %s", std::string(key).c_str());
        return edit;
    }

    // Replaces the box's text keystroke by keystroke, as a user types it.
    static void retype(Jtg2011Window* window, std::string_view key, const QString& text) {
        QLineEdit* edit = box(window, key);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    static QString label(Jtg2011Window* window, const char* name) {
        auto* shown = window->findChild<QLabel*>(name);
        if (!shown) qFatal("no label %s", name);
        return shown->text();
    }

    static bool marked(QWidget* editor) {
        return editor->palette().color(QPalette::Base) == QColor(qs(readingMarkColours.colours.background));
    }

    // Every value, limit state and verdict of the window is the workbench's
    // check of the inputs; a value the slab model does not use is not shown.
    static void compareCheck(Jtg2011Window* window) {
        const jtg2011::CheckView view = jtg2011::checkView(window->input());
        QVERIFY(view.computed);
        for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
            auto* value = window->findChild<QLabel*>(qs("value_" + std::string(field.key)));
            QVERIFY(value);
            const auto it = std::find_if(view.values.begin(), view.values.end(),
                                         [&](const jtg2011::CheckValue& v) { return v.key == field.key; });
            QCOMPARE(value->isVisibleTo(window), it != view.values.end());
            if (it == view.values.end()) continue;
            QCOMPARE(value->text(), qs(it->shown));
            QCOMPARE(value->toolTip(), qs(it->full));
        }
        QCOMPARE(label(window, "verdict"), qs(view.verdict));
        const QString states = label(window, "limitStates");
        for (const jtg2011::LimitStateView& state : view.limitStates) {
            QVERIFY2(states.contains(qs(state.line).toHtmlEscaped()), qPrintable(states));
        }
        QCOMPARE(label(window, "traffic"), qs(view.traffic));
    }

private slots:
    void initTestCase() { startTestCase(); }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    // 设计 → JTG D40-2011 验算… opens the form once, in the workbench's groups,
    // each box with its caption, unit and tip; the 2002 form keeps its inputs.
    void opensFromTheDesignMenuWithItsGroups() {
        QMenu* design = nullptr;
        for (QAction* menu : form->findChild<QMenuBar*>()->actions()) {
            if (menu->text() == "设计(&D)") design = menu->menu();
        }
        QVERIFY(design);
        QCOMPARE(design->actions().last()->text(), QStringLiteral("JTG D40-2011 验算…"));
        const DesignInput before = readDesignInput(*form);
        Jtg2011Window* window = open2011();
        QCOMPARE(open2011(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("JTG D40-2011 验算"));

        const QList<QGroupBox*> boxes = window->findChild<QWidget*>("jtg2011Form")->findChildren<QGroupBox*>();
        QStringList titles;
        for (QGroupBox* group : boxes) titles << group->title();
        for (const jtg2011::FormGroup& group : jtg2011::formGroups()) {
            QVERIFY2(titles.contains(qs(group.title)), qPrintable(titles.join(",")));
            for (const jtg2011::FormField& field : group.fields) {
                QWidget* editor = window->editor(field.key);
                QVERIFY(editor);
                auto* frame = qobject_cast<QGroupBox*>(editor->parentWidget());
                QCOMPARE(frame->title(), qs(group.title));
                QStringList texts;
                for (QLabel* l : frame->findChildren<QLabel*>()) texts << l->text();
                QVERIFY(texts.contains(qs(field.caption)));
                if (!field.unit.empty()) QVERIFY(texts.contains(qs(field.unit)));
                QVERIFY(editor->toolTip().endsWith(qs(field.tip)));
                if (field.fromStandard) QVERIFY(editor->toolTip().contains("设计人员按规范取用"));
            }
        }
        retype(window, "slabThickness", "0.3");
        QCOMPARE(readDesignInput(*form), before);
    }

    // Each keystroke updates the check: example B.1 single-layer, then B.2 on
    // its base, chosen in the list.
    void theLiveCheckFollowsTyping() {
        Jtg2011Window* window = open2011();
        window->setInput(support::exampleB1());
        compareCheck(window);
        QVERIFY(window->findChild<QLabel*>("value_r")->isVisibleTo(window));
        QVERIFY(!window->findChild<QLabel*>("value_rg")->isVisibleTo(window));
        retype(window, "slabThickness", "0.2");
        QCOMPARE(window->input().slabThickness, std::string("0.2"));
        compareCheck(window);

        jtg2011::DesignInput b2 = support::exampleB2();
        b2.separationLayer = "1";
        window->setInput(b2);
        auto* model = qobject_cast<QComboBox*>(window->editor("slabModel"));
        model->setCurrentIndex(model->findData(QStringLiteral("single")));
        QCOMPARE(window->input().slabModel, std::string("single"));
        model->setCurrentIndex(model->findData(QStringLiteral("twoLayer")));
        compareCheck(window);
        QVERIFY(window->findChild<QLabel*>("value_xi")->isVisibleTo(window));
        QVERIFY(!window->findChild<QLabel*>("value_r")->isVisibleTo(window));
        QCOMPARE(window->input(), b2);
    }

    // A box the check cannot take is marked and says why; one the check does
    // not read takes no input.
    void marksAndDisablesBoxesAsTheInputsStand() {
        Jtg2011Window* window = open2011();
        window->setInput(support::exampleB1());
        QVERIFY(!marked(box(window, "slabThickness")));
        QVERIFY(!box(window, "baseThickness")->isEnabled());
        QVERIFY(!box(window, "initialAxleLoads")->isEnabled());
        retype(window, "slabThickness", "0");
        const jtg2011::FormFieldState state = jtg2011::formFieldStates(window->input())[1];
        QCOMPARE(state.key, std::string_view("slabThickness"));
        QVERIFY(state.mark);
        QVERIFY(marked(box(window, "slabThickness")));
        QVERIFY(box(window, "slabThickness")->toolTip().startsWith(qs(*state.mark) + "\n"));
        QVERIFY(!window->findChild<QLabel*>("calculationError")->text().isEmpty());
        QVERIFY(window->findChild<QLabel*>("calculationError")->isVisibleTo(window));
        retype(window, "slabThickness", "0.23");
        QVERIFY(!marked(box(window, "slabThickness")));
        QVERIFY(!window->findChild<QLabel*>("calculationError")->isVisibleTo(window));
        retype(window, "cumulativeAxleLoads", "");
        QVERIFY(box(window, "initialAxleLoads")->isEnabled());
    }

    // The design table is the workbench's; 采用此厚度 takes the row selected,
    // else the thinnest adequate one, into the slab thickness.
    void theDesignTableAndItsAdoption() {
        Jtg2011Window* window = open2011();
        window->setInput(support::exampleB1());
        const jtg2011::DesignView view = jtg2011::designView(window->input(), window->range());
        auto* table = window->findChild<QTableWidget*>("designTable");
        QCOMPARE(table->rowCount(), static_cast<int>(view.rows.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                QCOMPARE(table->item(r, c)->text(), qs(view.rows[std::size_t(r)].cells[std::size_t(c)]));
            }
        }
        // The chart is the design's, on a page of the widget's size.
        const ChartModel& chart = window->findChild<ChartWidget*>("designChart")->model();
        QCOMPARE(chart, jtg2011::designChartModel(view.design, window->input().slabThickness,
                                                  {chart.page.width, chart.page.height, false}));
        QVERIFY(view.adoption);
        auto* adopt = window->findChild<QPushButton*>("adoptThickness");
        adopt->click();
        QCOMPARE(window->input().slabThickness, *view.adoption);
        table->selectRow(table->rowCount() - 1);
        adopt->click();
        QCOMPARE(box(window, "slabThickness")->text(), table->item(table->rowCount() - 1, 0)->text());
        QLineEdit* step = window->findChild<QLineEdit*>("designStep");
        step->selectAll();
        QTest::keyClicks(step, "0");
        QVERIFY(!label(window, "designError").isEmpty());
        QVERIFY(!adopt->isEnabled());
    }
};

QTEST_MAIN(Jtg2011WindowTest)
#include "Jtg2011WindowTest.moc"
