// The reports of a day's work: 打开计算书 for either kind, the cover that
// goes with its design, 打印… through the print dialog, and the folders the
// file dialogs remember.
#include "FormUnderTest.h"

#include "input/DesignFields.h"
#include "ui/FileFolders.h"
#include "ui/PdfPageCount.h"
#include "ui/QtDialogs.h"
#include "ui/UserSettings.h"
#include "workbench/FullReportRequest.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace korvane;
using korvane::support::qs;
using korvane::support::readFile;

class ReportsAndPrintingTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private:
    const CoverBlock cover{"某公路改建工程", "K12+300～K15+000", "张工", "李工", "王工", ""};

    void writeFullReport(const std::string& to, const CoverBlock& answer) {
        dialogs.expectCover(answer);
        dialogs.expectSave(to);
        dialogs.expectMessage();
        form->command(FormCommand::fullReport)->trigger();
    }

private slots:
    void initTestCase() { startTestCase(); }
    void init() {
        startForm();
        support::keepUserSettingsIn(dir->path());
    }
    void cleanup() { finishForm(); }

    // 打开计算书 opens the last report this window wrote, whichever kind;
    // the complete report's message offers 打开 as 计算完毕 does.
    void openReportOpensTheLastOfEitherKind() {
        dialogs.expectMessage();
        form->calculate();
        const std::string full = path("完整.pdf");
        dialogs.expectCover(cover);
        dialogs.expectSave(full);
        dialogs.expectMessageAndOpen();
        dialogs.expectExternal(true);
        form->command(FormCommand::fullReport)->trigger();
        QVERIFY(dialogs.shown()[dialogs.shown().size() - 2].offeredOpen);
        QCOMPARE(dialogs.shown().back().text, full);

        dialogs.expectExternal(false);
        dialogs.expectMessage();
        form->command(FormCommand::openReport)->trigger();
        QCOMPARE(dialogs.shown().back().text,
                 "未能打开计算书" + full + "\r没有能打开 .pdf 文件的应用程序，请用 PDF 阅读器打开它");

        dialogs.expectMessage();
        form->calculate();
        dialogs.expectExternal(true);
        form->command(FormCommand::openReport)->trigger();
        QCOMPARE(dialogs.shown().back().text, reportFile());
    }

    // The cover goes with the design: kept while it is open, blank for
    // another; the date is the day's unless typed.
    void coverBelongsToTheDesign() {
        const std::string today = coverWithDefaultDate({}, localToday()).date;
        writeFullReport(path("一.pdf"), coverWithDefaultDate(cover, localToday()));
        QCOMPARE(dialogs.coverShown().back().date, today);
        QCOMPARE(form->cover().date, std::string());  // left as offered: the day of the next report
        QCOMPARE(form->cover().project, cover.project);

        CoverBlock dated = cover;
        dated.date = "2026-12-22";
        writeFullReport(path("二.pdf"), dated);
        QVERIFY(dialogs.coverShown().back() == coverWithDefaultDate(cover, localToday()));
        writeFullReport(path("三.pdf"), dated);
        QVERIFY(dialogs.coverShown().back() == dated);

        // Another design: its own cover, none of the last one's.
        dialogs.expectSave(path("d.hd1"));
        form->saveAs();
        form->openFile(path("d.hd1"));
        writeFullReport(path("四.pdf"), cover);
        QVERIFY(dialogs.coverShown().back() == coverWithDefaultDate({}, localToday()));
        QVERIFY(!std::filesystem::exists(dir->filePath("Korvane/Korvane.conf").toStdString()));
    }

    // 打印… sends the complete report's PDF, as 完整计算书 writes it, with the
    // printer, copies and pages of the print dialog; a refusal says why.
    void printSendsThePdfAsItIs() {
        dialogs.expectCover(cover);
        PrintChoice choice{"办公室打印机", "", 2, std::pair(2, 3)};
        dialogs.expectPrint(choice);
        dialogs.expectPrintJob();
        form->command(FormCommand::print)->trigger();
        QCOMPARE(dialogs.sentJobs().size(), std::size_t{1});
        const auto& job = dialogs.sentJobs().front();
        QVERIFY(job.pdf.starts_with("%PDF-"));
        QCOMPARE(job.title, std::string("计算书.pdf"));
        QCOMPARE(job.choice.printer, choice.printer);
        QCOMPARE(job.choice.copies, 2);
        QVERIFY(job.choice.pages == choice.pages);
        QCOMPARE(dialogs.printPageCounts().front(), pdfPageCount(job.pdf));
        QVERIFY(dialogs.printPageCounts().front() > 3);

        // The same report as 完整计算书 writes (but for its file name in the footer).
        writeFullReport(path("计算书.pdf"), cover);
        QCOMPARE(pdfPageCount(readFile(path("计算书.pdf"))), pdfPageCount(job.pdf));

        dialogs.expectCover(cover);
        dialogs.expectPrint(std::nullopt);
        form->command(FormCommand::print)->trigger();
        QCOMPARE(dialogs.sentJobs().size(), std::size_t{1});

        dialogs.expectCover(cover);
        dialogs.expectPrint(PrintChoice{"办公室打印机", "", 1, std::nullopt});
        dialogs.expectPrintJob("lp: 打印机不存在");
        dialogs.expectMessage();
        form->command(FormCommand::print)->trigger();
        QCOMPARE(dialogs.shown().back().text, std::string("未能打印完整计算书\rlp: 打印机不存在"));
    }

    // The real printing: lp gets the printer, copies, pages and the file, as
    // separate arguments; printing to a file writes the PDF's bytes.
    void printingSystemGetsTheJob() {
        const std::string lp = path("lp"), arguments = path("arguments");
        std::ofstream(lp) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >'" << arguments << "'\n";
        std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", dir->path().toLocal8Bit() + ":" + oldPath);
        QtDialogs real(form.get());
        const std::string pdf = "%PDF-1.5 bytes";
        const auto sent =
            real.sendToPrinter({pdf, path("r.pdf"), "路段 计算书.pdf", {"hp;rm -rf", "", 3, std::pair(1, 2)}});
        qputenv("PATH", oldPath);
        QCOMPARE(sent, std::nullopt);
        QCOMPARE(readFile(arguments),
                 "-d\nhp;rm -rf\n-n\n3\n-t\n路段 计算书.pdf\n-P\n1-2\n--\n" + path("r.pdf") + "\n");

        QCOMPARE(real.sendToPrinter({pdf, path("r.pdf"), "t", {"", path("到文件.pdf"), 1, std::nullopt}}),
                 std::nullopt);
        QCOMPARE(readFile(path("到文件.pdf")), pdf);
    }

    // The print dialog offers the report's pages.
    void printDialogOffersThePages() {
        const auto watchAside = modalWatch->pause();
        int from = 0, to = 0;
        QTimer::singleShot(0, this, [&] {
            if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                from = dialog->minPage();
                to = dialog->maxPage();
                dialog->reject();
            }
        });
        QtDialogs real(form.get());
        QCOMPARE(real.choosePrint(7), std::nullopt);
        QCOMPARE(from, 1);
        QCOMPARE(to, 7);
    }

    // Each kind of file dialog opens in the folder last used for that kind,
    // in a later run too; a folder gone is forgotten.
    void fileDialogsRememberTheirFolders() {
        const std::string designs = path("设计"), reports = path("计算书");
        std::filesystem::create_directories(designs);
        std::filesystem::create_directories(reports);
        dialogs.expectSave(designs + "/a.hd1");
        form->saveAs();
        writeFullReport(reports + "/a.pdf", cover);

        form = std::make_unique<Form1>(dialogs, reportFile());
        dialogs.expectOpen(std::nullopt);
        form->open();
        QCOMPARE(dialogs.shown().back().startPath, designs + "/");
        dialogs.expectCover(cover);
        dialogs.expectSave(std::nullopt);
        form->command(FormCommand::fullReport)->trigger();
        QCOMPARE(dialogs.shown().back().startPath, reports + "/计算书.pdf");
        QCOMPARE(lastFolder(FileKind::survey), std::string());

        std::filesystem::remove_all(reports);
        QCOMPARE(lastFolder(FileKind::fullReport), std::string());
    }

    // Earlier versions kept the cover in Korvane.conf beside korvane.conf: it
    // goes, and korvane.conf stays.
    void oneSettingsFile() {
        const std::filesystem::path folder =
            std::filesystem::path(UserSettings::filePath().toStdString()).parent_path();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Korvane.conf") << "[fullReportCover]\nproject=旧\n";
        UserSettings().setValue("recentFiles", QStringList{"x.hd1"});
        UserSettings::removeObsoleteFile();
        QVERIFY(!std::filesystem::exists(folder / "Korvane.conf"));
        QCOMPARE(UserSettings().value("recentFiles").toStringList(), QStringList{"x.hd1"});
        QCOMPARE(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }

    void pageCountsOfPdfs_data() {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<int>("pages");
        QTest::newRow("cairo's tree") << QByteArray("1 0 obj\n<< /Type /Pages\n   /Kids [ 2 0 R ]\n   /Count 7\n>>")
                                      << 7;
        QTest::newRow("a subtree first")
            << QByteArray("<< /Type /Pages /Parent 1 0 R /Count 2 >>\n<< /Type /Pages /Count 12 >>") << 12;
        QTest::newRow("none") << QByteArray("%PDF-1.5") << 1;
    }
    void pageCountsOfPdfs() {
        QFETCH(QByteArray, pdf);
        QFETCH(int, pages);
        QCOMPARE(pdfPageCount(pdf.toStdString()), pages);
    }
};

QTEST_MAIN(ReportsAndPrintingTest)
#include "ReportsAndPrintingTest.moc"
