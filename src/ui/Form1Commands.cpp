// The commands of the main window. Each runs to its end inside its button's
// click or its menu item; dialogs and message boxes are modal, the results
// view and the axle-load dialog are not.
#include "report/ReportContent.h"
#include "report/WriteReport.h"
#include "ui/Form1.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "datafile/DesignDataFile.h"
#include "report/ReportDocument.h"
#include "report/ReportFolder.h"
#include "report/RtfDocumentWriter.h"
#include "ui/AboutBox.h"
#include "ui/AxleLoadDialog.h"
#include "ui/ResultsView.h"

#include <QAction>

#include <optional>

namespace korvane {
namespace {

constexpr std::string_view saveFilter = "路面厚度计算(*.hd1)|*.hd1";
constexpr std::string_view saveTitle = "储存厚度计算文件为...";
constexpr std::string_view openFilter = "厚度计算数据文件(*.hd1)|*.hd1";
constexpr std::string_view openTitle = "打开厚度计算数据文件...";
constexpr std::string_view openReportTitle = "打开计算书";

}  // namespace

void Form1::calculate() {
    const DesignInput input = readDesignInput(*this);
    std::optional<DesignResult> result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        dialogs_.showMessage(calculationErrorMessage(error, input), std::string(calculationErrorTitle));
        return;
    }
    const ReportDocument report = buildReport(input, *result);
    RtfDocumentWriter writer;
    try {
        const std::string path =
            reportFile_.empty() ? defaultReportPath(lastDataFile_, userDocumentsFolder()) : reportFile_;
        writeReport(report, writer, dialogs_, path);
        lastReport_ = path;
        command(FormCommand::openReport)->setEnabled(true);
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
    }
}

// Either file dialog starts on the path last chosen in either of them.
std::optional<std::string> Form1::choosePath(FileDialog dialog, std::string_view title, std::string_view filter) {
    std::optional<std::string> path = (dialogs_.*dialog)({std::string(title), std::string(filter), lastChosenPath_});
    if (path) lastChosenPath_ = *path;
    return path;
}

void Form1::save() {
    const std::optional<std::string> path = choosePath(&Dialogs::savePath, saveTitle, saveFilter);
    if (!path) return;
    try {
        writeDesignDataFile(*path, readDesignInput(*this));
        lastDataFile_ = *path;
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(saveErrorText), std::string(saveErrorTitle));
    }
}

void Form1::open() {
    const std::optional<std::string> path = choosePath(&Dialogs::openPath, openTitle, openFilter);
    if (path) openFile(*path);
}

void Form1::openFile(const std::string& path) {
    lastChosenPath_ = path;
    // The views follow the whole file once, not each of its 21 values.
    holdingChanges_ = true;
    changedWhileHeld_ = false;
    bool failed = false;
    try {
        readDesignDataFile(path, *this);
        lastDataFile_ = path;
    } catch (const DataFileError&) {
        failed = true;
    } catch (...) {
        // Out of memory, say: the views follow the inputs again before the
        // command's guard reports it.
        holdingChanges_ = false;
        throw;
    }
    holdingChanges_ = false;
    if (changedWhileHeld_) inputsChanged();
    if (failed) dialogs_.showMessage(std::string(openErrorText), std::string(openErrorTitle));
}

void Form1::openReport() {
    if (!dialogs_.openExternally(lastReport_)) {
        dialogs_.showMessage("未能打开计算书" + lastReport_ + "\r桌面没有能打开它的默认应用程序",
                             std::string(openReportTitle));
    }
}

void Form1::showAbout() { dialogs_.showMessage(aboutText(), std::string(aboutTitle)); }

void Form1::showResultsView() {
    if (!resultsView_) {
        resultsView_ = new ResultsView(*this, dialogs_, this);
        // Beside the main window, where it does not cover an input.
        resultsView_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    resultsView_->show();
    resultsView_->raise();
    resultsView_->activateWindow();
    resultsView_->refresh();
}

void Form1::showAxleLoads() {
    if (!axleLoadDialog_) axleLoadDialog_ = new AxleLoadDialog(*this, dialogs_, this);
    axleLoadDialog_->show();
    axleLoadDialog_->raise();
    axleLoadDialog_->activateWindow();
}

}  // namespace korvane
