// The window's two figures that a user feels: building and showing the
// window, and a calculate click up to its completion message.
#include "ui/Form1.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>

namespace {

using namespace korvane;

// Every dialog is answered at once; the benchmark counts messages shown.
class CountingDialogs : public Dialogs {
public:
    void showMessage(const std::string&, const std::string&) override { ++messages; }
    std::optional<std::string> savePath(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> openPath(const FileDialogRequest&) override { return std::nullopt; }
    bool openExternally(const std::string&) override { return false; }
    int messages = 0;
};

void BM_WindowStartup(benchmark::State& state) {
    CountingDialogs dialogs;
    for (auto _ : state) {
        Form1 form(dialogs, "/dev/null");
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
}
BENCHMARK(BM_WindowStartup)->Unit(benchmark::kMillisecond);

void BM_CalculateClick(benchmark::State& state) {
    QTemporaryDir dir;
    CountingDialogs dialogs;
    Form1 form(dialogs, dir.filePath(QStringLiteral("计算书.Doc")).toStdString());
    form.show();
    QCoreApplication::processEvents();
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        const int before = dialogs.messages;
        QTest::mouseClick(calculate, Qt::LeftButton);
        if (dialogs.messages != before + 1) throw std::runtime_error("no completion message");
    }
}
BENCHMARK(BM_CalculateClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
