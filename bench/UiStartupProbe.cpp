// The program's start as main.cpp runs it, ending as soon as the window has
// been shown: timing a run of this probe bounds "process start to window
// shown" from above.
#include "ui/Form1.h"
#include "ui/QtDialogs.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    korvane::QtDialogs dialogs;
    korvane::Form1 form(dialogs);
    dialogs.setParent(&form);
    form.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
