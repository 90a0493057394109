#pragma once

#include "support/TestFiles.h"

#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

namespace korvane::support {

// The window tests run without a display unless the caller chose a platform:
// run by hand on a server, they do not abort for want of an X display. Each
// test class calls it from initMain(), which QTEST_MAIN runs before the
// application exists.
inline void chooseOffscreenPlatformUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The window's settings (UserSettings, in the XDG configuration folder) and
// Qt's own in `folder`.
inline void keepUserSettingsIn(const QString& folder) {
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

// The recent-file list and any other user setting go to a scratch folder of
// the test run, never into the settings of whoever runs the tests.
inline void keepUserSettingsInScratch() {
    static QTemporaryDir scratch;
    keepUserSettingsIn(scratch.path());
}

// From each window test program's initMain().
inline void startWindowTestProcess() {
    chooseOffscreenPlatformUnlessSet();
    keepUserSettingsInScratch();
}

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A modal box that bypasses the dialog interface would block the run: it is
// closed and its title kept, so that the test fails instead of hanging.
class StrayModalWatch {
public:
    StrayModalWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                titles << modal->windowTitle();
                modal->close();
            }
        });
        timer_.start(200);
    }

    // A test that opens a real modal box on purpose answers it from a zero
    // timer. On a busy machine the watch's own tick can fall due first and
    // close that box, so the watch stands aside while such a test runs.
    class Pause {
    public:
        explicit Pause(QTimer& timer) : timer_(timer) { timer_.stop(); }
        ~Pause() { timer_.start(); }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        QTimer& timer_;
    };
    [[nodiscard]] std::unique_ptr<Pause> pause() { return std::make_unique<Pause>(timer_); }

    QStringList titles;

private:
    QTimer timer_;
};

}  // namespace korvane::support
