// The survey by vehicle in the axle-load dialog: picking a model from the
// library, opening a survey by vehicle, and the engineer's own models.
#include "FormUnderTest.h"

#include "calc/AxleLoadConversion.h"
#include "datafile/AxleLoadTable.h"
#include "desktop/InstalledData.h"
#include "ui/AxleLoadDialog.h"
#include "ui/ChineseTranslations.h"
#include "ui/QtDialogs.h"
#include "ui/VehiclePicker.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

using namespace korvane;
using korvane::support::qs;
using korvane::support::readFile;

// Drives the vehicle survey through the real axle-load dialog, mostly with the scripted dialogs of
// the form fixture standing in for a user. A test queues its expected answers first, then clicks,
// and then compares the dialog's rows and Ns or the texts recorded in shown(). Two tests go
// without the script: one builds the picker directly, the other opens the program's own modal
// dialogs and answers them from timers.
class VehicleSurveyTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it constructs the application, so settings that must precede
    // QApplication belong here.
    static void initMain() { support::startWindowTestProcess(); }

private:
    // Ends the process with the missing name, so callers can use the result without a null check.
    template <class T>
    T* find(QObject* parent, const char* name) const {
        T* object = parent->findChild<T*>(QString::fromUtf8(name));
        if (!object) qFatal("no %s", name);
        return object;
    }

    AxleLoadDialog* openDialog() {
        form->showAxleLoads();
        return form->axleLoadDialog();
    }
    // The click runs the dialog's handler before it returns, so answers have to be queued in the
    // script beforehand; a dialog not expected is cancelled and recorded as unexpected.
    void click(AxleLoadDialog* dialog, const char* name) { find<QPushButton>(dialog, name)->click(); }

    // Filtering hides items and leaves them in the list, so hidden ones are skipped here and an
    // item's index does not shift as the filter changes.
    static QStringList shownNames(QTreeWidget* list) {
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (!list->topLevelItem(i)->isHidden()) names << list->topLevelItem(i)->text(0);
        }
        return names;
    }

    // Has to agree with XDG_DATA_HOME as set in init(): the library lies in korvane/ below that
    // directory.
    std::string userLibrary() const { return path("data/korvane/vehicles.csv"); }

