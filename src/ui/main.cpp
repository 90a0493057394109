#include "fileio/FileReplacement.h"
#include "text/Utf8Text.h"
#include "ui/RunKorvane.h"
#include "ui/StartupArguments.h"

#include <KorvaneVersion.h>

#include <QApplication>
#include <QIcon>

#include <exception>
#include <iostream>
#include <new>

#include <csignal>

int main(int argc, char* argv[]) {
    // Read before Qt starts, so that --version and a usage error need no display.
    const korvane::StartupArguments arguments = korvane::parseStartupArguments({argv + 1, argv + argc});
    switch (arguments.action) {
    case korvane::StartupArguments::Action::usageError: std::cerr << korvane::startupUsage << '\n'; return 2;
    case korvane::StartupArguments::Action::help: std::cout << korvane::startupUsage << '\n'; return 0;
    case korvane::StartupArguments::Action::version:
        std::cout << "korvane " << korvane::korvaneVersion << '\n';
        return 0;
    case korvane::StartupArguments::Action::run: break;
    }
    // A file-size limit then fails the save with its message instead of
    // killing the window with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    korvane::removeTemporaryFilesOnInterrupt();
    try {
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        // Lets the desktop match the window with its menu entry and icon.
        QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Korvane"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("korvane")));
        return korvane::runKorvane(arguments.dataFile);
    } catch (const std::bad_alloc&) {
        // Each command guards itself; this is the start and the end of the run.
        std::cerr << "korvane：内存不足，程序无法继续\n";
    } catch (const std::exception& error) {
        std::cerr << "korvane：意外的错误，程序无法继续：" << korvane::visibleText(error.what()) << '\n';
    }
    return 2;
}
