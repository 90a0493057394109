// The window as a workbench: its menu and shortcuts, the keyboard, Qt's own
// texts in Chinese, the results-and-design view and the axle-load dialog.
#include "FormUnderTest.h"
#include "support/CommaLocale.h"

#include "calc/AxleLoadConversion.h"
#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessChartModel.h"
#include "report/ThicknessTable.h"
#include "ui/AxleLoadDialog.h"
#include "ui/ChineseTranslations.h"
#include "ui/DesignChart.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "ui/ResultsView.h"
#include "ui/UserSettings.h"
#include "workbench/EngineeringNotation.h"
#include "workbench/FullReportRequest.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace korvane;
using korvane::support::qs;
using korvane::support::readFile;

namespace {

// Names the environment variable that carries the survey file's path from
// aCommandOutOfMemoryKeepsTheInputs to its child process. In an ordinary run it is unset, and that
// is how outOfMemoryInTheChild knows to skip itself.
constexpr const char* memoryChildVariable = "KORVANE_TEST_OUT_OF_MEMORY_SURVEY";

// QTableWidget gives a null item for a cell that was never filled, so such a cell reads as an
// empty string and the comparison fails with a message instead of a crash.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

// Each test follows one pattern: queue the answers on the scripted `dialogs` in the order the
// command will ask, run the command, then check what shown() recorded. The form, its scratch
// folder `dir` and the dialogs come from the private base FormUnderTest. Tests of the real
// QtDialogs build one locally and answer it from a timer instead.
class WorkbenchTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    // QTEST_MAIN calls this as a static member from outside the class, so it has to stay public
    // and static.
    static void initMain() { support::startWindowTestProcess(); }

private:
    // These lookups go by object name on every call. A test may replace `form`, as
    // settingsThatAreNoRegularFileAreLeftAlone does, and a widget pointer kept from before would
    // then dangle.
    QPushButton* button(const char* name) const { return find<QPushButton>(form.get(), name); }
    QAction* action(const char* name) const { return find<QAction>(form.get(), name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(form.get(), name); }

    // Opens the view through its menu command, so the command itself is exercised too. A failure
    // ends the whole program with qFatal: the callers use the returned pointer at once, and a
    // recorded failure would not stop them from following a null one.
    ResultsView* openResults() {
        form->command(FormCommand::resultsView)->trigger();
        ResultsView* view = form->resultsView();
        if (!view || !view->isVisible()) qFatal("the results view did not open");
        return view;
    }
    // The view must be open already, because the label is looked up inside it.
    QString viewText(const char* name) const { return find<QLabel>(form->resultsView(), name)->text(); }
    QTableWidget* designTable() const { return find<QTableWidget>(form->resultsView(), "designTable"); }
    // The chart the view shows: the design's, on a page of the widget's size.
    void compareChart(const ThicknessDesign& design, std::string_view trialThickness) const {
        // The expected model is built for the page size the widget reports, so the comparison
        // covers content and layout without depending on how large the window came out. That the
        // size is right is checked in chartIsLegibleAsTheViewOpens.
        const ChartModel& shown = find<DesignChart>(form->resultsView(), "designChart")->model();
        QCOMPARE(shown, thicknessChartModel(design, trialThickness, {shown.page.width, shown.page.height, false}));
    }
    QTableWidget* bxTable() const { return find<QTableWidget>(form->resultsView(), "bxReadings"); }
    QPushButton* adoptButton() const { return find<QPushButton>(form->resultsView(), "adoptThickness"); }

    // The editor a cell of the table has open, if any: the view's focus is in it.
    static QLineEdit* openEditor(QTableWidget* table) {
        // An item view makes its cell editors children of its viewport. Checking the parent
        // therefore tells this table's editor from a text box of the form, or from an editor in
        // the other table, that happens to have the focus.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && editor->parent() == table->viewport() ? editor : nullptr;
    }

    // Types into the cell's editor as a user does, then Enter; opens the
    // editor with F2 unless the cell has it open already.
    void typeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
        // An editor that is already open on the wanted cell is used as it is, which is the state
        // 采用此厚度 leaves behind. In any other case the cell is made current first, since F2 edits
        // the current cell.
        if (!openEditor(table) || table->currentRow() != row || table->currentColumn() != column) {
            table->setCurrentCell(row, column);
            QTest::keyClick(table, Qt::Key_F2);
        }
        QLineEdit* editor = openEditor(table);
        // A failure here returns from this helper alone. The test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the delegate commits the text from the event loop
    }
    // Fills one reading, the thickness in column 0 and its Bx in column 1. The rows are filled
    // from the top; the table keeps an empty row after the last reading, so two readings make
    // three rows.
    void typeReading(int row, const char* h, const char* bx) {
        typeIntoCell(bxTable(), row, 0, QString::fromUtf8(h));
        typeIntoCell(bxTable(), row, 1, QString::fromUtf8(bx));
    }

