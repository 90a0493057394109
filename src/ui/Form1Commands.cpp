// The commands of the main window. Each runs to its end inside its button's
// click or its menu item; dialogs and message boxes are modal, the results
// view and the axle-load dialog are not.
#include "report/ReportContent.h"
#include "report/WriteReport.h"
#include "ui/Form1.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "datafile/DesignDataFile.h"
#include "desktop/InstalledData.h"
#include "desktop/ReportFolder.h"
#include "fileio/RegularFileRead.h"
#include "pdf/FullReportFile.h"
#include "project/ProjectFile.h"
#include "report/ReportDocument.h"
#include "report/RtfDocumentWriter.h"
#include "ui/AxleLoadDialog.h"
#include "ui/DesignFileFilters.h"
#include "ui/FileFolders.h"
#include "ui/GuardedCommand.h"
#include "ui/ManualPage.h"
#include "ui/ProjectController.h"
#include "ui/RecentFiles.h"
#include "ui/ResultsView.h"
#include "ui/SaveDestination.h"
#include "workbench/AboutBox.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace korvane {
namespace {

constexpr std::string_view saveTitle = "储存厚度计算文件为...";
constexpr std::string_view openTitle = "打开厚度计算数据文件...";
constexpr std::string_view openReportTitle = "打开计算书";
constexpr std::string_view recentFilesTitle = "最近打开的文件";
constexpr std::string_view unsavedTitle = "Korvane";

// A flag set for the life of a scope, however the scope is left.
class FlagHeld {
public:
    explicit FlagHeld(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHeld() { flag_ = false; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& flag_;
};

}  // namespace

void Form1::calculate() {
    const DesignInput input = readDesignInput(*this);
    std::optional<DesignResult> result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        dialogs_.showMessage(calculationErrorMessage(error, input, true), std::string(calculationErrorTitle));
        return;
    }
    const ReportDocument report = buildReport(input, *result);
    RtfDocumentWriter writer;
    try {
        const std::string path =
            reportFile_.empty() ? defaultReportPath(lastDataFile_, userDocumentsFolder()) : reportFile_;
        // The completion message comes back here, to be shown with 打开.
        struct HeldMessage : MessageSink {
            Message held;
            void showMessage(const std::string& text, const std::string& title) override { held = {text, title}; }
        } completion;
        writeReport(report, writer, completion, path);
        reportWritten(path);
        if (dialogs_.offerToOpen(completion.held.text, completion.held.title)) openReport();
    } catch (const DocumentWriterError& error) {
        dialogs_.showMessage(documentWriterErrorMessage(error), std::string(documentWriterErrorTitle));
    }
}

void Form1::reportWritten(const std::string& path) {
    lastReport_ = path;
    command(FormCommand::openReport)->setEnabled(true);
}

// Either file dialog starts on the path last chosen in either of them, else
// in the folder of design files last used.
std::string Form1::designStartPath() const {
    return lastChosenPath_.empty() ? startPath(FileKind::design, {}) : lastChosenPath_;
}

std::optional<std::string> Form1::choosePath(FileDialog dialog, std::string_view title, std::string_view filter) {
    std::optional<std::string> path = (dialogs_.*dialog)({std::string(title), std::string(filter), designStartPath()});
    if (path) lastChosenPath_ = *path;
    return path;
}

bool Form1::save() {
    // A project of several designs is never saved into the data file it began as.
    if (project_->active()) return project_->file().empty() ? project_->saveAs() : project_->saveTo(project_->file());
    return lastDataFile_.empty() ? saveAs() : saveTo(lastDataFile_);
}

bool Form1::saveAs() {
    // A project is saved as one (项目 → 另存为项目… makes a single design one).
    if (project_->active()) return project_->saveAs();
    const std::optional<std::string> path = chooseSaveDestination(
        dialogs_, {std::string(saveTitle), std::string(designSaveFilter), designStartPath()}, lastDataFile_);
    if (!path) return false;
    lastChosenPath_ = *path;
    return saveTo(*path);
}

bool Form1::saveTo(const std::string& path) {
    if (namesProjectFile(path)) return project_->saveTo(path);
    try {
        writeDesignDataFile(path, readDesignInput(*this));
    } catch (const DataFileError&) {
        dialogs_.showMessage(std::string(saveErrorText), std::string(saveErrorTitle));
        return false;
    }
    markSaved(path);
    return true;
}

// The inputs now are those of `path`: the title loses its mark and the file
// heads the recent list.
void Form1::markSaved(const std::string& path) {
    lastDataFile_ = path;
    rememberFolder(FileKind::design, path);
    savedInput_ = readDesignInput(*this);
    RecentFiles().add(path);
    updateTitle();
}

bool Form1::settleUnsavedChanges() {
    if (!hasUnsavedChanges()) return true;
    const std::string name =
        lastDataFile_.empty() ? std::string("无标题") : std::filesystem::path(lastDataFile_).filename().string();
    switch (dialogs_.askSaveChanges("设计输入已改动，尚未保存。\r是否保存对“" + name + "”的更改？",
                                    std::string(unsavedTitle))) {
    case UnsavedChanges::save: return save();
    case UnsavedChanges::discard: return true;
    case UnsavedChanges::cancel: return false;
    }
    return false;
}

void Form1::open() {
    if (!settleUnsavedChanges()) return;
    const std::optional<std::string> path = choosePath(&Dialogs::openPath, openTitle, designOpenFilter);
    if (path) openFile(*path);
}

void Form1::openFile(const std::string& path) {
    lastChosenPath_ = path;
    if (namesProjectFile(path)) {
        project_->open(path);
        return;
    }
    if (!readIntoWindow(path)) return;
    beginDesign();
    markSaved(path);
    project_->startSingle(path);
}

bool Form1::readIntoWindow(const std::string& path) {
    bool failed = false;
    {
        const FlagHeld restoring(restoring_);
        {
            // The views follow the whole file once, not each of its 21 values.
            const FlagHeld holding(holdingChanges_);
            changedWhileHeld_ = false;
            try {
                readDesignDataFile(path, *this);
            } catch (const DataFileError&) {
                failed = true;
            }
        }
        if (changedWhileHeld_) inputsChanged();
    }
    if (failed) dialogs_.showMessage(std::string(openErrorText), std::string(openErrorTitle));
    return !failed;
}

void Form1::openExample(const std::string& path) {
    if (!settleUnsavedChanges() || !readIntoWindow(path)) return;
    beginDesign();
    lastDataFile_.clear();
    savedInput_ = readDesignInput(*this);
    project_->startSingle({});
    updateTitle();
}

void Form1::newDesign() {
    if (!settleUnsavedChanges()) return;
    restoreDesignState({startupDesignInput(), defaultDesignRange(), {}});
    beginDesign();
    lastDataFile_.clear();
    savedInput_ = readDesignInput(*this);
    project_->startSingle({});
    updateTitle();
}

void Form1::showDesignInput(const DesignInput& input) {
    {
        // The views follow the whole design once, not each of its 21 values.
        const FlagHeld holding(holdingChanges_);
        changedWhileHeld_ = false;
        for (const FieldInfo& f : designFields()) {
            if (f.member) setDesignInputField(*this, f.field, input.*f.member);
        }
        setDesignInputField(*this, DesignField::steelFibre, input.steelFibre);
    }
    if (changedWhileHeld_) inputsChanged();
}

void Form1::beginDesign() {
    cover_ = {};
    stepScheduled_ = false;
    typingIn_.reset();
    history_.reset(designState());
    updateHistoryCommands();
}

DesignState Form1::designState() const {
    if (!resultsView_) return {readDesignInput(*this), defaultDesignRange(), std::vector<BxReadingText>(1)};
    return {readDesignInput(*this), resultsView_->range(), resultsView_->bxReadingRows()};
}

void Form1::restoreDesignState(const DesignState& state) {
    const FlagHeld restoring(restoring_);
    if (resultsView_) resultsView_->restore(state.range, state.bxReadings);
    showDesignInput(state.input);
}

void Form1::scheduleHistoryStep() {
    if (restoring_ || stepScheduled_) return;
    stepScheduled_ = true;
    // Every change of the event being handled (an adoption sets two fields)
    // is one step.
    QTimer::singleShot(0, this, [this] {
        if (stepScheduled_) recordHistoryStep();
    });
    updateHistoryCommands();
}

void Form1::recordHistoryStep() {
    if (heldSteps_ > 0) return;
    stepScheduled_ = false;
    history_.record(designState(), typingIn_);
    typingIn_.reset();
    updateHistoryCommands();
}

void Form1::panelEdited(PanelEdit edit) {
    switch (edit) {
    case PanelEdit::commandBegins: ++heldSteps_; return;
    case PanelEdit::commandEnds:
        --heldSteps_;
        if (heldSteps_ == 0 && stepScheduled_) recordHistoryStep();
        return;
    case PanelEdit::typedFrom:
    case PanelEdit::typedTo:
    case PanelEdit::typedStep:
        // Past the fields' numbers: a range box of its own.
        scheduleHistoryStep();
        typingIn_ = static_cast<int>(designFieldCount) + static_cast<int>(edit);
        return;
    case PanelEdit::reading: scheduleHistoryStep(); return;
    }
}

void Form1::updateHistoryCommands() {
    command(FormCommand::undo)->setEnabled(history_.canUndo() || stepScheduled_);
    command(FormCommand::redo)->setEnabled(history_.canRedo() && !stepScheduled_);
}

void Form1::undo() {
    if (stepScheduled_) recordHistoryStep();
    if (!history_.canUndo()) return;
    restoreDesignState(history_.undo());
    updateHistoryCommands();
}

void Form1::redo() {
    if (stepScheduled_) recordHistoryStep();
    if (!history_.canRedo()) return;
    restoreDesignState(history_.redo());
    updateHistoryCommands();
}

void Form1::openRecentFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::is_regular_file(status)) {
        RecentFiles().remove(path);
        std::string what = "找不到文件" + path;
        if (std::filesystem::exists(status)) {
            // A folder or a FIFO by that name now: the reader's own words for it.
            try {
                const RegularFile file(path, "数据文件");
            } catch (const FileReadError& reason) {
                what = "无法打开" + path + "\r" + reason.what();
            }
        }
        dialogs_.showMessage(what + "\r已从最近打开的文件中删除", std::string(recentFilesTitle));
        return;
    }
    if (settleUnsavedChanges()) openFile(path);
}