private slots:
    void initTestCase() {
        QVERIFY2(installChineseTranslations(*qApp), "qt6-translations-l10n is missing");
        startTestCase();
    }

    // Every test has a user library of its own, empty until a test saves to it.
    void init() {
        startForm();
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(path("data")));
    }
    void cleanup() { finishForm(); }

    void pickerFiltersAsTypedAndMarksConfirmedModels() {
        const VehicleLibrary library = readVehicleLibrary(vehicleLibraryPaths().shipped, false);
        VehiclePicker picker(library);
        picker.show();
        auto* list = find<QTreeWidget>(&picker, "vehicleList");
        auto* add = find<QPushButton>(&picker, "addVehicle");
        QCOMPARE(shownNames(list).size(), qsizetype(library.models().size()));
        QVERIFY(!add->isEnabled());

        // The lower-case "jn1" finds JN150 and JN163, so the match ignores case and may start
        // inside the name. The first match becomes the current item without a click.
        QTest::keyClicks(find<QLineEdit>(&picker, "vehicleFilter"), QStringLiteral("jn1"));
        QCOMPARE(shownNames(list), (QStringList{"黄河JN150", "黄河JN163"}));
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("黄河JN150"));
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("✔ 多源印证"));
        // Index 13 counts the whole list, hidden items included; only two are shown at this point.
        QCOMPARE(list->topLevelItem(13)->text(1), QStringLiteral("单一来源"));
        QVERIFY2(!add->isEnabled(), "no count yet");

        // Return in the filter must leave the picker open with the model still chosen, as the
        // count is typed next.
        QTest::keyClick(find<QLineEdit>(&picker, "vehicleFilter"), Qt::Key_Return);
        QTest::keyClicks(find<QLineEdit>(&picker, "vehicleCount"), QStringLiteral("260"));
        QVERIFY(add->isEnabled());
        QCOMPARE(picker.choice().model, std::string("黄河JN150"));
        QCOMPARE(picker.choice().dailyCount, std::string("260"));

        // Typing appends, so the filter is now "jn1x" and matches nothing. The count 260 is still
        // filled in, yet without a model there is nothing to add.
        QTest::keyClicks(find<QLineEdit>(&picker, "vehicleFilter"), QStringLiteral("x"));
        QVERIFY(shownNames(list).isEmpty());
        QVERIFY(!add->isEnabled());
    }

    // The program's own dialogs, answered as a user answers them.
    void theProgramsDialogsAskAndAnswer() {
        // Held to the end of the test, because real modal dialogs are opened on purpose below.
        const auto watchAside = modalWatch->pause();
        const VehicleLibrary library = readVehicleLibrary(vehicleLibraryPaths().shipped, false);
        QtDialogs real(form.get());
        // chooseVehicle() blocks in the dialog's own event loop, so the answer is queued first;
        // the zero timer fires once that loop runs, when the picker is the active modal widget.
        QTimer::singleShot(0, this, [] {
            QWidget* picker = QApplication::activeModalWidget();
            QTest::keyClicks(picker->findChild<QLineEdit*>("vehicleFilter"), QStringLiteral("sp92"));
            QTest::keyClicks(picker->findChild<QLineEdit*>("vehicleCount"), QStringLiteral("40"));
            picker->findChild<QPushButton*>("addVehicle")->click();
        });
        const std::optional<VehicleChoice> choice = real.chooseVehicle(library);
        QVERIFY(choice);
        QCOMPARE(choice->model, std::string("东风SP9250"));
        QCOMPARE(choice->dailyCount, std::string("40"));

        const VehicleModel& unspaced = *library.find("太脱拉111");
        const struct {
            QString button;
            std::optional<RearAxleSpacing> answer;
        } answers[] = {{"小于 3 m", RearAxleSpacing::close}, {"3 m 及以上", RearAxleSpacing::apart}, {"取消", {}}};
        for (const auto& a : answers) {
            QString question;
            // The text is copied out while the box is open, for the check after it has closed. The
            // captured locals outlive the call, which waits for the click; if no button had the
            // text, nothing would be clicked and the box would stay open.
            QTimer::singleShot(0, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                question = box->text();
                for (QAbstractButton* b : box->buttons()) {
                    if (b->text() == a.button) b->click();
                }
            });
            QCOMPARE(real.chooseRearAxleSpacing(unspaced), a.answer);
            QVERIFY2(question.contains("3 m 及以上：单轴-单轮 38.70 + 单轴-双轮组 74.00 + 单轴-双轮组 74.00"),
                     qPrintable(question));
        }
    }

    void addedModelsGiveTheNsOfTheSurveyWrittenAxleByAxle() {
        AxleLoadDialog* dialog = openDialog();
        dialogs.expectVehicle(VehicleChoice{"东风SP9250", "40"});
        click(dialog, "addVehicleRows");
        dialogs.expectVehicle(VehicleChoice{"日野KF300D", "4"});
        // Only this model needs the spacing answer. Close axles make one 双轴-双轮组 row of 158, while
        // 东风SP9250 is expanded without a question.
        dialogs.expectSpacing(RearAxleSpacing::close);
        click(dialog, "addVehicleRows");
        dialogs.expectVehicle(std::nullopt);
        click(dialog, "addVehicleRows");

        // One row per axle group, each with the model's daily count: four rows of 40, then two of
        // 4. The cancelled third pick adds none.
        const std::vector<AxleGroupText> byAxle{
            {"东风SP9250", "单轴-单轮", "50.7", "40"},    {"东风SP9250", "单轴-双轮组", "113.3", "40"},
            {"东风SP9250", "单轴-双轮组", "113.3", "40"}, {"东风SP9250", "单轴-双轮组", "113.3", "40"},
            {"日野KF300D", "单轴-单轮", "40.75", "4"},    {"日野KF300D", "双轴-双轮组", "158", "4"}};
        QCOMPARE(dialog->rows(), byAxle);
        QCOMPARE(dialog->Ns(), convertAxleLoadTable(byAxle).Ns);
        // Shown in order: the list for the first pick, the list for the second, then the spacing
        // question, hence index 2.
        QCOMPARE(dialogs.shown()[2].text, std::string("日野KF300D"));
        QVERIFY(dialogs.shown()[0].text.find("东风SP9250\n") != std::string::npos);

        // The added rows are rows like any other.
        find<QTableWidget>(dialog, "axleTable")->item(5, 3)->setText(QStringLiteral("6"));
        // Row 5, column 3 is the count of the 158 group; raising it from 4 to 6 must raise Ns
        // above that of the original rows.
        QVERIFY(dialog->Ns() > convertAxleLoadTable(byAxle).Ns);
    }

    void opensASurveyByVehicleAskingForUnstatedSpacing() {
        AxleLoadDialog* dialog = openDialog();
        const std::string survey = path("by-vehicle.csv");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the dialog reads it.
        std::ofstream(survey, std::ios::binary) << "车型,日作用次数\r\n太脱拉111,5\r\n解放CA10B,3\r\n";
        dialogs.expectOpen(survey);
        dialogs.expectSpacing(RearAxleSpacing::apart);
        click(dialog, "openAxleTable");
        QCOMPARE(dialog->rows(), (std::vector<AxleGroupText>{{"太脱拉111", "单轴-单轮", "38.70", "5"},
                                                             {"太脱拉111", "单轴-双轮组", "74.00", "5"},
                                                             {"太脱拉111", "单轴-双轮组", "74.00", "5"},
                                                             {"解放CA10B", "单轴-单轮", "19.40", "3"},
                                                             {"解放CA10B", "单轴-双轮组", "60.85", "3"}}));

        const std::vector<AxleGroupText> before = dialog->rows();
        // The last model ends in the letter O where the library has a zero. Its line is the third,
        // counting the header, and the valid line before it must not be loaded either: the rows
        // stay as they were.
        std::ofstream(survey, std::ios::binary) << "车型,日作用次数\r\n解放CA10B,3\r\n东风EQ14O,2\r\n";
        dialogs.expectOpen(survey);
        dialogs.expectMessage();
        click(dialog, "openAxleTable");
        QCOMPARE(dialogs.shown().back().text,
                 std::string("第3行：车型“东风EQ14O”不在车型库中，最接近的有东风EQ140、东风EQ340、东风LZ141；"
                             "或按轴组填写轴型和轴载"));
        QCOMPARE(dialog->rows(), before);
    }

    void aTypedModelIsSavedToTheUserLibraryAndReplacesTheShippedOne() {
        AxleLoadDialog* dialog = openDialog();
        dialog->setRows({{"解放CA10B", "单轴-单轮", "20", "5"},
                         {"黄河JN150", "单轴-双轮组", "101.6", "1"},
                         {"解放CA10B", "单轴-双轮组", "65", "5"}});
        // The current row names the model to save. Rows 0 and 2 share its name and are joined in
        // table order; the 黄河JN150 row between them is left out, and so are the daily counts.
        find<QTableWidget>(dialog, "axleTable")->setCurrentCell(2, 0);
        dialogs.expectMessage();
        click(dialog, "saveVehicleModel");
        QCOMPARE(dialogs.shown().back().text,
                 "车型“解放CA10B”（单轴-单轮 20 + 单轴-双轮组 65）已存入自己的车型库：" + userLibrary());
        QCOMPARE(readFile(userLibrary()),
                 std::string("\xEF\xBB\xBF车型,轴组,来源,状态\r\n解放CA10B,单轴-单轮 20 + 单轴-双轮组 65,,自定义\r\n"));

        dialog->setRows({});
        dialogs.expectVehicle(VehicleChoice{"解放CA10B", "7"});
        click(dialog, "addVehicleRows");
        // The loads are the saved 20 and 65, not the shipped 19.40 and 60.85, with the newly
        // picked count 7.
        QCOMPARE(dialog->rows(), (std::vector<AxleGroupText>{{"解放CA10B", "单轴-单轮", "20", "7"},
                                                             {"解放CA10B", "单轴-双轮组", "65", "7"}}));
        const std::string offered = dialogs.shown().back().text;
        // The first and last positions agree when the name is listed once, so the shipped model is
        // not offered beside the user's own.
        QCOMPARE(offered.find("解放CA10B\n"), offered.rfind("解放CA10B\n"));

        // A row that is no group is not saved.
        dialog->setRows({{"自卸车", "单轴-单轮", "二十", "1"}});
        find<QTableWidget>(dialog, "axleTable")->setCurrentCell(0, 0);
        dialogs.expectMessage();
        click(dialog, "saveVehicleModel");
        QVERIFY(dialogs.shown().back().text.starts_with("车型“自卸车”的轴组有误，未存：第1行："));
        // The file exists from the first save, so this shows that the refused model was not
        // appended to it.
        QVERIFY(readFile(userLibrary()).find("自卸车") == std::string::npos);
    }
};

QTEST_MAIN(VehicleSurveyTest)
#include "VehicleSurveyTest.moc"
