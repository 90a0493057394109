#include "ui/RunKorvane.h"

#include "ui/Form1.h"
#include "ui/QtDialogs.h"

#include <QApplication>

namespace korvane {

int runKorvane(const std::optional<std::string>& dataFile) {
    QtDialogs dialogs;
    Form1 form(dialogs);
    dialogs.setParent(&form);
    form.show();
    // After show(), so that an open error's message box sits over the window.
    if (dataFile) form.openFile(*dataFile);
    return QApplication::exec();
}

}  // namespace korvane
