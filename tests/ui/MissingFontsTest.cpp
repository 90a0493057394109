// The window on a machine without the complete report's fonts, run under a
// fontconfig of its own (no font, or Latin fonts only): 完整计算书… refuses
// the PDF with what to install, writes no file and keeps the inputs, where
// pango would crash the window; the Word form needs no fonts of ours.
#include "FormUnderTest.h"

#include "input/DesignFields.h"
#include "report/DocumentWriter.h"

#include <QAction>
#include <QFileInfo>

using namespace korvane;
using korvane::support::readFile;

class MissingFontsTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    static void initMain() { support::startWindowTestProcess(); }

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"), "run by CTest, under a fontconfig without the fonts");
        startTestCase();
    }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    void theReportIsRefusedAndTheInputsKept() {
        form->setText(DesignField::initialAxleLoads, "3100");
        CoverBlock cover;
        cover.project = "某公路";
        const std::string pdf = path("路段 计算书.pdf"), word = path("路段 计算书.doc");
        dialogs.expectCover(cover);
        dialogs.expectSave(pdf);
        dialogs.expectMessage();
        form->findChild<QAction*>("fullReportCommand")->trigger();
        QCOMPARE(dialogs.shown().back().title, std::string(documentWriterErrorTitle));
        const std::string& message = dialogs.shown().back().text;
        QVERIFY2(message.find("请安装 fonts-noto-cjk") != std::string::npos, message.c_str());
        QVERIFY(!QFileInfo::exists(QString::fromStdString(pdf)));
        QCOMPARE(form->text(DesignField::initialAxleLoads), std::string("3100"));

        dialogs.expectCover(cover);
        dialogs.expectSave(word);
        dialogs.expectMessage();
        form->findChild<QAction*>("fullReportCommand")->trigger();
        QCOMPARE(dialogs.shown().back().text, "完整计算书已写到" + word);
        QVERIFY(readFile(word).starts_with("{\\rtf1"));
    }
};

QTEST_MAIN(MissingFontsTest)
#include "MissingFontsTest.moc"
