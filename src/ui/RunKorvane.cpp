#include "ui/RunKorvane.h"

#include "ui/Form1.h"
#include "ui/QtDialogs.h"

#include <QApplication>

namespace korvane {

int runKorvane() {
    QtDialogs dialogs;
    Form1 form(dialogs);
    dialogs.setParent(&form);
    form.show();
    return QApplication::exec();
}

}  // namespace korvane
