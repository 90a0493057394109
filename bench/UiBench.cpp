// The window's figures that a user feels: building and showing the window, a
// calculate click up to its completion message, and a keystroke up to the
// results view redrawn with it, or the 2011 window's check and design.
#include "calc/ThicknessDesign.h"
#include "input/DesignFields.h"
#include "project/ProjectFile.h"
#include "support/Jtg2011Examples.h"
#include "ui/DesignChart.h"
#include "ui/Form1.h"
#include "ui/Jtg2011Window.h"
#include "ui/ProjectController.h"
#include "ui/ResultsView.h"

#include <QApplication>
#include <QImage>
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
    UnsavedChanges askSaveChanges(const std::string&, const std::string&) override { return UnsavedChanges::cancel; }
    bool confirmReplace(const std::string&, const std::string&) override { return false; }
    bool offerToOpen(const std::string&, const std::string&) override {
        ++messages;
        return false;
    }
    bool openExternally(const std::string&) override { return false; }
    std::optional<VehicleChoice> chooseVehicle(const VehicleLibrary&) override { return std::nullopt; }
    std::optional<RearAxleSpacing> chooseRearAxleSpacing(const VehicleModel&) override { return std::nullopt; }
    std::optional<CoverBlock> editCover(const CoverBlock&) override { return std::nullopt; }
    std::optional<PrintChoice> choosePrint(int) override { return std::nullopt; }
    std::optional<std::string> sendToPrinter(const PrintJob&) override { return std::nullopt; }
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
// where it changed: the check and the 25-row design always, and when the key
// changes the design its table and its chart.
// - slabThickness: the slab thickness, which leaves the design as it was
//   and moves the chart's trial-thickness mark;
// - backAndForth: the initial axle loads between 2100 and 21005, two designs
//   whose texts have all been drawn before;
// - newTraffic: axle loads never typed before, each key one more digit on a
//   new number (set up untimed), so that the chart draws texts of figures
//   it has not drawn before.
enum class Keystroke { slabThickness, backAndForth, newTraffic };

void BM_KeystrokeToLiveView(benchmark::State& state) {
    const auto keystroke = static_cast<Keystroke>(state.range(0));
    CountingDialogs dialogs;
    Form1 form(dialogs, "/dev/null");
    form.show();
    form.showResultsView();
    QCoreApplication::processEvents();
    ResultsView* view = form.resultsView();
    auto* box = form.findChild<QLineEdit*>(keystroke == Keystroke::slabThickness ? QStringLiteral("Txtjiegou(0)")
                                                                                 : QStringLiteral("Txtlumian(1)"));
    box->setFocus();
    box->end(false);
    bool typed = false;
    int traffic = 0;
    for (auto _ : state) {
        if (keystroke == Keystroke::newTraffic) {
            state.PauseTiming();
            // 4000 numbers from 1000 to 4999 before one comes again.
            traffic = (traffic + 37) % 4000;
            box->setText(QString::number(1000 + traffic));
            QCoreApplication::processEvents();
            state.ResumeTiming();
            QTest::keyClick(box, Qt::Key_5);
        } else {
            // A digit typed, then taken back: "0.22" and "0.225", or 2100 and 21005.
            QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
            typed = !typed;
        }
        // Layout and paint of what changed, as the event loop does after a key.
        QCoreApplication::processEvents();
        if (keystroke != Keystroke::slabThickness && view->design().rows.front().check()->sigmaPr == 0)
            throw std::runtime_error("no design");
    }
    if (view->design().rows.size() != 25) throw std::runtime_error("the design is not the 25-row default");
}
BENCHMARK(BM_KeystrokeToLiveView)
    ->ArgName("keystroke")
    ->Arg(static_cast<int>(Keystroke::slabThickness))
    ->Arg(static_cast<int>(Keystroke::backAndForth))
    ->Arg(static_cast<int>(Keystroke::newTraffic))
    ->Unit(benchmark::kMillisecond);

