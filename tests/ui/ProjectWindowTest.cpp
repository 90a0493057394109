// The window's project: the panel of sections and alternatives, what loads
// into the form and comes back from it, the project file through the file
// commands, and the comparison table, which must read as the checker prints it.
#include "FormUnderTest.h"

#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "jtg2011/InputFields.h"
#include "project/Alternative2011.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFile.h"
#include "support/Jtg2011Examples.h"
#include "ui/AxleLoadDialog.h"
#include "ui/Form1.h"
#include "ui/Jtg2011Window.h"
#include "ui/ProjectController.h"
#include "ui/ProjectPanel.h"
#include "ui/RecentFiles.h"
#include "ui/ResultsView.h"
#include "workbench/FormCommand.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <string>

using namespace korvane;
using korvane::support::qs;
using korvane::support::readFile;

namespace {

// Two sections, the second with two alternatives of which the second is
// chosen; readings, a range and a survey that gave the first section's Ns.
Project roadProject() {
    Project project;
    project.cover.project = "G205 改建";
    ProjectSection first;
    first.name = "路段1";
    first.station = "K0+000–K3+500";
    ProjectAlternative a;
    a.name = "方案1";
    a.input = startupDesignInput();
    a.input.initialAxleLoads = "2400";
    a.range = DesignRangeTexts{"0.20", "0.28", "0.01"};
    a.bxReadings = {{"0.22", "0.71"}, {"0.26", "0.80"}};
    a.surveyRows = {{"", "单轴-双轮组", "100", "2400"}};
    a.nsFromSurvey = false;
    first.alternatives.push_back(a);
    ProjectSection second;
    second.name = "路段2";
    second.station = "K3+500–K8+200";
    ProjectAlternative b;
    b.name = "方案1";
    b.input = startupDesignInput();
    b.input.slabThickness = "0.20";
    ProjectAlternative c = b;
    c.name = "方案2";
    c.input.slabThickness = "0.26";
    second.alternatives = {b, c};
    second.chosen = 1;
    project.sections = {first, second};
    return project;
}

}  // namespace

class ProjectWindowTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    QLineEdit* box(const char* name) const { return form->findChild<QLineEdit*>(QString::fromUtf8(name)); }
    QString slab() const { return box("Txtjiegou(0)")->text(); }
    ProjectPanel* panel() const { return form->project().panel(); }
    void click(const char* name) {
        QTest::mouseClick(panel()->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton);
    }
    std::string saved(const char* name) {
        const std::string file = path(name);
        writeProjectFile(file, roadProject());
        return file;
    }

