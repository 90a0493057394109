#include "ui/RunKorvane.h"

#include "ui/ChineseTranslations.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "ui/UserSettings.h"
#include "ui/WindowFonts.h"

#include <QApplication>

namespace korvane {

int runKorvane(const std::optional<std::string>& dataFile) {
    // Without the translations Qt's few own texts stay English; the program
    // itself still speaks Chinese, so this is no reason not to start.
    installChineseTranslations(*qApp);
    chooseWindowFonts();
    UserSettings::removeObsoleteFile();
    QtDialogs dialogs;
    Form1 form(dialogs);
    dialogs.setParent(&form);
    form.show();
    // After show(), so that an open error's message box sits over the window.
    if (dataFile) form.openFile(*dataFile);
    return QApplication::exec();
}

}  // namespace korvane