// A chart drawn by a new chart widget at the size the results view gives it:
// the results view opened, or the range of thicknesses changed.
void BM_ChartFirstDraw(benchmark::State& state) {
    const ThicknessDesign design = designSlabThickness(startupDesignInput());
    for (auto _ : state) {
        DesignChart chart;
        chart.resize(600, 340);
        chart.setDesign(design, "0.22");
        QImage page(chart.size(), QImage::Format_ARGB32_Premultiplied);
        chart.render(&page);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ChartFirstDraw)->Unit(benchmark::kMillisecond);

// The chart's share of a keystroke: the model of a new design laid out and
// painted over the last one, in the widget as it stands.
void BM_ChartRepaint(benchmark::State& state) {
    DesignInput other = startupDesignInput();
    other.initialAxleLoads = "21005";
    const ThicknessDesign designs[] = {designSlabThickness(startupDesignInput()), designSlabThickness(other)};
    DesignChart chart;
    chart.resize(600, 340);
    QImage page(chart.size(), QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        chart.setDesign(designs[next++ % 2], "0.22");
        chart.render(&page);
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(BM_ChartRepaint)->Unit(benchmark::kMicrosecond);

// Choosing another section in the project panel, up to the form and the
// open results view painted with it: 21 inputs, a range and readings of its
// own, the check and the design, of a 200-section project whose sections
// differ in traffic, slab and range.
void BM_SwitchSection(benchmark::State& state) {
    QTemporaryDir dir;
    Project project;
    for (int s = 0; s < 200; ++s) {
        ProjectSection section;
        section.name = "路段" + std::to_string(s + 1);
        section.station = "K" + std::to_string(s) + "+000";
        ProjectAlternative alternative;
        alternative.name = "方案1";
        alternative.input = startupDesignInput();
        alternative.input.initialAxleLoads = std::to_string(1500 + 10 * s);
        alternative.input.slabThickness = s % 2 ? "0.24" : "0.22";
        alternative.range = DesignRangeTexts{s % 2 ? "0.20" : "0.18", "0.30", "0.005"};
        alternative.bxReadings = {{"0.22", "0.71"}, {"0.26", "0.80"}};
        section.alternatives.push_back(std::move(alternative));
        project.sections.push_back(std::move(section));
    }
    const std::string file = dir.filePath(QStringLiteral("项目.kvproj")).toStdString();
    writeProjectFile(file, project);
    CountingDialogs dialogs;
    Form1 form(dialogs, "/dev/null");
    form.show();
    form.openFile(file);
    form.showResultsView();
    QCoreApplication::processEvents();
    std::size_t next = 1;
    for (auto _ : state) {
        form.project().choose({next, 0});
        QCoreApplication::processEvents();
        next = next == 1 ? 0 : 1;
    }
    if (dialogs.messages != 0) throw std::runtime_error("a message while switching");
    if (form.resultsView()->design().rows.empty()) throw std::runtime_error("no design");
}
BENCHMARK(BM_SwitchSection)->Unit(benchmark::kMillisecond);

// A keystroke in the 2011 window's slab thickness up to its check, its
// 25-row design and its chart redrawn: "0.23" and "0.235" in turn.
void BM_Jtg2011Keystroke(benchmark::State& state) {
    CountingDialogs dialogs;
    Jtg2011Window window(dialogs);
    window.setInput(support::exampleB2());
    window.show();
    QCoreApplication::processEvents();
    auto* box = qobject_cast<QLineEdit*>(window.editor("slabThickness"));
    box->setFocus();
    box->end(false);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(box, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
        QCoreApplication::processEvents();
    }
    if (window.designView().rows.size() != 25 || !window.designView().design.rows.front().result())
        throw std::runtime_error("the design is not the 25-row default of a check that computes");
}
BENCHMARK(BM_Jtg2011Keystroke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