    // Types into a text box as a user does, replacing what it held.
    void retype(const char* name, const QString& text) {
        // The selected text is replaced by the first key, and every key after it changes the box
        // again. Typing 0.24 thus passes through 0, 0. and 0.2, and a live view is recalculated
        // from each of these half-typed texts.
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The key values the view must show for `input`.
    static void compareKeyValues(ResultsView* view, const DesignInput& input) {
        // The expected values come from a calculation of their own, so the check is that the view
        // shows the result for exactly this input and not a stale one. The input has to calculate,
        // since a CalculationError is not caught here.
        const DesignResult result = calculateDesign(input);
        // The names must be spelt as resultFields() spells them, because a name without a matching
        // field compares nothing. The label shows the shortened notation and its tooltip the full
        // rendering of the same value.
        for (const char* name :
             {"trafficClass", "Ne", "Et", "r", "sigmaPs", "sigmaPr", "sigmaTm", "sigmaTr", "combinedStress", "fr"}) {
            for (const ResultFieldInfo& field : resultFields()) {
                if (field.name != name) continue;
                auto* value = view->findChild<QLabel*>(QStringLiteral("value_") + name);
                QCOMPARE(value->text(), qs(engineeringNotation(renderResultField(result, field))));
                QCOMPARE(value->toolTip(), qs(renderResultField(result, field)));
            }
        }
        // Covers the two plain verdicts. A design outside the method's range gets a longer
        // verdict, so this helper does not fit such an input; see rowsOutsideTheMethodAreMarked.
        QCOMPARE(view->findChild<QLabel*>("verdict")->text(),
                 result.thicknessAdequate ? QStringLiteral("结论：满足") : QStringLiteral("结论：不满足"));
        QCOMPARE(view->findChild<QLabel*>("margin")->text(),
                 qs("富余 fr − γr(σpr+σtr) = " + formatNumber(strengthMargin(result)) + " MPa"));
    }

    // Several tests depend on the order and the values here: row 1 is the one whose load gets
    // damaged, and its 101.6 serves as the marker that shows whether a report contains the survey.
    // The third text of each row is the load, table column 2.
    static std::vector<AxleGroupText> survey() {
        return {{"解放CA10B", "单轴-双轮组", "60.85", "300"},
                {"黄河JN150", "单轴-双轮组", "101.6", "120"},
                {"太脱拉138", "双轴-双轮组", "160", "40"}};
    }

private slots:
    void initTestCase() {
        // The translations go in before any form is built, because widgets take many of their
        // texts when they are created. If this check fails, Qt Test runs none of the test
        // functions, which saves a long list of failures that all have this one cause.
        QVERIFY2(installChineseTranslations(*qApp), "qt6-translations-l10n is missing");
        startTestCase();
    }

    // Qt Test runs this pair around each test function and around each row of its data. The tests
    // that expect an empty `dir` rely on nothing being left in it by the one before.
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    // Each menu is flattened into one line of text|shortcut pairs, so a single comparison covers
    // texts, order and shortcuts. An item without a shortcut ends in a bare bar, as 打开计算书| does,
    // and separators are left out. A command added to or moved within a menu has to be entered in
    // the list below.
    void menusHoldEveryCommand() {
        QStringList menus;
        for (QAction* menu : form->findChild<QMenuBar*>()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator()) items << item->text() + "|" + item->shortcut().toString();
            }
            menus << menu->text() + ": " + items.join(", ");
        }
        QCOMPARE(menus,
                 (QStringList{"文件(&F): 新建|Ctrl+N, 打开…|Ctrl+O, 最近打开的文件|, 保存|Ctrl+S, "
                              "另存为…|Ctrl+Shift+S, 计算|F5, 打开计算书|, 完整计算书…|, 打印…|Ctrl+P, 退出|Ctrl+Q",
                              "编辑(&E): 撤销|Ctrl+Z, 重做|Ctrl+Shift+Z",
                              "设计(&D): 计算结果与板厚设计…|Ctrl+D, 轴载换算…|Ctrl+L, JTG D40-2011 验算…|",
                              "项目(&P): 项目面板…|Ctrl+J, 打开项目…|, 另存为项目…|, 新建路段|, 新建方案|, "
                              "导入数据文件为路段…|, 导出方案为数据文件…|, 项目计算书…|",
                              "帮助(&H): 使用说明|F1, 示例|, 关于Korvane|"}));
    }

    // 完整计算书… asks for the cover (remembered for the next time), then
    // for the file, named after the design file, and writes PDF or Word by
    // the name the engineer gives.
    void fullReportFromTheMenu() {
        // The cover is remembered in the user settings. A folder of this test's own keeps a cover
        // stored by another test from being offered here.
        support::keepUserSettingsIn(dir->path());
        const std::string design = path("路段一.hd1");
        // The saved design gives the form its file name, and the proposed report name is derived
        // from it: 路段一.hd1 leads to 路段一 计算书.pdf in the same folder.
        dialogs.expectSave(design);
        button("Command3")->click();

        const CoverBlock cover{"某公路改建工程", "K12+300～K15+000", "张工", "李工", "王工", "2026-12-22"};
        dialogs.expectCover(cover);
        dialogs.expectSave(path("路段一 计算书.pdf"));
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        // Entry 0 is the save of the design and entry 1 the cover, so entry 2 is the question for
        // the report's file.
        const auto& save = dialogs.shown()[2];
        QCOMPARE(save.title, std::string("完整计算书"));
        QCOMPARE(save.startPath, path("路段一 计算书.pdf"));
        // The first bytes show which format was really written, whatever the file is called: a PDF
        // begins with %PDF-, and the .doc below holds RTF, which begins with {\rtf1.
        QVERIFY(readFile(path("路段一 计算书.pdf")).starts_with("%PDF-"));
        QCOMPARE(dialogs.shown().back().text, "完整计算书已写到" + path("路段一 计算书.pdf"));

        // The cover comes back as entered; a name without a known extension gets .pdf.
        dialogs.expectCover(cover);
        dialogs.expectSave(path("word.doc"));
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        // coverShown() holds what the command offered, not what the script answered. After the
        // second run its last entry is therefore the cover remembered from the first.
        QVERIFY(dialogs.coverShown().back() == cover);
        QVERIFY(readFile(path("word.doc")).starts_with("{\\rtf1"));

        // An empty answer means the cover dialog was cancelled. No save dialog is scripted after
        // it, because the command has to stop there.
        dialogs.expectCover(std::nullopt);
        action("fullReportCommand")->trigger();
        QCOMPARE(dialogs.pending(), std::size_t{0});
    }

    // The traffic analysis shows the survey whose Ns the form holds, and only
    // while it holds it.
    void fullReportCarriesTheAdoptedSurvey() {
        support::keepUserSettingsIn(dir->path());
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        // Adopting puts the survey's Ns into the form and ties the survey to that value. The first
        // report is written in this state.
        find<QPushButton>(dialog, "adoptAxleLoads")->click();
        const std::string withSurvey = path("with.doc"), typed = path("typed.doc");
        dialogs.expectCover(CoverBlock{});
        dialogs.expectSave(withSurvey);
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        // Typing another Ns over the adopted one breaks the tie, so the second report must not
        // show vehicles that do not add up to its Ns.
        form->setText(DesignField::initialAxleLoads, "2100");
        dialogs.expectCover(CoverBlock{});
        dialogs.expectSave(typed);
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        // The survey's loads appear in its table, and only there.
        QVERIFY(readFile(withSurvey).find("101.6") != std::string::npos);
        QVERIFY(readFile(typed).find("101.6") == std::string::npos);
    }

    // A data file is never replaced by the report, whatever it is called.
    void fullReportRefusesADataFile() {
        support::keepUserSettingsIn(dir->path());
        // The design is saved under a report's extension on purpose. The name then fits the report
        // command, and only the file's content can give it away as a data file.
        const std::string design = path("design.pdf");
        dialogs.expectSave(design);
        button("Command3")->click();
        const std::string bytes = readFile(design);
        dialogs.expectCover(CoverBlock{});
        dialogs.expectSave(design);
        // The user even agrees to the replacement, which shows that the refusal does not depend on
        // that answer. The bytes compared at the end prove that nothing was written before the
        // refusal.
        dialogs.expectReplace(true);
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        QCOMPARE(dialogs.shown().back().title, std::string(documentWriterErrorTitle));
        QCOMPARE(readFile(design), bytes);
    }

    // QSettings would wait for ever on a FIFO, at start-up for the recent
    // files and in 完整计算书… for the report's folder: a settings file that is not a
    // regular file within the cap is neither read nor replaced, and the
    // window runs on its defaults.
    void settingsThatAreNoRegularFileAreLeftAlone_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("over the size cap") << false;
    }
    void settingsThatAreNoRegularFileAreLeftAlone() {
        QFETCH(bool, fifo);
        support::keepUserSettingsIn(dir->path());
        const std::string settings = UserSettings::filePath().toStdString();
        std::filesystem::create_directories(std::filesystem::path(settings).parent_path());
        // The value alone is already sizeLimit bytes long, so the file as a whole exceeds the cap
        // by the length of the section header, the key and the line ends.
        const std::string large = "[General]\nrecentFiles=" + std::string(UserSettings::sizeLimit, 'x') + "\n";
        if (fifo) {
            QCOMPARE(mkfifo(settings.c_str(), 0600), 0);
        } else {
            std::ofstream(settings, std::ios::binary) << large;
        }
        // The settings are read as a form starts up, and the form from init() was built before
        // this file existed. A second form has to be built to meet it.
        form = std::make_unique<Form1>(dialogs, reportFile());
        // The recent-file list is filled when the menu is about to open. Emitting the signal by
        // hand fills it without popping up a menu, which would wait for a user.
        emit form->recentFilesMenu()->aboutToShow();
        QCOMPARE(form->recentFilesMenu()->actions().front()->text(), QStringLiteral("（无）"));
        // Saving a design is an occasion to record a recent file, so this step would expose code
        // that replaces the unreadable settings file with a new one.
        dialogs.expectSave(path("d.hd1"));
        form->saveAs();

        dialogs.expectCover(CoverBlock{});
        dialogs.expectSave(path("report.doc"));
        dialogs.expectMessage();
        action("fullReportCommand")->trigger();
        // With no settings to read, the cover offered is the blank one with today's date filled
        // in, and the report is still written.
        QVERIFY(dialogs.coverShown().back() == coverWithDefaultDate(CoverBlock{}, localToday()));
        QVERIFY(readFile(path("report.doc")).starts_with("{\\rtf1"));
        if (fifo) {
            // A file of the same name is not enough: the FIFO must still be a FIFO, and the large
            // file must hold the same bytes, or the settings were replaced after all.
            QVERIFY(std::filesystem::is_fifo(settings));
        } else {
            QCOMPARE(readFile(settings), large);
        }
    }

    // Qt's file dialog keeps its own state in QtProject.conf, which it opens
    // itself: a FIFO there is left alone, and the dialog opens all the same.
    void fileDialogLeavesAQtSettingsFifoAlone() {
        support::keepUserSettingsIn(dir->path());
        const std::string qtSettings = path("QtProject.conf");
        QCOMPARE(mkfifo(qtSettings.c_str(), 0600), 0);
        // The pause lasts as long as the returned object, so it has to be held in a variable until
        // the end of the test. Without it the watch could close the dialog before the timer below
        // has looked at it.
        const auto watchAside = modalWatch->pause();
        bool shown = false;
        // The timer is set before the dialog opens because openPath() does not return until the
        // dialog is closed. The zero timer falls due inside the dialog's own event loop, where it
        // can look at the box and close it.
        QTimer::singleShot(0, this, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown = qobject_cast<QFileDialog*>(modal) != nullptr;
                modal->close();
            }
        });
        QtDialogs real(form.get());
        // Closing the dialog counts as cancelling, so no path comes back. `shown` then tells a
        // dialog that was closed from one that never opened.
        QCOMPARE(real.openPath({"打开", "设计数据文件 (*.hd1)|*.hd1", {}}), std::nullopt);
        QVERIFY(shown);
        QVERIFY(std::filesystem::is_fifo(qtSettings));
    }

    // A button runs its command's action; the menu item is that action.
    void menuItemRunsItsButtonsCommand_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::newRow("计 算") << "Command1"
                               << "calculateCommand";
        QTest::newRow("退 出") << "Command2"
                               << "exitCommand";
        QTest::newRow("保 存") << "Command3"
                               << "saveCommand";
        QTest::newRow("打 开") << "Command4"
                               << "openCommand";
        QTest::newRow("关 于") << "Command5"
                               << "aboutCommand";
    }

    // Run 0 clicks the button and run 1 triggers the action. Both must leave the same record of
    // dialogs, so a button wired to code of its own would be caught even if that code did nearly
    // the same.
    void menuItemRunsItsButtonsCommand() {
        QFETCH(QString, button);
        QFETCH(QString, action);
        QAction* command = find<QAction>(form.get(), action);
        QSignalSpy triggered(command, &QAction::triggered);
        std::vector<ScriptedDialogs::Shown> seen[2];
        for (int run = 0; run < 2; ++run) {
            // The form is shown again on each run, because the exit command closed it on the
            // first.
            showActive(form.get());
            dialogs.clear();
            if (action == "calculateCommand" || action == "aboutCommand") dialogs.expectMessage();
            // Saving and opening are cancelled in the script. The dialog still records its title,
            // text and filter, which is all that is compared, and no file is touched.
            if (action == "saveCommand") dialogs.expectSave(std::nullopt);
            if (action == "openCommand") dialogs.expectOpen(std::nullopt);
            if (run == 0)
                QTest::mouseClick(find<QPushButton>(form.get(), button), Qt::LeftButton);
            else
                command->trigger();
            QCOMPARE(dialogs.pending(), std::size_t{0});
            seen[run] = dialogs.shown();
            if (action == "exitCommand") QVERIFY(!form->isVisible());
        }
        // Two signals for two runs mean that the click went through the action as well and did not
        // call the command directly.
        QCOMPARE(triggered.count(), 2);
        QCOMPARE(seen[0].size(), seen[1].size());
        for (std::size_t i = 0; i < seen[0].size(); ++i) {
            QCOMPARE(seen[1][i].title, seen[0][i].title);
            QCOMPARE(seen[1][i].text, seen[0][i].text);
            QCOMPARE(seen[1][i].filter, seen[0][i].filter);
        }
    }

    void shortcutsRunTheirCommands_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        QTest::newRow("Ctrl+O opens") << int(Qt::Key_O) << int(Qt::ControlModifier) << "openCommand";
        QTest::newRow("Ctrl+S saves") << int(Qt::Key_S) << int(Qt::ControlModifier) << "saveCommand";
        QTest::newRow("F5 calculates") << int(Qt::Key_F5) << 0 << "calculateCommand";
        QTest::newRow("Ctrl+Q ends") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "exitCommand";
        QTest::newRow("Ctrl+D shows the results") << int(Qt::Key_D) << int(Qt::ControlModifier) << "resultsViewCommand";
        QTest::newRow("Ctrl+L shows the axle loads")
            << int(Qt::Key_L) << int(Qt::ControlModifier) << "axleLoadsCommand";
        QTest::newRow("F1 shows the manual") << int(Qt::Key_F1) << 0 << "manualCommand";
    }

    void shortcutsRunTheirCommands() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        showActive(form.get());
        QSignalSpy triggered(find<QAction>(form.get(), action), &QAction::triggered);
        if (action == "calculateCommand") dialogs.expectMessage();
        if (action == "saveCommand") dialogs.expectSave(std::nullopt);
        if (action == "openCommand") dialogs.expectOpen(std::nullopt);
        // Typed into a text box, where Ctrl+S or F5 must not stay.
        QTest::keyClick(box("Txtjiegou(0)"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Exactly one signal is expected. If two actions claimed the same key, Qt would treat it
        // as ambiguous and trigger neither of them.
        QCOMPARE(triggered.count(), 1);
        // 0.22 is the thickness the form starts with. Finding it unchanged shows that the key was
        // taken as a shortcut and not typed into the box that had the focus.
        QCOMPARE(box("Txtjiegou(0)")->text(), QStringLiteral("0.22"));
        if (action == "exitCommand") QVERIFY(!form->isVisible());
        if (action == "resultsViewCommand") QVERIFY(form->resultsView()->isVisible());
        if (action == "axleLoadsCommand") QVERIFY(form->axleLoadDialog()->isVisible());
        if (action == "manualCommand") QVERIFY(form->manualWindow()->isVisible());
    }

    // F1 shows the window's manual page as the build's mandoc writes it: its
    // sections as headings, its commands and options in bold.
    void manualShowsTheManualPage() {
        showActive(form.get());
        QTest::keyClick(box("Txtjiegou(0)"), Qt::Key_F1);
        auto* text = find<QTextBrowser>(form->manualWindow(), "manualText");
        QStringList headings;
        QStringList bold;
        // A QTextDocument is a chain of blocks, each made of fragments of uniform character
        // format. An ordinary paragraph has heading level 0, so only real headings are collected,
        // in the order of the page.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0) headings << block.text();
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                if (fragment.fragment().charFormat().fontWeight() >= QFont::Bold) bold << fragment.fragment().text();
            }
        }
        QCOMPARE(headings, QStringList({"名称", "用法", "说明", "验算一个设计", "设计文件", "撤销与重做", "板厚设计",
                                        "Bx读数", "轴载换算", "完整计算书", "打印", "项目", "键盘", "设置",
                                        "网页版的快捷键", "选项", "另见"}));
        // The bold list may also hold headings and other words, so it is searched for one known
        // option and not compared as a whole.
        QVERIFY2(bold.contains(QStringLiteral("--version")), qPrintable(bold.join('|')));
        QVERIFY(text->toPlainText().contains(QStringLiteral("$XDG_DATA_HOME/korvane/vehicles.csv")));
    }

    void enterActivatesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterActivatesTheFocusedButton() {
        QFETCH(int, key);
        showActive(form.get());
        button("Command5")->setFocus(Qt::TabFocusReason);
        dialogs.expectMessage();
        // A real keypad sends Enter with the keypad modifier set, and the test does the same.
        // Outside a QDialog a push button is not auto-default, so plain Qt would let Return pass
        // without pressing it.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(button("Command5"), Qt::Key(key), modifiers);
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QCOMPARE(dialogs.shown().front().title, std::string("关于Korvane"));
    }

    void escapeKeepsTheWindowOpen() {
        showActive(form.get());
        // The changed text is there to be checked at the end: Escape must neither close the window
        // nor bring back the old thickness. It is pressed from three different widgets, since each
        // may handle the key in its own way first.
        retype("Txtjiegou(0)", "0.26");
        for (const char* focused : {"Txtjiegou(0)", "Comjiben(0)", "Command1"}) {
            QWidget* widget = find<QWidget>(form.get(), focused);
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_Escape);
            QVERIFY2(form->isVisible(), focused);
        }
        QCOMPARE(box("Txtjiegou(0)")->text(), QStringLiteral("0.26"));
    }

    // Qt shows a button's focus frame only after the keyboard moved the focus;
    // here it shows from the start and after a click.
    void focusShowsFromStartup() {
        showActive(form.get());
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(form.get(), "Comjiben(0)"));
        // This window-wide attribute is what Qt's styles consult before they draw a focus frame.
        // It is checked again after the click, when the focus has moved by mouse.
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::mouseClick(box("Txtlumian(0)"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box("Txtlumian(0)"));
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
    }

    void openReportOnlyOnceWritten() {
        QAction* openReport = action("openReportCommand");
        // No calculation has run in this form yet, so there is no report of its own to open, and
        // the command stays disabled until calculate() has written one.
        QVERIFY(!openReport->isEnabled());
        dialogs.expectMessage();
        form->calculate();
        QVERIFY(openReport->isEnabled());

        // Clearing the record between the steps lets each one count its dialogs from the start.
        // Otherwise the message of the calculation would come first and shift the positions.
        dialogs.clear();
        dialogs.expectExternal(true);
        openReport->trigger();
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QCOMPARE(dialogs.shown().front().kind, ScriptedDialogs::Kind::external);
        QCOMPARE(dialogs.shown().front().text, reportFile());

        dialogs.clear();
        // The script now answers that the desktop could not open the file. The command must turn
        // that into a message naming the report and the programs that could open it.
        dialogs.expectExternal(false);
        dialogs.expectMessage();
        openReport->trigger();
        QCOMPARE(dialogs.shown().back().title, std::string("打开计算书"));
        QCOMPARE(dialogs.shown().back().text,
                 "未能打开计算书" + reportFile() +
                     "\r没有能打开 .Doc 文件的应用程序，请用 Word、WPS Office 或 LibreOffice 打开它");
    }

    // 计算完毕 offers 打开, which opens the report just written.
    void completionOffersToOpenTheReport() {
        // This scripted answer presses 打开 in the completion message, so the message is followed by
        // a request to the desktop and not by the end of the command.
        dialogs.expectMessageAndOpen();
        dialogs.expectExternal(true);
        form->calculate();
        QCOMPARE(dialogs.shown().size(), std::size_t{2});
        QCOMPARE(dialogs.shown()[0].title, std::string("计算完毕"));
        QVERIFY(dialogs.shown()[0].offeredOpen);
        QCOMPARE(dialogs.shown()[1].text, reportFile());
    }

    // Qt counts a started xdg-open as success; the desktop's answer is its
    // exit status, which the real dialogs read.
    void desktopWithoutAnApplicationIsReported_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("no application for .Doc") << 3;
        QTest::newRow("opened") << 0;
    }

    void desktopWithoutAnApplicationIsReported() {
        QFETCH(int, status);
        // A small script of this name takes the place of the desktop's opener, and its exit status
        // is the value under test. The stream is a temporary, so the file is closed before
        // anything tries to run it.
        const std::string opener = path("xdg-open");
        std::ofstream(opener) << "#!/bin/sh\nexit " << status << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        const QByteArray oldPath = qgetenv("PATH");
        // The scratch folder goes in front of the search path, so the script is found before a
        // real xdg-open. The rest of the path stays, as other programs may be needed.
        qputenv("PATH", dir->path().toLocal8Bit() + ":" + oldPath);
        QtDialogs real(form.get());
        const bool opened = real.openExternally(reportFile());
        // The path is restored before the comparison, since a failing QCOMPARE leaves the function
        // at once and the later tests would keep the altered path.
        qputenv("PATH", oldPath);
        QCOMPARE(opened, status == 0);
    }

    void calculationErrorKeepsTheReportClosed() {
        // An empty growth rate cannot be calculated. The run ends in its error message and no
        // report is written, so there must be nothing to open.
        setDesignInputField(*form, DesignField::growthRate, std::string());
        dialogs.expectMessage();
        form->calculate();
        QVERIFY(!action("openReportCommand")->isEnabled());
    }

    void qtTextsAreChinese() {
        const auto watchAside = modalWatch->pause();
        QString okText;
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                okText = box->button(QMessageBox::Ok)->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QtDialogs real(form.get());
        real.showMessage("文本", "标题");
        QCOMPARE(okText, QStringLiteral("确定"));

        QFileDialog dialog(form.get(), QStringLiteral("打开"));
        // The labels looked up below exist only in the dialog Qt draws itself, not in a desktop's
        // native one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(find<QLabel>(&dialog, "lookInLabel")->text(), QStringLiteral("查找范围："));
        QCOMPARE(find<QLabel>(&dialog, "fileNameLabel")->text(), QStringLiteral("文件名称(&N)："));
        auto* buttons = find<QDialogButtonBox>(&dialog, "buttonBox");
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        // An empty button list would let the loop below pass without checking a single text.
        QVERIFY(!buttons->buttons().isEmpty());
        for (QAbstractButton* b : buttons->buttons()) QVERIFY2(!b->text().contains("Save"), qPrintable(b->text()));
    }

    // The cover dialog shows a remembered field beyond the cap cut, says so,
    // and refuses a keystroke or paste beyond it, saying why.
    void coverDialogCapsItsFields() {
        const auto watchAside = modalWatch->pause();
        QString project, cutNote, refusedNote, refusedProject;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            auto* edit = dialog->findChildren<QLineEdit*>().front();
            auto* note = dialog->findChild<QLabel*>("coverFieldNote");
            // The shown text and the note are read before any key is sent, because the refused key
            // replaces the first note with the second.
            project = edit->text();
            cutNote = note->text();
            edit->setFocus();
            // Moves the caret to the end and drops the selection. With the text still selected,
            // the key would replace it instead of exceeding the cap.
            edit->end(false);
            QTest::keyClick(edit, Qt::Key_A);
            // insert() puts in a whole text at once, the way a paste does, while the key click
            // before it is a single typed character. Both have to be refused.
            edit->insert(QStringLiteral("长"));
            refusedProject = edit->text();
            refusedNote = note->text();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QtDialogs real(form.get());
        CoverBlock remembered;
        // The cap counts characters, not bytes. The 150 characters take 450 bytes in UTF-8 and are
        // cut to 100 characters, or 300 bytes; a cut at 100 bytes would fall inside a character.
        for (int i = 0; i < 150; ++i) remembered.project += "国";
        const std::optional<CoverBlock> cover = real.editCover(remembered);
        const QString hundred = QString(QStringLiteral("国")).repeated(100);
        QCOMPARE(project, hundred);
        QCOMPARE(cutNote, QStringLiteral("项目名称至多 100 个字符、5 行：记住的内容已截短，请核对"));
        QCOMPARE(refusedProject, hundred);
        QCOMPARE(refusedNote, QStringLiteral("项目名称至多 100 个字符、5 行"));
        QVERIFY(cover && cover->project == hundred.toStdString());
    }

    void liveViewFollowsEveryKeystroke() {
        ResultsView* view = openResults();
        compareKeyValues(view, startupDesignInput());
        QCOMPARE(viewText("verdict"), QStringLiteral("结论：不满足"));
        QCOMPARE(viewText("margin"), QStringLiteral("富余 fr − γr(σpr+σtr) = -0.001 MPa"));

        // Opening the view made it the active window. The form has to be active again for the
        // focus and the typed keys to reach its text box.
        showActive(form.get());
        retype("Txtjiegou(0)", "0.24");
        compareKeyValues(view, readDesignInput(*form));
        QCOMPARE(viewText("verdict"), QStringLiteral("结论：满足"));

        // A half-typed text is checked as it stands.
        QTest::keyClick(box("Txtjiegou(0)"), Qt::Key_Backspace);
        QCOMPARE(readDesignInput(*form).slabThickness, std::string("0.2"));
        compareKeyValues(view, readDesignInput(*form));
    }

    void liveViewShowsTheCalculationError() {
        ResultsView* view = openResults();
        // The unit makes the text unreadable as a number, so the calculation throws. The view has
        // to show the same message as the message box, dashes for the values and no margin.
        setDesignInputField(*form, DesignField::slabThickness, std::string("0.22m"));
        const DesignInput input = readDesignInput(*form);
        try {
            calculateDesign(input);
            // Reached only if the calculation did not throw. It ends the test here, since the
            // comparisons below would have no error to refer to.
            QFAIL("0.22m should not calculate");
        } catch (const CalculationError& error) {
            QCOMPARE(viewText("calculationError"), messageBoxText(calculationErrorMessage(error, input)));
        }
        // isVisibleTo() asks whether the label would be seen if the view were shown, so the answer
        // does not depend on the state of the window itself.
        QVERIFY(find<QLabel>(view, "calculationError")->isVisibleTo(view));
        QCOMPARE(viewText("verdict"), QStringLiteral("计算错误"));
        QCOMPARE(viewText("value_Ne"), QStringLiteral("—"));
        QVERIFY(viewText("margin").isEmpty());

        setDesignInputField(*form, DesignField::slabThickness, std::string("0.22"));
        QVERIFY(!find<QLabel>(view, "calculationError")->isVisibleTo(view));
        compareKeyValues(view, startupDesignInput());
    }

    void liveViewShowsThePlausibilityWarnings() {
        openResults();
        QCOMPARE(viewText("warnings"), QStringLiteral("无"));
        // A slab typed in centimetres.
        setDesignInputField(*form, DesignField::slabThickness, std::string("22"));
        const DesignInput input = readDesignInput(*form);
        // An implausible input still calculates: the warnings are drawn from the input and its
        // result and appear beside them, whereas a calculation error replaces the values.
        const std::vector<PlausibilityWarning> warnings = plausibilityWarnings(input, calculateDesign(input));
        QVERIFY(!warnings.empty());
        for (const PlausibilityWarning& warning : warnings) QVERIFY(viewText("warnings").contains(qs(warning.message)));
    }

    // The whole file is checked once, with the values of the file.
    void liveViewFollowsAFileOpen() {
        DesignInput input = startupDesignInput();
        input.highwayGrade = "高速公路";
        input.slabThickness = "0.26";
        input.steelFibre = 1;
        input.fibreVolumeFraction = "1.2";
        input.fibreLength = "35";
        input.fibreDiameter = "0.5";
        const std::string file = path("design.hd1");
        writeDesignDataFile(file, input);

        ResultsView* view = openResults();
        dialogs.expectOpen(file);
        form->command(FormCommand::open)->trigger();
        compareKeyValues(view, input);
        // The default range runs from 0.16 m to 0.40 m in steps of 0.01 m, which makes 0.24 / 0.01
        // + 1 = 25 rows. Row r is the thickness 0.16 + 0.01 r; other tests rely on this when they
        // speak of row 6, 7 or 10.
        QCOMPARE(view->design().rows.size(), std::size_t{25});
        compareChart(designSlabThickness(input), "0.26");
    }

    // Laid out a unit to a pixel on the widget as the view opens, so that
    // its smallest text is as large on screen as in the model.
    void chartIsLegibleAsTheViewOpens() {
        openResults();
        auto* chart = find<DesignChart>(form->resultsView(), "designChart");
        const ChartModel& shown = chart->model();
        QCOMPARE(QSizeF(shown.page.width, shown.page.height), QSizeF(chart->size()));
        // A label without a size of its own uses the page's font size, so the search starts from
        // that. As a unit is a pixel here, the result is the smallest text height on screen.
        double smallest = shown.page.fontSize;
        for (const ChartShape& shape : shown.shapes) {
            if (const auto* label = std::get_if<ChartLabel>(&shape))
                smallest = std::min(smallest, label->size.value_or(shown.page.fontSize));
        }
        QCOMPARE_GE(smallest, 11.0);
        // Without this check an empty chart would pass, since the page's font size alone satisfies
        // the limit.
        QVERIFY(!shown.shapes.empty());
    }

    void liveViewWritesNothing() {
        openResults();
        retype("Txtjiegou(0)", "0.3");
        // Showing and recalculating the view must leave no report and no export behind. The check
        // covers the scratch folder alone.
        QVERIFY(std::filesystem::is_empty(dir->path().toStdString()));
    }

    void designTableMarksItsRows() {
        openResults();
        const ThicknessDesign expected = designSlabThickness(startupDesignInput());
        QTableWidget* table = designTable();
        QCOMPARE(table->rowCount(), 25);
        // Guards the rest of the test: without an adequate row there would be no bold row and no
        // 满足（最薄） to compare.
        QVERIFY(expected.thinnestAdequate);
        for (int r = 0; r < table->rowCount(); ++r) {
            const ThicknessRow& row = expected.rows[static_cast<std::size_t>(r)];
            QCOMPARE(table->item(r, 0)->text(), qs(row.slabThickness));
            QCOMPARE(table->item(r, 1)->text(), qs(formatNumber(*row.check()->lOverR)));
            QCOMPARE(table->item(r, 2)->text(), QStringLiteral("0.71"));
            QCOMPARE(table->item(r, 5)->text(), qs(formatNumber(row.check()->combinedStress)));
            // The left side is an optional. Compared with a row number it is false when empty, so
            // no row would then be expected in bold.
            const bool thinnest = expected.thinnestAdequate == static_cast<std::size_t>(r);
            QCOMPARE(table->item(r, 0)->font().bold(), thinnest);
            // Every thickness but the trial one is marked, in words and in the Bx cell's colour.
            const QString mark = row.slabThickness == "0.22" ? QString() : QStringLiteral("，Bx 沿用试算厚度的值");
            QCOMPARE(table->item(r, 7)->text(), (thinnest         ? QStringLiteral("满足（最薄）")
                                                 : row.adequate() ? QStringLiteral("满足")
                                                                  : QStringLiteral("不满足")) +
                                                    mark);
            QCOMPARE(table->item(r, 2)->foreground().style() != Qt::NoBrush, !mark.isEmpty());
            QVERIFY(table->item(r, 2)->toolTip().contains(QStringLiteral("试算厚度")));
        }
        // Row 6 is 0.16 + 6 × 0.01 = 0.22 m, the trial thickness. Its L/r is 5 / 0.677 = 7.386,
        // shown as 7.39, and the tooltip gives the two numbers behind it.
        QCOMPARE(table->item(6, 1)->text(), QStringLiteral("7.39"));
        QCOMPARE(table->item(6, 1)->toolTip(),
                 QStringLiteral("L/r = 板块长度 5 m ÷ 相对刚度半径 r 0.677 m；按图 B.2.2 由 L/r 和 h 查取 Bx"));
        QCOMPARE(viewText("bxSummary"),
                 QStringLiteral("Bx 沿用试算厚度的值 0.71，未随板厚变化。请按图 B.2.2 查取该厚度的 Bx 后复核。"));
        compareChart(expected, "0.22");
    }

    // Slivers of a slab: r and σps round to 0 and σtr turns negative, the
    // formulas still say adequate.
    void rowsOutsideTheMethodAreMarked() {
        ResultsView* view = openResults();
        // Each of these texts is applied as soon as it is set, so the view also goes through the
        // ranges in between. The final one gives the four rows 0.0001 to 0.0004 m.
        find<QLineEdit>(view, "designFrom")->setText(QStringLiteral("0.0001"));
        find<QLineEdit>(view, "designTo")->setText(QStringLiteral("0.0004"));
        find<QLineEdit>(view, "designStep")->setText(QStringLiteral("0.0001"));
        QCOMPARE(designTable()->rowCount(), 4);
        // The formulas find these rows adequate, yet none of them may be offered as the thinnest
        // adequate one, and so there is nothing to adopt either.
        QVERIFY(!view->design().thinnestAdequate);
        for (int r = 0; r < 4; ++r) {
            const ThicknessRow& row = view->design().rows[static_cast<std::size_t>(r)];
            QVERIFY(row.outsideMethod);
            QCOMPARE(designTable()->item(r, 7)->text(), qs(verdictText(row)));
            QVERIFY(designTable()->item(r, 7)->text().contains(QStringLiteral("超出设计方法的适用范围")));
            QVERIFY(!designTable()->item(r, 7)->toolTip().isEmpty());
        }
        QVERIFY(!find<QPushButton>(view, "adoptThickness")->isEnabled());

        // The same rule holds for the single check of the form: the verdict keeps its 满足 but adds
        // that the method does not reach this far.
        setDesignInputField(*form, DesignField::slabThickness, std::string("0.0001"));
        QCOMPARE(viewText("verdict"), QStringLiteral("结论：满足（超出适用范围）"));
    }

    void badRangeShowsItsMessage() {
        ResultsView* view = openResults();
        find<QLineEdit>(view, "designStep")->setText(QStringLiteral("0"));
        QLabel* error = find<QLabel>(view, "rangeError");
        QVERIFY(error->isVisibleTo(view));
        try {
            // Builds the same range directly to obtain the text of its refusal, so the test does
            // not repeat the wording. The constructor must throw.
            ThicknessRange("0.16", "0.40", "0");
            QFAIL("a step of 0 should be refused");
        } catch (const ThicknessRangeError& e) {
            QCOMPARE(error->text(), QString::fromStdString(e.what()));
        }
        // A refused range leaves no rows of the earlier design behind. Rows for another range
        // could otherwise be adopted or exported by mistake, which is why the three buttons go
        // too.
        QCOMPARE(designTable()->rowCount(), 0);
        for (const char* name : {"adoptThickness", "exportTable", "exportChart"}) {
            QVERIFY2(!find<QPushButton>(view, name)->isEnabled(), name);
        }
        // 0.16 to 0.40 in steps of 0.02 gives 0.24 / 0.02 + 1 = 13 rows, so the view recovers as
        // soon as the step is valid.
        find<QLineEdit>(view, "designStep")->setText(QStringLiteral("0.02"));
        QVERIFY(!error->isVisibleTo(view));
        QCOMPARE(designTable()->rowCount(), 13);
    }

    // The thinnest adequate 0.23 m has the trial Bx: adopting it sets the
    // thickness, shows its L/r and opens a reading for it; adopting it again
    // once read sets Bx too.
    void adoptAsksForAReadingWhereBxWasNotRead() {
        ResultsView* view = openResults();
        showActive(view);
        dialogs.expectMessage();
        // No row is selected, so the button takes the thinnest adequate one, 0.23 m. Its Bx was
        // only carried over from the trial thickness, so the form gets the new thickness but keeps
        // its Bx, and the message asks for a reading.
        QTest::mouseClick(adoptButton(), Qt::LeftButton);
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.23"));
        QCOMPARE(form->text(DesignField::tempStressCoefficient), std::string("0.71"));
        QCOMPARE(dialogs.shown().back().title, std::string("采用此厚度"));
        const std::string& asked = dialogs.shown().back().text;
        QVERIFY2(asked.find("此厚度的 Bx 0.71 沿用试算厚度的值") != std::string::npos, asked.c_str());
        QVERIFY2(asked.find("此厚度的 L/r = 7.07。请按图 B.2.2") != std::string::npos, asked.c_str());
        // The view has prepared the reading: the thickness is filled in and the editor waits in
        // the Bx column. Until a value is typed the row is incomplete and is reported as not used.
        QCOMPARE(cellText(bxTable(), 0, 0), QStringLiteral("0.23"));
        QVERIFY(openEditor(bxTable()));
        QCOMPARE(bxTable()->currentColumn(), 1);
        QCOMPARE(viewText("bxProblem"), QStringLiteral("Bx 读数表第 1 行未填完，未采用"));

        // The editor is still open on this cell, so the helper types straight into it without F2.
        typeIntoCell(bxTable(), 0, 1, QStringLiteral("0.68"));
        QVERIFY(!find<QLabel>(view, "bxProblem")->isVisibleTo(view));
        const ThicknessRow& read = view->design().rows[7];
        QCOMPARE(read.bx.source, BxSource::reading);
        QCOMPARE(designTable()->item(7, 2)->text(), QStringLiteral("0.68"));
        designTable()->selectRow(7);
        // Row 7 is 0.23 m and now has a reading of its own. Thickness and Bx are adopted together,
        // and no message is scripted because nothing remains to be asked.
        QTest::mouseClick(adoptButton(), Qt::LeftButton);
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.23"));
        QCOMPARE(form->text(DesignField::tempStressCoefficient), std::string("0.68"));
        compareKeyValues(view, readDesignInput(*form));

        // 0.26 m lies beyond the one reading: its Bx is extrapolated and not adopted.
        designTable()->selectRow(10);
        QCOMPARE(designTable()->item(10, 0)->text(), QStringLiteral("0.26"));
        QCOMPARE(designTable()->item(10, 7)->text(), QStringLiteral("满足，Bx 外推，取 h = 0.23 m 的读数"));
        // Row 10 takes its Bx from the single reading at 0.23 m. Adopting it changes the thickness
        // alone; the form's 0.68 is the value adopted before, and a second row is opened for a
        // reading at 0.26 m.
        dialogs.expectMessage();
        QTest::mouseClick(adoptButton(), Qt::LeftButton);
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.26"));
        QCOMPARE(form->text(DesignField::tempStressCoefficient), std::string("0.68"));
        QVERIFY(dialogs.shown().back().text.find("取自 h = 0.23 m 的读数（外推）") != std::string::npos);
        QCOMPARE(cellText(bxTable(), 1, 0), QStringLiteral("0.26"));
    }

    // A new range moves the rows under the selection; it stays on its
    // thickness, and 采用此厚度 takes that one.
    void selectionStaysOnItsThickness() {
        ResultsView* view = openResults();
        designTable()->selectRow(10);
        QCOMPARE(cellText(designTable(), 10, 0), QStringLiteral("0.26"));
        // With the range starting at 0.20 m, the thickness 0.26 m moves from row 10 to row 6. A
        // selection kept by row number would now be on 0.30 m.
        find<QLineEdit>(view, "designFrom")->setText(QStringLiteral("0.20"));
        QCOMPARE(cellText(designTable(), 0, 0), QStringLiteral("0.20"));
        const QList<QTableWidgetItem*> selected = designTable()->selectedItems();
        QVERIFY(!selected.isEmpty());
        QCOMPARE(cellText(designTable(), selected.front()->row(), 0), QStringLiteral("0.26"));
        dialogs.expectMessage();
        QTest::mouseClick(adoptButton(), Qt::LeftButton);
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.26"));
    }

    // Closing the form takes its other windows with it; 取消 keeps them all.
    void closingTheFormClosesItsWindows_data() {
        QTest::addColumn<bool>("changed");
        QTest::newRow("unchanged") << false;
        QTest::newRow("changed, 取消") << true;
    }

    void closingTheFormClosesItsWindows() {
        QFETCH(bool, changed);
        showActive(form.get());
        ResultsView* view = openResults();
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        QVERIFY(dialog->isVisible());
        if (changed) {
            setDesignInputField(*form, DesignField::slabThickness, std::string("0.24"));
            // Scripted only for the changed form. The unchanged one has to close without asking.
            dialogs.expectSaveChanges(UnsavedChanges::cancel);
        }
        form->close();
        // Each window is visible afterwards exactly when the closing was cancelled, so one
        // expression serves both data rows.
        QCOMPARE(form->isVisible(), changed);
        QCOMPARE(view->isVisible(), changed);
        QCOMPARE(dialog->isVisible(), changed);
    }

    // Readings typed into the table: each row is the single check with the
    // Bx they give it, an interpolated one is adopted with the thickness, and
    // a bad reading holds the design back until it is mended.
    void bxReadingsTypedIntoTheTableDriveTheDesign() {
        ResultsView* view = openResults();
        showActive(view);
        typeReading(0, "0.20", "0.78");
        typeReading(1, "0.30", "0.45");
        QCOMPARE(bxTable()->rowCount(), 3);
        const ThicknessDesign expected =
            designSlabThickness(startupDesignInput(), ThicknessRange(), BxReadings::parse("0.20:0.78,0.30:0.45"));
        QCOMPARE(view->design().rows.size(), expected.rows.size());
        for (std::size_t i = 0; i < expected.rows.size(); ++i) {
            const int r = static_cast<int>(i);
            QCOMPARE(designTable()->item(r, 2)->text(), qs(expected.rows[i].bx.text));
            QCOMPARE(designTable()->item(r, 5)->text(), qs(formatNumber(expected.rows[i].check()->combinedStress)));
            QCOMPARE(designTable()->item(r, 7)->text(), i == *expected.thinnestAdequate
                                                            ? QStringLiteral("满足（最薄）")
                                                            : qs(verdictText(expected.rows[i])));
        }
        // Row 9 is 0.25 m, halfway between the readings. Its Bx is therefore halfway between 0.78
        // and 0.45, which is 0.615 before any rounding.
        QCOMPARE(designTable()->item(9, 2)->toolTip(), QStringLiteral("由 h = 0.20 m 与 0.30 m 的读数按厚度线性插值"));
        compareChart(expected, "0.22");

        const ThicknessRow& thinnest = expected.rows[*expected.thinnestAdequate];
        // Makes sure that the adoption below really tests an interpolated Bx and not one that was
        // typed for that very thickness.
        QCOMPARE(thinnest.bx.source, BxSource::interpolated);
        QTest::mouseClick(adoptButton(), Qt::LeftButton);
        QCOMPARE(form->text(DesignField::slabThickness), thinnest.slabThickness);
        QCOMPARE(form->text(DesignField::tempStressCoefficient), thinnest.bx.text);
        compareKeyValues(view, designInputFor(startupDesignInput(), thinnest));

        // 0.2 and 0.20 are different texts but the same thickness, so the second row now
        // contradicts the first. The design is withheld altogether, since it cannot be known which
        // Bx is meant.
        typeIntoCell(bxTable(), 1, 0, QStringLiteral("0.2"));
        QCOMPARE(viewText("bxProblem"),
                 QStringLiteral("厚度 0.2 m 有两个 Bx 读数（0.78 和 0.45），每个厚度只能有一个"));
        QCOMPARE(designTable()->rowCount(), 0);
        for (const char* name : {"adoptThickness", "exportTable", "exportChart"}) {
            QVERIFY2(!find<QPushButton>(view, name)->isEnabled(), name);
        }
        bxTable()->setCurrentCell(1, 0);
        // Clearing the thickness turns the contradiction into an unfinished row, which is only
        // reported and left out. The design returns and uses the one reading that is left, so its
        // first row has the Bx 0.78.
        QTest::keyClick(bxTable(), Qt::Key_Delete);
        QCOMPARE(viewText("bxProblem"), QStringLiteral("Bx 读数表第 2 行未填完，未采用"));
        QCOMPARE(designTable()->rowCount(), 25);
        QCOMPARE(view->design().rows[0].bx.text, std::string("0.78"));
    }

    void exportsGoThroughTheDialogs() {
        ResultsView* view = openResults();
        const ThicknessDesign expected = designSlabThickness(startupDesignInput());
        const std::string csv = path("design.csv");
        const std::string svg = path("design.svg");
        // The table's file exists beforehand and the chart's does not, so the question about
        // replacing is expected for the first export only. The record is therefore save, replace,
        // save.
        std::ofstream(csv) << "old";
        dialogs.expectSave(csv);
        dialogs.expectReplace(true);
        QTest::mouseClick(find<QPushButton>(view, "exportTable"), Qt::LeftButton);
        dialogs.expectSave(svg);
        QTest::mouseClick(find<QPushButton>(view, "exportChart"), Qt::LeftButton);
        QCOMPARE(readFile(csv), formatThicknessTableCsv(expected));
        QCOMPARE(readFile(svg), renderThicknessChart(expected, "0.22"));
        QCOMPARE(dialogs.shown()[0].title, std::string("导出板厚设计表格"));
        QCOMPARE(dialogs.shown()[0].filter, std::string("CSV 表格(*.csv)|*.csv"));
        QCOMPARE(dialogs.shown()[1].text, csv + " 已存在。\r要替换它吗？");
        QCOMPARE(dialogs.shown()[2].title, std::string("导出板厚设计图"));
        QCOMPARE(dialogs.shown()[2].filter, std::string("SVG 图(*.svg)|*.svg"));

        // The next export starts where the last one of its kind went.
        dialogs.clear();
        dialogs.expectSave(std::nullopt);
        view->exportTable();
        // The latest export was the chart, yet the table's dialog starts at the table's file: the
        // two kinds of export remember their places separately.
        QCOMPARE(dialogs.shown().front().startPath, csv);
    }

    // The real dialogs open centred on the window the user works in: an
    // export from the results view over the view, a message of the form over
    // the form.
    void dialogsOpenCentredOnTheirWindow_data() {
        QTest::addColumn<bool>("fromView");
        QTest::addColumn<bool>("fileDialog");
        QTest::newRow("export dialog over the view") << true << true;
        QTest::newRow("message over the view") << true << false;
        QTest::newRow("save dialog over the form") << false << true;
    }

    void dialogsOpenCentredOnTheirWindow() {
        const auto watchAside = modalWatch->pause();
        QFETCH(bool, fromView);
        QFETCH(bool, fileDialog);
        showActive(form.get());
        form->move(40, 40);
        ResultsView* view = openResults();
        // The view gets a size and place of its own, so its centre differs from the form's and a
        // dialog centred on the wrong window can be told apart.
        view->setGeometry(120, 80, 640, 480);
        QWidget* window = fromView ? static_cast<QWidget*>(view) : form.get();
        showActive(window);
        QWidget* parent = nullptr;
        QRect shown;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // A failure here leaves the timer's function only. `parent` then stays null and the
            // comparison after the dialog fails as well.
            QVERIFY(modal);
            parent = modal->parentWidget();
            // The position is taken before closing, frame included, because it is the whole window
            // on screen that has to be centred.
            shown = modal->frameGeometry();
            modal->close();
        });
        // The dialogs are built on the form in every case. Over the view they must therefore
        // choose the window in use and not the one they were given.
        QtDialogs real(form.get());
        if (fileDialog)
            real.savePath({"导出板厚设计表格", "CSV 表格(*.csv)|*.csv", {}});
        else
            real.showMessage("x", "y");
        QCOMPARE(parent, window);
        // Centred, then pushed back onto the screen where it would cross its edge.
        QRect expected(QPoint(), shown.size());
        expected.moveCenter(window->frameGeometry().center());
        const QRect screen = window->screen()->availableGeometry();
        // QRect::right() is the last pixel inside, hence the added 1. On a screen of pixels 0 to
        // 799 a dialog 300 wide can start at 800 − 300 = 500 at most.
        expected.moveLeft(std::clamp(expected.left(), screen.left(), screen.right() + 1 - expected.width()));
        expected.moveTop(std::clamp(expected.top(), screen.top(), screen.bottom() + 1 - expected.height()));
        // A few pixels of tolerance allow for the rounding when a centre falls between two pixels.
        // The distance counts both directions together.
        QVERIFY2((shown.center() - expected.center()).manhattanLength() <= 4,
                 qPrintable(
                     QStringLiteral("%1,%2 %3,%4").arg(shown.x()).arg(shown.y()).arg(expected.x()).arg(expected.y())));
    }

    // Ne beyond 10⁷ reads as engineers write it; the tip keeps every digit.
    void bigNumbersReadAsPowersOfTen() {
        setDesignInputField(*form, DesignField::initialAxleLoads, std::string("4000"));
        openResults();
        QCOMPARE(formatNumber(calculateDesign(readDesignInput(*form)).Ne), std::string("1.882775E+07"));
        // The value is rounded to four significant digits, 1.882775 to 1.883, and the exponent is
        // written as a power of ten.
        QCOMPARE(viewText("value_Ne"), QStringLiteral("1.883×10⁷"));
        QCOMPARE(find<QLabel>(form->resultsView(), "value_Ne")->toolTip(), QStringLiteral("1.882775E+07"));
    }

    void failedExportSaysWhy() {
        ResultsView* view = openResults();
        // The missing folder makes the write fail after the user has already chosen the name. The
        // message must carry the export's own title and the path, and nothing may be left in the
        // scratch folder.
        dialogs.expectSave(path("no such folder/design.svg"));
        dialogs.expectMessage();
        view->exportChart();
        QCOMPARE(dialogs.shown().back().title, std::string("导出板厚设计图"));
        QVERIFY(dialogs.shown().back().text.find("no such folder") != std::string::npos);
        QVERIFY(std::filesystem::is_empty(dir->path().toStdString()));
    }

    // Qt applies the user's locale to the C library; no export may take its
    // decimal comma.
    void exportsUnderACommaLocale() {
        const DesignInput input = startupDesignInput();
        const ThicknessDesign expected = designSlabThickness(input);
        // The reference texts are rendered before the comma locale is set. Rendered afterwards,
        // they could contain the same commas as the exports and the comparison would prove
        // nothing.
        const std::string plainChart = renderThicknessChart(expected, input.slabThickness);
        const std::string plainTable = formatThicknessTableCsv(expected);
        korvane::support::CommaLocale locale;
        ResultsView* view = openResults();
        dialogs.expectSave(path("design.csv"));
        view->exportTable();
        dialogs.expectSave(path("design.svg"));
        view->exportChart();
        dialogs.expectSave(path("design.hd1"));
        form->save();
        dialogs.expectMessage();
        form->calculate();
        QCOMPARE(readFile(path("design.csv")), plainTable);
        QCOMPARE(readFile(path("design.svg")), plainChart);
        compareChart(expected, input.slabThickness);
        QVERIFY(readFile(path("design.hd1")).find("0.22") != std::string::npos);
        const std::string report = readFile(reportFile());
        // Looks for a number with decimals in both spellings. Finding the point shows that the
        // number is in the report at all, so the absence of the comma means something.
        QVERIFY(report.find("5.001") != std::string::npos);
        QVERIFY(report.find("5,001") == std::string::npos);
    }

    void axleDialogConvertsLiveAndAdopts() {
        form->command(FormCommand::axleLoads)->trigger();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        QVERIFY(dialog->isVisible());
        auto* adopt = find<QPushButton>(dialog, "adoptAxleLoads");
        QVERIFY(!adopt->isEnabled());

        dialog->setRows(survey());
        const AxleLoadTableConversion expected = convertAxleLoadTable(survey());
        QVERIFY(expected.Ns);
        // Both sides are optionals. The check above made sure that the expected one holds a value,
        // so two empty results cannot pass as equal.
        QCOMPARE(dialog->Ns(), expected.Ns);
        auto* table = find<QTableWidget>(dialog, "axleTable");
        // Four significant digits on screen, every digit in the tip.
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(table->item(r, 4)->text(), qs(significantDigits(*expected.rows[r]->delta, 4)));
            QCOMPARE(table->item(r, 4)->toolTip(), qs(formatNumber(*expected.rows[r]->delta)));
            QCOMPARE(table->item(r, 5)->text(), qs(significantDigits(expected.rows[r]->standardAxles, 4)));
            QCOMPARE(table->item(r, 5)->toolTip(), qs(formatNumber(expected.rows[r]->standardAxles)));
            QVERIFY(table->item(r, 5)->text().size() <= 6);
        }
        QVERIFY(find<QLabel>(dialog, "axleTotal")->text().contains(qs(initialAxleLoadsText(*expected.Ns))));

        QVERIFY(adopt->isEnabled());
        // Adopting writes Ns into the form as text and also hides the dialog.
        QTest::mouseClick(adopt, Qt::LeftButton);
        QCOMPARE(form->text(DesignField::initialAxleLoads), initialAxleLoadsText(*expected.Ns));
        QVERIFY(!dialog->isVisible());
    }

    void axleDialogMarksABadCell() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        auto* table = find<QTableWidget>(dialog, "axleTable");
        // A decimal comma makes the load unreadable. Setting the item's text stands for the user's
        // edit, and the dialog has to convert and mark again on its own.
        table->item(1, 2)->setText(QStringLiteral("101,6"));
        // The expected fault is computed from the rows as the dialog now holds them, so its
        // message quotes the same damaged text as the tooltip.
        const AxleLoadTableConversion expected = convertAxleLoadTable(dialog->rows());
        QCOMPARE(expected.faults.size(), std::size_t{1});
        QCOMPARE(table->item(1, 2)->toolTip(), qs(expected.faults.front().message));
        QVERIFY(table->item(1, 2)->background().style() != Qt::NoBrush);
        QVERIFY(table->item(0, 2)->toolTip().isEmpty());
        QVERIFY(!find<QPushButton>(dialog, "adoptAxleLoads")->isEnabled());
        // One bad row is enough to withhold the total. A sum without it would look like a finished
        // Ns.
        QVERIFY(!dialog->Ns());

        table->item(1, 2)->setText(QStringLiteral("101.6"));
        QVERIFY(table->item(1, 2)->toolTip().isEmpty());
        QVERIFY(find<QPushButton>(dialog, "adoptAxleLoads")->isEnabled());
        const std::string before = form->text(DesignField::initialAxleLoads);
        // Closing is not adopting: the survey is complete again at this point, yet the form keeps
        // the Ns it had.
        find<QPushButton>(dialog, "closeAxleDialog")->click();
        QCOMPARE(form->text(DesignField::initialAxleLoads), before);
    }

    void axleDialogAddsAndRemovesRows() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        auto* table = find<QTableWidget>(dialog, "axleTable");
        find<QPushButton>(dialog, "addAxleRow")->click();
        QCOMPARE(dialog->rows().size(), std::size_t{4});
        QCOMPARE(dialog->rows().back().axleType, std::string("单轴-双轮组"));
        QVERIFY(!dialog->Ns());  // the new row has no load yet
        // Not an error while it is typed; marked once it is left.
        QVERIFY(table->item(3, 2)->toolTip().isEmpty());
        QCOMPARE(find<QLabel>(dialog, "axleTotal")->text(), QStringLiteral("Ns：新行填完后计算"));
        // Moving to another row counts as leaving the new one. From then on its empty load is
        // treated as an error and marked.
        table->setCurrentCell(0, 0);
        QVERIFY(!table->item(3, 2)->toolTip().isEmpty());
        QVERIFY(table->item(3, 2)->background().style() != Qt::NoBrush);
        // Removing works on the current row, so the new row is made current again. Otherwise a row
        // of the survey would be removed.
        table->setCurrentCell(3, 0);
        find<QPushButton>(dialog, "removeAxleRow")->click();
        QCOMPARE(dialog->rows(), survey());
        QCOMPARE(dialog->Ns(), convertAxleLoadTable(survey()).Ns);
    }

    // A selected row keeps its mark: the bad cell is drawn in its own red,
    // not in the highlight.
    void selectedRowKeepsItsErrorMark() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        // The table is laid out and shown before it is painted, because the positions of the cells
        // are needed for sampling the picture.
        dialog->resize(780, 420);
        dialog->show();
        dialog->setRows(survey());
        auto* table = find<QTableWidget>(dialog, "axleTable");
        table->item(1, 2)->setText(QStringLiteral("101,6"));
        table->selectRow(1);
        const QImage shot = table->viewport()->grab().toImage();
        // Samples a point just inside the corner of a cell in row 1, away from the grid line and
        // the text. The cell's rectangle is in viewport coordinates, which is why the viewport is
        // grabbed and not the table.
        auto colourIn = [&](int column) {
            const QRect cell = table->visualItemRect(table->item(1, column));
            return shot.pixelColor(cell.topLeft() + QPoint(3, 3) * shot.devicePixelRatio());
        };
        QCOMPARE(colourIn(2), QColor(0xe8, 0x8e, 0x84));
        // The neighbouring cell shows that the row really is drawn as selected. Without that, the
        // red of the bad cell would prove nothing about the highlight.
        QCOMPARE(colourIn(3), table->palette().color(QPalette::Active, QPalette::Highlight));
    }

    // 打开 asks before typed rows are discarded; 取消 keeps them.
    void openingAnotherTableAsksFirst() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        // Rows that were never saved count as unsaved work. After 取消 no open dialog is scripted,
        // because the command has to end with this answer.
        dialogs.expectSaveChanges(UnsavedChanges::cancel);
        find<QPushButton>(dialog, "openAxleTable")->click();
        QCOMPARE(dialog->rows(), survey());
        QCOMPARE(dialogs.shown().back().title, std::string("打开轴载换算表"));

        const std::string file = path("survey.csv");
        // Saving first leads through the save dialog and only then to the open dialog. That one is
        // cancelled, so the rows stay and now match their file.
        dialogs.expectSaveChanges(UnsavedChanges::save);
        dialogs.expectSave(file);
        dialogs.expectOpen(std::nullopt);
        find<QPushButton>(dialog, "openAxleTable")->click();
        QCOMPARE(readFile(file), formatAxleLoadTable(survey()));
        // Saved: the next 打开 asks nothing.
        dialogs.expectOpen(std::nullopt);
        find<QPushButton>(dialog, "openAxleTable")->click();
    }

    void axleTableOpensAndSavesAsCsv() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        const std::string file = path("survey.csv");
        dialog->setRows(survey());
        dialogs.expectSave(file);
        find<QPushButton>(dialog, "saveAxleTable")->click();
        QCOMPARE(readFile(file), formatAxleLoadTable(survey()));

        // Empties the table, so the rows found later must have come from the file. An empty table
        // holds nothing to lose, and no question is scripted before the open dialog.
        dialog->setRows({});
        dialogs.expectOpen(file);
        find<QPushButton>(dialog, "openAxleTable")->click();
        QCOMPARE(dialog->rows(), survey());
        QCOMPARE(dialogs.shown()[1].startPath, file);

        // A first line that is not the header of an axle-load table makes the file unacceptable.
        // The message is shown and the rows opened before are still there.
        std::ofstream(path("bad.csv"), std::ios::binary) << "甲,乙\r\n";
        dialogs.expectOpen(path("bad.csv"));
        dialogs.expectMessage();
        dialog->openTable();
        QCOMPARE(dialogs.shown().back().title, std::string("打开轴载换算表"));
        QCOMPARE(dialog->rows(), survey());
    }

    // Each refused at once with a message; the table stays as it was.
    void axleTableOpensOnlyASmallRegularFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO would freeze the window") << "pipe.csv"
                                                        << "命名管道（FIFO）";
        QTest::newRow("a device never ends") << "/dev/zero"
                                             << "它是设备";
        QTest::newRow("beyond the size cap") << "huge.csv"
                                             << "16 MiB";
    }
    void axleTableOpensOnlyASmallRegularFile() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QCOMPARE(mkfifo(path("pipe.csv").c_str(), 0600), 0);
        // The file begins with the right header, so its size is the one thing to object to. It is
        // then stretched to 1 GiB, far beyond the 16 MiB cap, without that much data being
        // written.
        std::ofstream(path("huge.csv")) << axleLoadTableHeader;
        std::filesystem::resize_file(path("huge.csv"), std::uintmax_t{1} << 30);
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        dialogs.expectSaveChanges(UnsavedChanges::discard);
        // A name that starts with a slash is a path of the system and used as it stands; the
        // others lie in the scratch folder.
        dialogs.expectOpen(file.startsWith('/') ? file.toStdString() : path(file.toUtf8().constData()));
        dialogs.expectMessage();
        find<QPushButton>(dialog, "openAxleTable")->click();
        QVERIFY2(dialogs.shown().back().text.find(reason.toStdString()) != std::string::npos,
                 dialogs.shown().back().text.c_str());
        QCOMPARE(dialog->rows(), survey());
    }

    // The opened survey is an input of the run: an export must not replace
    // it, though the dialog's own save does.
    void exportsNeverReplaceTheOpenedSurvey() {
        const std::string file = path("survey.csv");
        writeAxleLoadTable(file, survey());
        const std::string saved = readFile(file);
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialogs.expectOpen(file);
        // Opening is what makes the file an input of the run. Merely having it in the same folder
        // would not.
        find<QPushButton>(dialog, "openAxleTable")->click();
        ResultsView* view = openResults();
        dialogs.expectSave(file);
        // The user agrees to replace the file, and the export is refused all the same, with a
        // message that names it as the axle-load table read in this run.
        dialogs.expectReplace(true);
        dialogs.expectMessage();
        QTest::mouseClick(find<QPushButton>(view, "exportTable"), Qt::LeftButton);
        QVERIFY2(dialogs.shown().back().text.find("本次读入的轴载表") != std::string::npos,
                 dialogs.shown().back().text.c_str());
        QCOMPARE(readFile(file), saved);
        // The same path and the same answer, but now from the dialog that owns the survey, so the
        // save goes through. The rows are unchanged, and the file ends up with the same bytes.
        dialogs.expectSave(file);
        dialogs.expectReplace(true);
        find<QPushButton>(dialog, "saveAxleTable")->click();
        QCOMPARE(readFile(file), saved);
    }

    // A cell's NUL and ESC are shown as escapes, and the message goes on past them.
    void cellMessagesShowControlCharacters() {
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        std::vector<AxleGroupText> rows = survey();
        // The length is given because a C string would end at the NUL. The two zeros are added
        // separately, since after \x1b they would be read as further digits of the escape. The
        // cell holds five bytes: 1, NUL, ESC, 0, 0.
        rows[0].load = std::string("1\0\x1b", 3) + "00";
        dialog->setRows(rows);
        const QString tip = find<QTableWidget>(dialog, "axleTable")->item(0, 2)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("“1\\0\\x1b00”不是一个有效的数值")), qPrintable(tip));
    }

    // A survey within the caps that an address-space limit cannot hold, in a
    // child process of this test program that runs only
    // outOfMemoryInTheChild: the command says so and the window keeps its inputs.
    void aCommandOutOfMemoryKeepsTheInputs() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer reserves more address space than any limit allows");
