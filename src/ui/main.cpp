#include "ui/Form1.h"
#include "ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    korvane::QtDialogs dialogs;
    korvane::Form1 form(dialogs);
    dialogs.setParent(&form);
    form.show();
    return app.exec();
}
