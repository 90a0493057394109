#pragma once

#include "support/TestFiles.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <string>
#include <string_view>

namespace korvane::support {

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

    QStringList titles;

private:
    QTimer timer_;
};

}  // namespace korvane::support