private slots:
    void initTestCase() { startTestCase(); }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    void aDataFileLeavesTheWindowAsWithoutProjects() {
        const std::string file = path("单个.hd1");
        writeDesignDataFile(file, startupDesignInput());
        form->openFile(file);
        QVERIFY(!panel() || !panel()->isVisible());
        QCOMPARE(form->windowTitle(), QStringLiteral("单个.hd1 - Korvane   JTG D40-2002"));
        QVERIFY(!form->project().active());
        // 保存 writes the data file, as before projects.
        box("Txtjiegou(0)")->setText(QStringLiteral("0.23"));
        QVERIFY(form->save());
        QCOMPARE(parseDesignDataFile(readFile(file)).slabThickness, std::string("0.23"));
    }

    void openingAProjectLoadsTheChosenAlternativeOfItsFirstSection() {
        form->openFile(saved("道路.kvproj"));
        QVERIFY(panel() && panel()->isVisible());
        QCOMPARE(box("Txtlumian(1)")->text(), QStringLiteral("2400"));
        QVERIFY(form->resultsView());
        QCOMPARE(form->resultsView()->range().from, std::string("0.20"));
        QCOMPARE(form->resultsView()->bxReadingRows().size(), std::size_t{3});  // and the row to type into
        QVERIFY(form->axleLoadDialog());
        QCOMPARE(form->axleLoadDialog()->rows().size(), std::size_t{1});
        QCOMPARE(form->windowTitle(), QStringLiteral("G205 改建 – 路段1（K0+000–K3+500） - Korvane   JTG D40-2002"));
        QVERIFY(!form->hasUnsavedChanges());
        // The tree: two sections, their alternatives, the chosen one checked.
        QTreeWidget* tree = panel()->tree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 2);
        QCOMPARE(tree->topLevelItem(1)->child(1)->checkState(0), Qt::Checked);
        // The recent files list it, and open it again as a project.
        QCOMPARE(RecentFiles().list().front(), path("道路.kvproj"));
        form->openRecentFile(path("道路.kvproj"));
        QVERIFY(form->project().active());
    }

    void aProjectWithoutSectionsOpensWithOne() {
        const std::string file = path("空.kvproj");
        writeProjectFile(file, Project{});
        form->openFile(file);
        QCOMPARE(panel()->tree()->topLevelItemCount(), 1);
        QCOMPARE(readDesignInput(*form), startupDesignInput());
        QVERIFY(form->hasUnsavedChanges());
    }

    // 保存到项目… of the 2011 window: a single design becomes a project with the
    // 2011 design beside it; saving again after an edit updates that alternative.
    void a2011DesignIsSavedIntoTheProjectAndOpensAgain() {
        const std::string file = path("单个.hd1");
        writeDesignDataFile(file, startupDesignInput());
        form->openFile(file);
        form->findChild<QAction*>(QStringLiteral("jtg2011Command"))->trigger();
        auto* window = &form->project().window2011();
        QVERIFY(window && window->isVisible());
        window->setInput(support::exampleB1());
        window->setRange({"0.22", "0.30", "0.01"});
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("saveToProject")), Qt::LeftButton);
        QVERIFY(form->project().active());
        QVERIFY(panel() && panel()->isVisible());
        Project project = form->project().project();
        QCOMPARE(project.sections[0].alternatives.size(), std::size_t{2});
        const ProjectAlternative& saved = project.sections[0].alternatives[1];
        QCOMPARE(saved.edition, DesignEdition::jtg2011);
        QCOMPARE(alternativeInput2011(saved), support::exampleB1());
        QCOMPARE(saved.inputs2011.size(), jtg2011::inputFields().size());
        QCOMPARE(saved.range->from, std::string("0.22"));
        QCOMPARE(readDesignInput(*form), startupDesignInput());
        // The comparison shows its row as the core computes it.
        const QTableWidget* table = panel()->comparisonTable();
        const ComparisonRow row = compareProject(project).rows[1];
        const int verdict = static_cast<int>(ComparisonColumn::verdict);
        QCOMPARE(table->item(1, verdict)->text(), qs(row.cells[static_cast<std::size_t>(ComparisonColumn::verdict)]));

        window->setInput([] {
            jtg2011::DesignInput thicker = support::exampleB1();
            thicker.slabThickness = "0.25";
            return thicker;
        }());
        window->saveToProject();
        project = form->project().project();
        QCOMPARE(project.sections[0].alternatives.size(), std::size_t{2});
        QCOMPARE(alternativeInput2011(project.sections[0].alternatives[1]).slabThickness, std::string("0.25"));
        QVERIFY(form->hasUnsavedChanges());

        // Chosen in the panel, it opens in the 2011 window as it was saved.
        window->setInput(support::exampleB2());
        panel()->tree()->setCurrentItem(panel()->tree()->topLevelItem(0)->child(1));
        QCOMPARE(window->input().slabThickness, std::string("0.25"));
        QCOMPARE(window->range().to, std::string("0.30"));
        QVERIFY(form->project().saveTo(path("带2011.kvproj")));
        QCOMPARE(readProjectFile(path("带2011.kvproj")), form->project().project());
    }

    // What the form cannot hold is never loaded into it, half or whole.
    void anAlternativeTheFormCannotHoldStaysOutOfIt() {
        Project project = roadProject();
        project.sections[1].alternatives[0].edition = DesignEdition::jtg2011;
        project.sections[1].alternatives[0].inputs2011 = {{"slabThickness", "0.24"}};
        project.sections[1].alternatives[1].input.highwayGrade = "五级公路";
        writeProjectFile(path("2011.kvproj"), project);
        project = readProjectFile(path("2011.kvproj"));  // as the file keeps it
        form->openFile(path("2011.kvproj"));
        // The 2011 alternative opens in the 2011 window; the form keeps its own.
        const std::size_t messages = dialogs.shown().size();
        panel()->tree()->setCurrentItem(panel()->tree()->topLevelItem(1)->child(0));
        QCOMPARE(dialogs.shown().size(), messages);
        auto* window = &form->project().window2011();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->input().slabThickness, std::string("0.24"));
        QCOMPARE(box("Txtlumian(1)")->text(), QStringLiteral("2400"));
        dialogs.expectMessage();
        panel()->tree()->setCurrentItem(panel()->tree()->topLevelItem(1)->child(1));
        QVERIFY(dialogs.shown().back().text.find("“五级公路”") != std::string::npos);
        QCOMPARE(form->project().current(), (ProjectPlace{0, 0}));
        QVERIFY(!form->hasUnsavedChanges());
        // The project is kept whole: the 2011 alternative saves as it was read.
        QVERIFY(form->save());
        QCOMPARE(readProjectFile(path("2011.kvproj")), project);
    }

    // Removing the alternative in the form loads the nearest one the form can
    // hold, never a 2011 one; the last 2002 alternative is not removed.
    void aRemovalLeavesTheFormWithA2002Alternative() {
        Project project = roadProject();
        project.sections[1].alternatives[0].edition = DesignEdition::jtg2011;
        project.sections[1].alternatives[0].inputs2011 = {{"slabThickness", "0.24"}};
        writeProjectFile(path("混合.kvproj"), project);
        form->openFile(path("混合.kvproj"));
        QTreeWidget* tree = panel()->tree();
        tree->setCurrentItem(tree->topLevelItem(1)->child(1));
        QCOMPARE(slab(), QStringLiteral("0.26"));
        form->project().removeSelected();
        QCOMPARE(form->project().current(), (ProjectPlace{0, 0}));
        QCOMPARE(box("Txtlumian(1)")->text(), QStringLiteral("2400"));
        QCOMPARE(form->project().project().sections[1].alternatives.size(), std::size_t{1});
        dialogs.expectMessage();
        tree->setCurrentItem(tree->topLevelItem(0));
        form->project().removeSelected();
        QVERIFY(dialogs.shown().back().text.find("未删除") != std::string::npos);
        QCOMPARE(form->project().project().sections.size(), std::size_t{2});
    }

    void editsGoBackIntoTheirAlternative() {
        form->openFile(saved("道路.kvproj"));
        QTreeWidget* tree = panel()->tree();
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        QCOMPARE(slab(), QStringLiteral("0.20"));
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("G205 改建 – 路段2（K3+500–K8+200） · 方案1 - Korvane   JTG D40-2002"));
        box("Txtjiegou(0)")->setText(QStringLiteral("0.21"));
        QVERIFY(form->hasUnsavedChanges());
        // The comparison follows the keystroke in its row alone.
        const QTableWidget* table = panel()->comparisonTable();
        const int slabColumn = static_cast<int>(ComparisonColumn::slabThickness);
        QCOMPARE(table->item(1, slabColumn)->text(), QStringLiteral("0.21"));
        QCOMPARE(table->item(2, slabColumn)->text(), QStringLiteral("0.26"));
        QVERIFY(form->windowTitle().contains(QStringLiteral(" *")));
        tree->setCurrentItem(tree->topLevelItem(1)->child(1));
        QCOMPARE(slab(), QStringLiteral("0.26"));
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        QCOMPARE(slab(), QStringLiteral("0.21"));
        QCOMPARE(table->item(1, slabColumn)->text(), QStringLiteral("0.21"));
        // A section's readings and range are its own.
        QCOMPARE(form->resultsView()->range().from, defaultDesignRange().from);
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        QCOMPARE(form->resultsView()->range().from, std::string("0.20"));
    }

    void theCommandsChangeTheProjectAndSaveAsProjectFile() {
        // From the start-up design: 新建方案 makes it a project of one
        // section with two alternatives, which 保存 saves as a project.
        form->project().showPanel();
        click("newAlternative");
        QVERIFY(form->project().active());
        QCOMPARE(panel()->tree()->topLevelItem(0)->childCount(), 2);
        click("newSection");
        QCOMPARE(panel()->tree()->topLevelItemCount(), 2);
        click("copyProjectItem");
        QCOMPARE(panel()->tree()->topLevelItemCount(), 2);
        QCOMPARE(panel()->tree()->topLevelItem(1)->childCount(), 2);
        QCOMPARE(panel()->tree()->topLevelItem(1)->child(1)->text(0), QStringLiteral("方案一 副本"));
        click("removeProjectItem");
        QCOMPARE(panel()->tree()->topLevelItem(1)->childCount(), 1);
        // Renaming is typing into the item.
        panel()->tree()->topLevelItem(1)->setText(0, QStringLiteral("K5 段"));
        QCOMPARE(panel()->tree()->topLevelItem(1)->text(0), QStringLiteral("K5 段"));
        // The extension rule covers project files: the project filter comes first.
        dialogs.expectSave(path("新项目"));
        QVERIFY(form->save());
        QCOMPARE(dialogs.shown().back().filter, std::string("项目文件(*.kvproj)|*.kvproj"));
        const Project reopened = readProjectFile(path("新项目.kvproj"));
        QCOMPARE(reopened.sections.size(), std::size_t{2});
        QCOMPARE(reopened.sections[1].name, std::string("K5 段"));
        QCOMPARE(reopened.sections[0].alternatives.size(), std::size_t{2});
        QVERIFY(!form->hasUnsavedChanges());
        QCOMPARE(form->currentFile(), path("新项目.kvproj"));
    }

    // 另存为 of a single design stays the data file's; a project file named
    // in it turns the design into a project, as 项目 → 另存为项目… does.
    void aSingleDesignBecomesAProjectWhenSavedAsOne() {
        dialogs.expectSave(path("单个.kvproj"));
        QVERIFY(form->saveAs());
        QCOMPARE(dialogs.shown().back().filter, std::string("路面厚度计算(*.hd1)|*.hd1"));
        QVERIFY(form->project().active());
        QCOMPARE(readProjectFile(path("单个.kvproj")).sections.size(), std::size_t{1});
        dialogs.expectSave(path("另一个"));
        form->findChild<QAction*>(QStringLiteral("saveProjectAsCommand"))->trigger();
        QCOMPARE(form->currentFile(), path("另一个.kvproj"));
        QCOMPARE(form->windowTitle(), QStringLiteral("另一个 – 路段一 - Korvane   JTG D40-2002"));
    }

    void aDataFileImportedAsASectionExportsByteForByte() {
        // Texts as typed: a unit and a blank the calculation reads past.
        DesignInput typed = startupDesignInput();
        typed.slabThickness = "0.24 m";
        typed.initialAxleLoads = " 2100";
        const std::string file = path("导入.hd1");
        writeDesignDataFile(file, typed);
        form->openFile(saved("道路.kvproj"));
        dialogs.expectOpen(file);
        form->findChild<QAction*>(QStringLiteral("importSectionCommand"))->trigger();
        QCOMPARE(panel()->tree()->topLevelItemCount(), 3);
        QCOMPARE(panel()->tree()->topLevelItem(2)->text(0), QStringLiteral("导入"));
        QCOMPARE(slab(), QStringLiteral("0.24 m"));
        dialogs.expectSave(path("导出.hd1"));
        form->findChild<QAction*>(QStringLiteral("exportAlternativeCommand"))->trigger();
        QCOMPARE(readFile(path("导出.hd1")), readFile(file));
    }

    void theUnsavedPromptCoversTheProject() {
        form->openFile(saved("道路.kvproj"));
        panel()->tree()->topLevelItem(0)->setText(1, QStringLiteral("K0+100–K3+500"));
        QVERIFY(form->hasUnsavedChanges());
        dialogs.expectSaveChanges(UnsavedChanges::cancel);
        QVERIFY(!form->close());
        QVERIFY(dialogs.shown().back().text.find("道路.kvproj") != std::string::npos);
    }

    void theProjectsCompleteReportTakesTheProjectsCover() {
        form->openFile(saved("道路.kvproj"));
        CoverBlock cover;
        cover.project = "G205 改建";
        cover.designer = "张工";
        dialogs.expectCover(cover);
        dialogs.expectSave(path("道路计算书.rtf"));
        dialogs.expectMessage();
        click("projectFullReport");
        QCOMPARE(dialogs.coverShown().back().project, std::string("G205 改建"));
        QCOMPARE(dialogs.shown()[1].startPath, path("道路 计算书.pdf"));
        QVERIFY(readFile(path("道路计算书.rtf")).starts_with("{\\rtf1"));
        // The cover is the project's: kept with it, and so a change to save.
        QVERIFY(form->hasUnsavedChanges());
        QCOMPARE(form->project().project().cover.designer, std::string("张工"));
    }

    // The comparison table of the window, cell by cell, as the checker's
    // --csv prints it.
    void theComparisonAgreesWithTheChecker() {
        const std::string file = saved("道路.kvproj");
        form->openFile(file);
        QProcess checker;
        checker.start(QStringLiteral(KORVANE_CHECK), {QStringLiteral("--project"), qs(file), QStringLiteral("--csv")});
        QVERIFY(checker.waitForFinished(60000));
        QString csv = QString::fromUtf8(checker.readAllStandardOutput());
        if (csv.startsWith(QChar(0xFEFF))) csv.remove(0, 1);
        QStringList lines = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (lines.size() == 1) lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QTableWidget* table = panel()->comparisonTable();
        QCOMPARE(lines.size(), table->rowCount() + 1);
        QStringList header;
        for (int c = 0; c < table->columnCount(); ++c) header << table->horizontalHeaderItem(c)->text();
        QCOMPARE(lines.front(), header.join(QLatin1Char(',')));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
            QCOMPARE(lines[r + 1], cells.join(QLatin1Char(',')));
        }
    }
};

QTEST_MAIN(ProjectWindowTest)
#include "ProjectWindowTest.moc"
