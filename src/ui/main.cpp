#include "ui/RunKorvane.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[]) {
    // A file-size limit then fails the save with its message instead of
    // killing the window with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    return korvane::runKorvane();
}