void Form1::fillRecentFilesMenu() {
    recentMenu_->clear();
    const std::vector<std::string> paths = RecentFiles().list();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const QString path = QString::fromStdString(paths[i]);
        // The number is the item's access key; a path's own & is no key.
        QAction* item =
            recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(path).replace('&', "&&")));
        connect(item, &QAction::triggered, this, [this, file = paths[i]] { openRecentFile(file); });
    }
    if (paths.empty()) recentMenu_->addAction(QStringLiteral("（无）"))->setEnabled(false);
}

void Form1::openReport() {
    if (dialogs_.openExternally(lastReport_)) return;
    const std::string extension = std::filesystem::path(lastReport_).extension().string();
    const bool pdf = fullReportFormat(lastReport_) == FullReportFormat::pdf;
    dialogs_.showMessage("未能打开计算书" + lastReport_ + "\r没有能打开 " + extension + " 文件的应用程序，" +
                             (pdf ? "请用 PDF 阅读器打开它" : "请用 Word、WPS Office 或 LibreOffice 打开它"),
                         std::string(openReportTitle));
}

void Form1::fillExamplesMenu() {
    examplesMenu_->clear();
    for (const std::string& example : exampleDesigns()) {
        const QString name = QFileInfo(QString::fromStdString(example)).completeBaseName();
        QAction* item = examplesMenu_->addAction(QString(name).replace('&', "&&"));
        connect(item, &QAction::triggered, this,
                [this, example] { runGuarded(dialogs_, [this, example] { openExample(example); }); });
    }
    if (examplesMenu_->isEmpty()) examplesMenu_->addAction(QStringLiteral("（无）"))->setEnabled(false);
}

