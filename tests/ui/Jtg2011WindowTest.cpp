// The window of the 2011 check: opened from 设计 beside the unchanged 2002
// form, its grouped form with units, tips and marks, the live check and the
// thickness design following every keystroke.
#include "FormUnderTest.h"
#include "support/Jtg2011Examples.h"

#include "calc/Numbers.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <random>

using namespace korvane;
using korvane::support::qs;

namespace {

// A design an engineer might type: a slab on granular layers or on a base,
// Ne typed or made from the traffic, now and then a base with its own check,
// and now and then a text no step can read.
jtg2011::DesignInput randomDesign(std::mt19937& random) {
    // Draws a value evenly from the range and writes it with a fixed number of decimals, as typed
    // text: number(0.16, 0.4, 2) may give "0.27". Each call advances the shared generator, so
    // adding, removing or moving a call changes the designs that follow.
    auto number = [&](double low, double high, int decimals) {
        const double value = std::uniform_real_distribution<double>(low, high)(random);
        return QString::number(value, 'f', decimals).toStdString();
    };
    // True with probability p: the draw lies from 0 up to 1, so chance(0.3) holds for about three
    // designs in ten.
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    jtg2011::DesignInput d;
    d.slabModel = chance(0.5) ? "single" : "twoLayer";
    d.slabThickness = number(0.16, 0.4, 2);
    d.slabLength = number(3.5, 6, 1);
    d.concreteModulus = number(27000, 33000, 0);
    d.concretePoisson = "0.15";
    d.flexuralStrength = number(4, 5.5, 1);
    d.thermalExpansion = number(7, 12, 0) + "e-6";
    d.temperatureGradient = number(78, 98, 0);
    d.subgradeModulus = number(20, 80, 0);
    // One layer or two, each a pair joined by a colon, such as "0.22:310" or "0.15:300,0.18：150".
    // The second pair uses the full-width colon, so both ways of typing it reach the window and
    // the checker.
    d.granularLayers = chance(0.5) ? number(0.15, 0.3, 2) + ":" + number(150, 400, 0)
                                   : number(0.1, 0.2, 2) + ":" + number(200, 400, 0) + "," + number(0.1, 0.2, 2) +
                                         "：" + number(100, 200, 0);
    d.baseThickness = number(0.15, 0.25, 2);
    d.baseModulus = number(1000, 15000, 0);
    d.basePoisson = "0.20";
    d.separationLayer = chance(0.3) ? "1" : "0";
    d.baseFlexuralStrength = chance(0.3) ? number(1.5, 3, 1) : "";
    d.heaviestAxleLoad = number(120, 250, 0);
    d.initialAxleLoads = number(100, 20000, 0);
    d.growthRate = number(2, 9, 1);
    d.designPeriod = chance(0.5) ? "30" : "20";
    d.laneDistribution = number(0.15, 0.6, 2);
    d.fatigueExponent = chance(0.7) ? "0.057" : "0.065";
    d.jointReduction = chance(0.5) ? "0.87" : "1.00";
    d.combinedCoefficient = number(1, 1.15, 2);
    d.reliabilityCoefficient = number(1.04, 1.5, 2);
    d.tempRegressionA = "0.841";
    d.tempRegressionB = "1.323";
    d.tempRegressionC = "0.058";
    d.trafficClass = chance(0.5) ? "重交通" : "";
    // The remainder is 0 to 3, so the exponent runs from 4 to 7 and the text looks like "3.52e6".
    // In the other six designs of ten the field keeps the value a new DesignInput has.
    if (chance(0.4)) d.cumulativeAxleLoads = number(1, 9, 2) + "e" + std::to_string(4 + random() % 4);
    if (chance(0.1)) {
        // The index runs from 1 to 12: the first entry is left alone, and the table must hold at
        // least 13 entries. The field is written through its member pointer, so the value drawn
        // for it above is lost.
        const jtg2011::InputField& spoilt = jtg2011::inputFields()[1 + random() % 12];
        d.*spoilt.member = chance(0.5) ? "" : "1.2.3";
    }
    return d;
}

// The checker's --batch answers, one object per design.
std::vector<QJsonObject> checkerAnswers(const std::vector<jtg2011::DesignInput>& designs) {
    // All requests go into one buffer for a single run of the checker. Compact JSON has no line
    // breaks of its own, so the newline after each object is enough to separate the designs.
    QByteArray lines;
    for (const jtg2011::DesignInput& design : designs) {
        QJsonObject line{{"edition", "2011"}};
        for (const jtg2011::InputField& field : jtg2011::inputFields()) {
            // Each field goes over as the text it holds, blank or unreadable ones too, so the
            // checker has to read the same characters as the window.
            line.insert(qs(field.key), qs(design.*field.member));
        }
        lines += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    }
    QProcess checker;
    checker.start(QStringLiteral(KORVANE_CHECK), {QStringLiteral("--batch")});
    checker.write(lines);
    // Closing the channel gives the checker its end of input. Without it, a checker that reads
    // until the end would go on waiting, and the wait below has no time limit.
    checker.closeWriteChannel();
    if (!checker.waitForFinished(-1)) qFatal("the checker did not run");
    std::vector<QJsonObject> answers;
    for (const QByteArray& line : checker.readAllStandardOutput().split('\n')) {
        // The output ends in a newline, so the split leaves an empty last piece, which must not
        // count as an answer. Answers are matched to designs by position alone, and a line that is
        // not JSON becomes an empty object without a "result".
        if (!line.isEmpty()) answers.push_back(QJsonDocument::fromJson(line).object());
    }
    return answers;
}

}  // namespace

