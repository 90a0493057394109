#include "ui/RunKorvane.h"
#include "ui/StartupArguments.h"

#include <KorvaneVersion.h>

#include <QApplication>
#include <QIcon>

#include <iostream>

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
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Korvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("korvane")));
    return korvane::runKorvane(arguments.dataFile);
}