#endif
        const std::string file = path("long.csv");
        {
            std::ofstream out(file);
            out << axleLoadTableHeader << '\n';
            // A line is about 149 bytes long, so 100,000 of them make roughly 15 MB. That stays
            // below the 16 MiB cap, and the file is not refused for its size before the memory
            // runs out.
            for (int i = 0; i < 100000; ++i) out << std::string(120, 'V') << i << ",单轴-双轮组,100,1\n";
        }
        const pid_t child = fork();
        if (child == 0) {
            // Set after the fork, so only the child sees the variable and the parent's own pass
            // over outOfMemoryInTheChild still skips.
            setenv(memoryChildVariable, file.c_str(), 1);
            // Starts this same program afresh and runs the one named test. A fresh process is
            // needed because the limit set there cannot be taken back in a test that has others to
            // follow.
            execl("/proc/self/exe", "ui_workbench_tests", "outOfMemoryInTheChild", nullptr);
            // Reached only if the program could not be started. _exit() skips the cleanup, which
            // would otherwise run in the copy and could remove the scratch folder the parent still
            // uses.
            _exit(99);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A process ended by a signal, such as the abort after an exception nobody caught, did not
        // exit in this sense. The exit code then counts the failed tests of the child, so 0 means
        // that none failed.
        QVERIFY2(WIFEXITED(status), "the window must not abort");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void outOfMemoryInTheChild() {
        const char* file = std::getenv(memoryChildVariable);
        if (!file) QSKIP("runs only as the child of aCommandOutOfMemoryKeepsTheInputs");
        form->showAxleLoads();
        AxleLoadDialog* dialog = form->axleLoadDialog();
        dialog->setRows(survey());
        // A thickness that differs from the starting value, so that inputs which were kept can be
        // told from inputs that were reset.
        form->setText(DesignField::slabThickness, "0.31");
        dialogs.expectSaveChanges(UnsavedChanges::discard);
        dialogs.expectOpen(file);
        dialogs.expectMessage();
        std::ifstream status("/proc/self/status");
        long long kib = 0;
        for (std::string line; std::getline(status, line);) {
            // The line gives the size in KiB after the label. Seven characters are skipped for the
            // label, and stoll() passes over the blanks and stops at the unit.
            if (line.starts_with("VmSize:")) kib = std::stoll(line.substr(7));
        }
        // Leaves 16 MiB beyond what the process has already mapped. With a size of 300,000 KiB
        // this is (300,000 + 16,384) × 1024 = 323,977,216 bytes. Measuring first keeps the margin
        // the same however much Qt itself has mapped.
        const rlim_t limit = static_cast<rlim_t>(kib + 16 * 1024) * 1024;
        const rlimit rl{limit, limit};
        // The dialogs are scripted and the form is filled before this line, so that the command
        // under test is what runs into the limit and not the preparation.
        QCOMPARE(setrlimit(RLIMIT_AS, &rl), 0);
        find<QPushButton>(dialog, "openAxleTable")->click();
        QVERIFY(!dialogs.shown().empty());
        QVERIFY2(dialogs.shown().back().text.starts_with("内存不足"), dialogs.shown().back().text.c_str());
        // The failed command must leave both windows as they were: the typed thickness and the
        // earlier survey, with no part of the long file taken over.
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.31"));
        QCOMPARE(dialog->rows(), survey());
    }
};

// Writes the main() that builds the application and runs the slots above. The moc output is
// included after it because a class with Q_OBJECT defined in a source file has its generated code
// compiled along with that file.
QTEST_MAIN(WorkbenchTest)
#include "WorkbenchTest.moc"
