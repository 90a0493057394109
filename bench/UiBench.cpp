// The window's figures that a user feels: building and showing the window, a
// calculate click up to its completion message, and a keystroke up to the
// results view redrawn with it.
#include "ui/Form1.h"
#include "ui/ResultsView.h"

#include <QApplication>
#include <QLineEdit>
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

// One key typed while the results view is open, up to the view painted again
// where it changed:
// the check and the 25-row design always, and when the key changes the
// design (range 1: the initial axle loads) its table and a chart drawn anew
// from its SVG. The slab thickness (range 0) leaves the design as it was.
void BM_KeystrokeToLiveView(benchmark::State& state) {
    CountingDialogs dialogs;
    Form1 form(dialogs, "/dev/null");
    form.show();
    form.showResultsView();
    QCoreApplication::processEvents();
    ResultsView* view = form.resultsView();
    auto* box =
        form.findChild<QLineEdit*>(state.range(0) ? QStringLiteral("Txtlumian(1)") : QStringLiteral("Txtjiegou(0)"));
    box->setFocus();
    box->end(false);
    bool typed = false;
    std::string chart;
    for (auto _ : state) {
        // A digit typed, then taken back: "0.22" and "0.225", or 2100 and 21005.
        QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
        // Layout and paint of what changed, as the event loop does after a key.
        QCoreApplication::processEvents();
        if (state.range(0) && view->design().rows.front().check()->sigmaPr == 0) throw std::runtime_error("no design");
    }
    if (view->design().rows.size() != 25) throw std::runtime_error("the design is not the 25-row default");
}
BENCHMARK(BM_KeystrokeToLiveView)->ArgName("designChanges")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