void Form1::showAbout() { dialogs_.showMessage(aboutText(), std::string(aboutTitle)); }

void Form1::createResultsView() {
    resultsView_ = new ResultsView(*this, dialogs_, ResultsLayout::sideBySide, this);
    if (!placeResultsView()) {
        // Built again in one column before it is ever shown: its widgets
        // are laid out once, for this screen.
        delete resultsView_;
        resultsView_ = new ResultsView(*this, dialogs_, ResultsLayout::oneColumn, this);
        placeResultsView();
    }
    resultsView_->setEditObserver([this](PanelEdit edit) { panelEdited(edit); });
}

void Form1::showResultsView() {
    if (!resultsView_) createResultsView();
    resultsView_->show();
    resultsView_->raise();
    resultsView_->activateWindow();
    resultsView_->refresh();
}

void Form1::showManual() {
    if (!manual_) manual_ = createManualWindow(this);
    manual_->show();
    manual_->raise();
    manual_->activateWindow();
}

// Beside the main window, where it covers no input, and wholly on the screen:
// where the screen has no room right of the window, the window moves to the
// screen's left edge first, and the view takes what room is left. False,
// with the view not placed, where the work area the screen reports (less its
// panels) is too narrow or too short for its layout.
bool Form1::placeResultsView() {
    const QRect screenArea = screen()->availableGeometry();
    // The view gets the same window frame as this window.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    const QSize wanted = resultsView_->size();
    constexpr int gap = 8;
    auto room = [&] { return screenArea.right() - frameGeometry().right() - gap - frame.left() - frame.right(); };
    if (room() < wanted.width()) move(screenArea.topLeft());
    const QSize least = resultsView_->minimumSizeHint();
    // Side by side, nothing scrolls: the whole view must fit the work area.
    const bool fits = room() >= least.width() && screenArea.height() - frame.top() - frame.bottom() >= least.height();
    if (!fits && !resultsView_->inOneColumn()) return false;
    const int left = frameGeometry().right() + 1 + gap + frame.left();
    const int width = std::max(least.width(), std::min(wanted.width(), screenArea.right() + 1 - left - frame.right()));
    const int height = std::min(wanted.height(), screenArea.height() - frame.top() - frame.bottom());
    const int top = std::clamp(frameGeometry().top() + frame.top(), screenArea.top() + frame.top(),
                               screenArea.bottom() + 1 - frame.bottom() - height);
    resultsView_->setGeometry(left, top, width, height);
    return true;
}

void Form1::showAxleLoads() {
    if (!axleLoadDialog_) axleLoadDialog_ = new AxleLoadDialog(*this, dialogs_, this);
    axleLoadDialog_->show();
    axleLoadDialog_->raise();
    axleLoadDialog_->activateWindow();
}

}  // namespace korvane