// QtTest runs each private slot as a test, apart from initTestCase(), init() and cleanup(), which
// it calls around them. Each test therefore opens the 2011 window anew from a fresh form. QObject
// must stay the first base, as moc requires; the fixture is a plain class that lends its members
// and helpers.
class Jtg2011WindowTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so it is the place for
    // settings that must stand before Qt starts.
    static void initMain() { support::startWindowTestProcess(); }

private:
    // Goes through the menu command, as a user would, then looks the window up by name below the
    // form. Being the form's child, the window dies with it in finishForm(), so the pointer holds
    // only within one test. A failure ends the run, because the callers use the result without
    // checking it.
    Jtg2011Window* open2011() {
        QAction* command = form->findChild<QAction*>("jtg2011Command");
        if (!command) qFatal("no jtg2011Command");
        command->trigger();
        auto* window = dynamic_cast<Jtg2011Window*>(form->findChild<QWidget*>("jtg2011Window"));
        if (!window || !window->isVisible()) qFatal("the 2011 window did not open");
        return window;
    }

    // Works for fields edited in a line box only; "slabModel" is a combo box and would end the run
    // here. The key is copied into a string for the message because a string_view need not end in
    // a null character.
    static QLineEdit* box(Jtg2011Window* window, std::string_view key) {
        auto* edit = qobject_cast<QLineEdit*>(window->editor(key));
        if (!edit) qFatal("no box %s", std::string(key).c_str());
        return edit;
    }

    // Replaces the box's text keystroke by keystroke, as a user types it.
    static void retype(Jtg2011Window* window, std::string_view key, const QString& text) {
        QLineEdit* edit = box(window, key);
        // Backspace empties the box even when the new text is "", for which keyClicks() sends
        // nothing. Typing "0.3" takes the box through "", "0" and "0." first, so the window must
        // also cope with those halfway texts.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Returns the label's text as it was set, so a label that holds rich text gives its markup,
    // not what is seen on screen.
    static QString label(Jtg2011Window* window, const char* name) {
        auto* shown = window->findChild<QLabel*>(name);
        if (!shown) qFatal("no label %s", name);
        return shown->text();
    }

    // Judges by the colour the box is painted with, not by the state behind it, so it tells
    // whether the mark reached the screen.
    static bool marked(QWidget* editor) {
        return editor->palette().color(QPalette::Base) == QColor(qs(readingMarkColours.colours.background));
    }

    // Every value, limit state and verdict of the window is the workbench's
    // check of the inputs; a value the slab model does not use is not shown.
    static void compareCheck(Jtg2011Window* window) {
        // The expected view is made from what the window now holds, so this works after typing as
        // well as after setInput(). The inputs must compute. A failed check returns from this
        // helper only; the test is recorded as failed, but its caller runs on.
        const jtg2011::CheckView view = jtg2011::checkView(window->input());
        QVERIFY(view.computed);
        for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
            auto* value = window->findChild<QLabel*>(qs("value_" + std::string(field.key)));
            QVERIFY(value);
            const auto it = std::find_if(view.values.begin(), view.values.end(),
                                         [&](const jtg2011::CheckValue& v) { return v.key == field.key; });
            // isVisibleTo() asks whether the label would show with the window, so it tells a value
            // hidden on purpose. A value missing from the view must be hidden, and there is then
            // no text to compare.
            QCOMPARE(value->isVisibleTo(window), it != view.values.end());
            if (it == view.values.end()) continue;
            QCOMPARE(value->text(), qs(it->shown));
            QCOMPARE(value->toolTip(), qs(it->full));
        }
        QCOMPARE(label(window, "verdict"), qs(view.verdict));
        const QString states = label(window, "limitStates");
        for (const jtg2011::LimitStateView& state : view.limitStates) {
            // The label holds rich text, so a "<" in a line stands there as "&lt;"; the expected
            // line is escaped the same way before the search.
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
            // The menu is known by its title, shortcut mark included, so renaming the menu or its
            // shortcut fails the check below.
            if (menu->text() == "设计(&D)") design = menu->menu();
        }
        QVERIFY(design);
        QCOMPARE(design->actions().last()->text(), QStringLiteral("JTG D40-2011 验算…"));
        // Taken before the 2011 window is touched and compared again after typing there, to show
        // that the two forms share no input.
        const DesignInput before = readDesignInput(*form);
        Jtg2011Window* window = open2011();
        QCOMPARE(open2011(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("JTG D40-2011 验算"));

        // The search stays inside "jtg2011Form", so group boxes elsewhere in the window do not
        // count.
        const QList<QGroupBox*> boxes = window->findChild<QWidget*>("jtg2011Form")->findChildren<QGroupBox*>();
        QStringList titles;
        for (QGroupBox* group : boxes) titles << group->title();
        for (const jtg2011::FormGroup& group : jtg2011::formGroups()) {
            QVERIFY2(titles.contains(qs(group.title)), qPrintable(titles.join(",")));
            for (const jtg2011::FormField& field : group.fields) {
                QWidget* editor = window->editor(field.key);
                QVERIFY(editor);
                // The editor's direct parent must be the group box, since caption and unit are
                // looked for among the labels of that same box. With another widget in between,
                // the cast gives null.
                auto* frame = qobject_cast<QGroupBox*>(editor->parentWidget());
                QCOMPARE(frame->title(), qs(group.title));
                QStringList texts;
                for (QLabel* l : frame->findChildren<QLabel*>()) texts << l->text();
                QVERIFY(texts.contains(qs(field.caption)));
                if (!field.unit.empty()) QVERIFY(texts.contains(qs(field.unit)));
                // Only the end is compared, because a marked box has the reason and a line break
                // in front of its usual tip.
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
        // Chosen by the item's data, the word the input stores, not by the caption shown in the
        // list.
        model->setCurrentIndex(model->findData(QStringLiteral("single")));
        QCOMPARE(window->input().slabModel, std::string("single"));
        model->setCurrentIndex(model->findData(QStringLiteral("twoLayer")));
        compareCheck(window);
        QVERIFY(window->findChild<QLabel*>("value_xi")->isVisibleTo(window));
        QVERIFY(!window->findChild<QLabel*>("value_r")->isVisibleTo(window));
        // Going to the single-layer model and back must lose nothing: the base fields, unused in
        // between, still hold what was set.
        QCOMPARE(window->input(), b2);
    }

    // A box the check cannot take is marked and says why; one the check does
    // not read takes no input.
    void marksAndDisablesBoxesAsTheInputsStand() {
        Jtg2011Window* window = open2011();
        window->setInput(support::exampleB1());
        QVERIFY(!marked(box(window, "slabThickness")));
        // Example B.1 is a single slab with its cumulative axle loads typed in, so neither the
        // base nor the traffic they would be worked out from is read. Clearing the cumulative
        // loads at the end of the test opens the traffic box again.
        QVERIFY(!box(window, "baseThickness")->isEnabled());
        QVERIFY(!box(window, "initialAxleLoads")->isEnabled());
        retype(window, "slabThickness", "0");
        const jtg2011::FormFieldState state = jtg2011::formFieldStates(window->input())[1];
        // The state was taken by position, so this makes a change in the field order fail here and
        // not as a puzzling mismatch below.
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
        // Worked out once from the starting inputs; the adoption below changes the thickness but
        // not this copy.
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
        // The page size depends on how the widget is laid out, so it is taken from the widget's
        // own model; everything else in the chart must come from the design.
        QCOMPARE(chart, jtg2011::designChartModel(view.design, {chart.page.width, chart.page.height, false}));
        QVERIFY(view.adoption);
        auto* adopt = window->findChild<QPushButton*>("adoptThickness");
        // No row has been selected yet, so this click takes the view's own proposal; after
        // selectRow() the same button takes the first cell of the last row.
        adopt->click();
        QCOMPARE(window->input().slabThickness, *view.adoption);
        table->selectRow(table->rowCount() - 1);
        adopt->click();
        QCOMPARE(box(window, "slabThickness")->text(), table->item(table->rowCount() - 1, 0)->text());
        QLineEdit* step = window->findChild<QLineEdit*>("designStep");
        step->selectAll();
        // Typing replaces the selected text, leaving a step of 0. That gives no usable range, so
        // the window must show an error and offer nothing to adopt.
        QTest::keyClicks(step, "0");
        QVERIFY(!label(window, "designError").isEmpty());
        QVERIFY(!adopt->isEnabled());
    }
    // The window shows what the checker computes, bit for bit: each value's
    // tip is the program's rendering of the very double the checker wrote.
    void agreesWithTheCheckerOnRandomDesigns() {
        Jtg2011Window* window = open2011();
        // The fixed seed gives the same designs on every run with the same standard library, so
        // the number in a failure message leads back to its design.
        std::mt19937 random(2011);
        std::vector<jtg2011::DesignInput> designs;
        for (int i = 0; i < 100; ++i) designs.push_back(randomDesign(random));
        const std::vector<QJsonObject> answers = checkerAnswers(designs);
        QCOMPARE(answers.size(), designs.size());
        int computed = 0;
        for (std::size_t i = 0; i < designs.size(); ++i) {
            // One window takes all the designs in turn, so labels or errors left over from the
            // design before would show up as a difference.
            window->setInput(designs[i]);
            const QByteArray which = "design " + QByteArray::number(qulonglong(i));
            const QJsonObject& answer = answers[i];
            QLabel* error = window->findChild<QLabel*>("calculationError");
            if (!answer.contains("result")) {
                // Where the checker gives no result, the window must show the checker's own
                // message, and there are no values to compare.
                QVERIFY2(error->isVisibleTo(window), which);
                QCOMPARE(error->text(), answer["error"].toObject()["message"].toString());
                continue;
            }
            ++computed;
            QVERIFY2(!error->isVisibleTo(window), which);
            const QJsonObject result = answer["result"].toObject();
            for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
                auto* value = window->findChild<QLabel*>(qs("value_" + std::string(field.key)));
                const QJsonValue number = result[qs(field.key)];
                QVERIFY2(value->isVisibleTo(window) == !number.isUndefined(), which + " " + field.key.data());
                if (number.isUndefined()) continue;
                QVERIFY2(value->toolTip() == qs(formatNumber(number.toDouble())), which + " " + field.key.data());
            }
            // The verdict names the limit states the checker finds not met.
            QString verdict = label(window, "verdict").section(QStringLiteral("（"), 0, 0);
            // "结论：不满足" does not pass as "结论：满足", because 不 comes directly after the colon.
            QVERIFY2(verdict.startsWith("结论：满足") == result["thicknessAdequate"].toBool(), which);
            QStringList failed;
            for (const jtg2011::VerdictField& state : jtg2011::verdictFields()) {
                // thicknessAdequate is the overall answer and not a limit state, so it is not
                // listed. A state missing from the result was not checked and does not count as
                // failed.
                if (state.key != "thicknessAdequate" && result.contains(qs(state.key)) &&
                    !result[qs(state.key)].toBool())
                    failed << qs(state.meaning);
            }
            // The prefix "结论：不满足" is six characters long, so mid(6) leaves the names: "结论：不满足甲、乙"
            // gives "甲、乙", split into two. They must come in the order of verdictFields(). No
            // names are handled apart, since splitting an empty string would give a list with one
            // empty entry.
            const QString named = verdict.startsWith("结论：不满足") ? verdict.mid(6) : QString();
            QCOMPARE(named.isEmpty() ? QStringList() : named.split(QStringLiteral("、")), failed);
            QStringList warnings;
            for (const QJsonValue w : answer["warnings"].toArray())
                warnings << "• " + w.toObject()["message"].toString();
            QCOMPARE(label(window, "warnings"), warnings.isEmpty() ? QStringLiteral("无") : warnings.join('\n'));
        }
        // Guards against a run in which most designs end in an error and hardly any values are
        // compared.
        QVERIFY(computed > 50);
    }
    // 完整计算书… writes the report by the 2011 method, with the design shown;
    // inputs that do not compute say why before any cover is asked for.
    void writesTheCompleteReportByThe2011Method() {
        support::keepUserSettingsIn(dir->path());
        Jtg2011Window* window = open2011();
        auto* report = window->findChild<QPushButton*>("fullReport");
        QVERIFY(report);
        // Answers are queued before the click that needs them. Only a message is expected here, so
        // a request for a cover would count as an unexpected dialog and fail the test in
        // finishForm().
        dialogs.expectMessage();
        report->click();
        QCOMPARE(dialogs.shown().back().title, jtg2011::checkView(window->input()).errorBox.title);

        window->setInput(support::exampleB1());
        const CoverBlock cover{"某公路改建工程", "K12+300～K15+000", "张工", "李工", "王工", "2027-01-02"};
        dialogs.expectCover(cover);
        // The chosen name has no extension; the closing message must name "B1.pdf", so the window
        // adds it.
        dialogs.expectSave(path("B1"));
        dialogs.expectMessage();
        report->click();
        QCOMPARE(dialogs.shown().back().text, "完整计算书已写到" + path("B1.pdf"));
        QProcess text;
        // Needs the pdftotext program on the machine that runs the tests; "-" sends the text to
        // standard output.
        text.start(QStringLiteral("pdftotext"), {qs(path("B1.pdf")), QStringLiteral("-")});
        QVERIFY(text.waitForFinished(-1));
        // Text taken from a PDF may have spaces the page does not show, so they are removed and
        // the phrases below are written without them. Line breaks stay, so a phrase split over two
        // lines would not be found.
        const QString pages = QString::fromUtf8(text.readAllStandardOutput()).remove(QLatin1Char(' '));
        for (const char* line : {"按JTGD40-2011的方法计算", "设计人员按规范取用", "某公路改建工程"}) {
            QVERIFY2(pages.contains(QString::fromUtf8(line)), line);
        }
        // The design table comes with it: each row's thickness is in the report.
        for (const jtg2011::DesignRowView& row : jtg2011::designView(window->input(), window->range()).rows) {
            QVERIFY2(pages.contains(qs(row.cells[0])), row.cells[0].c_str());
        }
    }
};

// Supplies main(). The moc include has to follow because the class, with its Q_OBJECT, is defined
// in this source file and not in a header.
QTEST_MAIN(Jtg2011WindowTest)
#include "Jtg2011WindowTest.moc"
