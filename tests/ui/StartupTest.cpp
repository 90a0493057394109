// The window's command line: `korvane FILE.hd1` opens the file as the open
// command would; anything else gets the usage line.
#include "ScriptedDialogs.h"
#include "WindowTestSupport.h"

#include "datafile/DesignDataFile.h"
#include "ui/Form1.h"
#include "ui/StartupArguments.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace korvane;

// Tests the command line in two halves. Parsing is checked alone, without a form; the effect of a
// file argument is checked by calling openFile() directly on a form with scripted dialogs, using
// files in a temporary directory.
class StartupTest : public QObject {
    Q_OBJECT

public:
    // QTEST_MAIN calls a static initMain() before it creates the application object, so this setup
    // is in place first.
    static void initMain() { support::startWindowTestProcess(); }

    using Action = StartupArguments::Action;

private slots:
    void parsesTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        // The action crosses the table as an int; the type in QFETCH has to match the column's
        // type.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("dataFile");

        QTest::newRow("no argument starts empty") << QStringList{} << int(Action::run) << QString();
        QTest::newRow("one file is opened") << QStringList{"路面.hd1"} << int(Action::run) << "路面.hd1";
        // After "--" a leading dash no longer makes an option, so "-x.hd1" is the file and not a
        // usage error.
        QTest::newRow("a file named like an option after --")
            << QStringList{"--", "-x.hd1"} << int(Action::run) << "-x.hd1";
        QTest::newRow("version") << QStringList{"--version"} << int(Action::version) << QString();
        QTest::newRow("help") << QStringList{"--help"} << int(Action::help) << QString();
        QTest::newRow("a second file") << QStringList{"a.hd1", "b.hd1"} << int(Action::usageError) << QString();
        QTest::newRow("an unknown option") << QStringList{"--open", "a.hd1"} << int(Action::usageError) << QString();
        QTest::newRow("Qt's own options are not taken")
            << QStringList{"-platform", "offscreen"} << int(Action::usageError) << QString();
    }

    void parsesTheCommandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, dataFile);
        std::vector<std::string> args;
        // The list holds what follows the program name, so an empty one is a start without
        // arguments.
        for (const QString& a : arguments) args.push_back(a.toStdString());
        const StartupArguments parsed = parseStartupArguments(args);
        QCOMPARE(int(parsed.action), action);
        // value_or("") makes a missing file comparable: rows without a file expect a null QString,
        // which equals an empty one.
        QCOMPARE(QString::fromStdString(parsed.dataFile.value_or("")), dataFile);
    }

    void aFileArgumentArrivesInTheControls() {
        QTemporaryDir dir;
        const std::string file = dir.filePath("设计.hd1").toStdString();
        DesignInput design = startupDesignInput();
        design.slabThickness = "0.26";
        design.highwayGrade = "高速公路";
        design.steelFibre = 1;
        writeDesignDataFile(file, design);

        // Declared before the form that is given it, so it is destroyed after the form.
        ScriptedDialogs dialogs;
        Form1 form(dialogs, dir.filePath("计算书.Doc").toStdString());
        form.openFile(file);
        // The whole design is compared, so the fields left at their start-up values must survive
        // the file as well as the three changed ones.
        QCOMPARE(readDesignInput(form), design);
        QVERIFY(dialogs.shown().empty());

        // The open dialog then starts on the file, as after an open by the dialog.
        dialogs.expectOpen(std::nullopt);
        // The scripted answer is a cancel; only the start path the dialog was given matters here.
        form.open();
        QCOMPARE(dialogs.shown().back().startPath, file);
    }

    void aBadFileArgumentShowsTheOpenErrorAndStartsFromTheStartUpValues() {
        QTemporaryDir dir;
        const std::string file = dir.filePath("坏.hd1").toStdString();
        std::ofstream(file, std::ios::binary) << "not a design file\r\n";

        ScriptedDialogs dialogs;
        Form1 form(dialogs, dir.filePath("计算书.Doc").toStdString());
        // Queued before openFile(), because the message appears during that call and would
        // otherwise count as unexpected.
        dialogs.expectMessage();
        form.openFile(file);
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QCOMPARE(dialogs.shown().front().text, std::string(openErrorText));
        QCOMPARE(dialogs.shown().front().title, std::string(openErrorTitle));
        // The failed open must leave nothing of the bad file in the controls.
        QCOMPARE(readDesignInput(form), startupDesignInput());
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
