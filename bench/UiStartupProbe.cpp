// The program's start as main.cpp runs it, ending as soon as the window is
// exposed on the screen: timing a run of this probe bounds "process start to
// window shown" from above.
#include "ui/RunKorvane.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTimer exposed;
    QObject::connect(&exposed, &QTimer::timeout, &app, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() && window->windowHandle()->isExposed()) QCoreApplication::quit();
        }
    });
    exposed.start(1);
    return korvane::runKorvane();
}
