#pragma once

#include "ScriptedDialogs.h"
#include "WindowTestSupport.h"

#include "ui/Form1.h"
#include "ui/UserSettings.h"
#include "ui/WindowFonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace korvane::support {

// The window as each test of a window test class gets it: scripted dialogs, a
// scratch folder for its files and its report, and a watch for modal boxes
// that bypass the dialogs. The class calls these from its QtTest slots.
class FormUnderTest {
protected:
    ScriptedDialogs dialogs;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    std::unique_ptr<StrayModalWatch> modalWatch;

    std::string path(const char* name) const { return dir->filePath(QString::fromUtf8(name)).toStdString(); }

    // The child of `parent` by name; a missing one ends the run.
    template <class T>
    static T* find(QObject* parent, const QString& name) {
        T* object = parent->findChild<T*>(name);
        if (!object) qFatal("no %s", qPrintable(name));
        return object;
    }

    // Shown and active, as a window the engineer works in.
    static void showActive(QWidget* window) {
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    std::string reportFile() const { return path("计算书.Doc"); }

    // From initTestCase(): the program's fonts, and a watch that lives as long
    // as the test class.
    void startTestCase() {
        chooseWindowFonts();
        modalWatch = std::make_unique<StrayModalWatch>();
    }

    // From init(): a fresh window over an empty scratch folder.
    void startForm() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs.clear();
        modalWatch->titles.clear();
        QFile::remove(UserSettings::filePath());
        form = std::make_unique<Form1>(dialogs, reportFile());
    }

    // From cleanup(): every dialog shown was scripted, every script was used.
    void finishForm() {
        form.reset();
        for (const auto& shown : dialogs.unexpected()) {
            QFAIL(qPrintable("unexpected dialog: " + qs(shown.title) + " " + qs(shown.text)));
        }
        QCOMPARE(dialogs.pending(), std::size_t{0});
        QVERIFY2(modalWatch->titles.isEmpty(), qPrintable(modalWatch->titles.join(", ")));
    }
};

}  // namespace korvane::support
