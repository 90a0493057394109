#pragma once

#include "input/DesignInput.h"
#include "input/DesignInputControls.h"
#include "report/DocumentWriter.h"
#include "report/FullReport.h"
#include "ui/DesignPanel.h"
#include "ui/Dialogs.h"
#include "ui/EditHistory.h"
#include "workbench/FormCommand.h"
#include "workbench/FullReportRequest.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace korvane {

class AxleLoadDialog;
class ProjectController;
class ResultsView;

// The main window: a menu bar above the designed client area, which holds
// every design input in five frames and the five command buttons beneath
// them. It is the holder of the controls that readDesignInput and
// setDesignInputField work on.
class Form1 : public QWidget, public DesignInputControls {
public:
    // The report goes to `reportFile`; tests pass a path of their own. Empty:
    // by the report-folder rule, at each calculation.
    explicit Form1(Dialogs& dialogs, std::string reportFile = {}, QWidget* parent = nullptr);
    // The application's focus changes and events, and the results view's
    // edits, no longer reach a window whose members are gone while its
    // widgets are taken down.
    ~Form1() override;

    std::string text(DesignField field) const override;
    void setText(DesignField field, const std::string& text) override;
    bool selectItem(DesignField field, std::string_view item) override;
    int checkState() const override;
    void setCheckState(int state) override;

    // Enables the fibre inputs and their labels exactly when the box is checked.
    void syncSteelFibreInputs();

    // The commands, as their buttons and menu items run them. 保存 writes to
    // the open file and asks for a name only when there is none; both saves
    // say whether the inputs were saved.
    void calculate();
    bool save();
    bool saveAs();
    void open();
    void openReport();
    void showAbout();
    void showManual();
    void showResultsView();
    void showAxleLoads();
    // 完整计算书…: the design's cover dialog, then the file dialog.
    void writeFullReport();
    // 打印…: the complete report as 完整计算书 writes it in PDF, to the
    // printer, copies and pages the print dialog chooses.
    void printFullReport();
    // 新建: the start-up design, once unsaved changes are settled.
    void newDesign();
    // 帮助 → 示例: an installed example, opened untitled so that 保存 asks
    // for a name of the engineer's.
    void openExample(const std::string& path);
    // 编辑 → 撤销 / 重做: one step of the design's inputs, range and readings.
    void undo();
    void redo();
    const EditHistory& history() const { return history_; }

    // The complete report's cover of the design open in the window: it goes
    // with the design, a new or opened one starts blank. An empty date is the
    // day of the report.
    const CoverBlock& cover() const { return cover_; }
    void setCover(const CoverBlock& cover) { cover_ = cover; }

    // Opens the data file at `path` as the open command does once its dialog
    // has answered: a file named on the command line comes in this way.
    void openFile(const std::string& path);
    // From 最近打开的文件: asks about unsaved changes, then opens it; a file
    // that is gone is taken off the list.
    void openRecentFile(const std::string& path);

    // Whether the inputs, or the project's sections, differ from those last
    // opened or saved.
    bool hasUnsavedChanges() const;
    // The sections and alternatives behind the form (Form1Project.cpp).
    ProjectController& project() const { return *project_; }
    // The data file or project file last opened or saved; empty before the first.
    const std::string& currentFile() const { return lastDataFile_; }
    QMenu* recentFilesMenu() const { return recentMenu_; }
    QMenu* examplesMenu() const { return examplesMenu_; }

    QAction* command(FormCommand command) const { return commands_[static_cast<std::size_t>(command)]; }
    // The area the layout table places the controls in, under the menu bar.
    QWidget* clientArea() const { return client_; }
    QStatusBar* statusBar() const { return statusBar_; }
    // The focused input's tip, whole, in the status bar.
    QLabel* fieldHint() const { return fieldHint_; }
    // Null until the view or the dialog is first opened.
    ResultsView* resultsView() const { return resultsView_; }
    AxleLoadDialog* axleLoadDialog() const { return axleLoadDialog_; }
    QWidget* manualWindow() const { return manual_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ProjectController;
    using FileDialog = std::optional<std::string> (Dialogs::*)(const FileDialogRequest&);
    std::optional<std::string> choosePath(FileDialog dialog, std::string_view title, std::string_view filter);
    void createCommands();
    void createMenuBar();
    void fillExamplesMenu();
    // The inputs, the range and the readings as they stand, for the history.
    DesignState designState() const;
    void restoreDesignState(const DesignState& state);
    // Puts `input` into the controls, the views following once at the end.
    void showDesignInput(const DesignInput& input);
    // Reads a data file into the controls; false (and said so) when it fails.
    bool readIntoWindow(const std::string& path);
    // A design that starts afresh: a blank cover and nothing to undo.
    void beginDesign();
    // Records the changes of the event being handled as one step, once it is done.
    void scheduleHistoryStep();
    void recordHistoryStep();
    void panelEdited(PanelEdit edit);
    void updateHistoryCommands();
    std::string designStartPath() const;
    // The complete report's request from the form: the inputs, with the design
    // of the results view when it is open and the survey adopted.
    FullReportRequest fullReportRequest();
    void reportWritten(const std::string& path);
    void createControls();
    void widenForChoices();
    void loadStartupSelections();
    void showFocusFromStartup();
    void inputsChanged();
    // 保存 / 不保存 / 取消 when the inputs changed; false: the user cancelled
    // or the save failed, and what was asked for does not happen.
    bool settleUnsavedChanges();
    bool saveTo(const std::string& path);
    // The complete report's file, asked for beside `besideFile` (Form1FullReport.cpp).
    std::optional<std::string> chooseFullReportPath(const std::string& besideFile, const std::string& baseName);
    void markSaved(const std::string& path);
    void updateTitle();
    void createResultsView();
    bool placeResultsView();
    // Gives every input its tip (meaning, unit, range, clause), and marks each
    // text box whose text the calculation reads otherwise than it looks,
    // saying in its tip how it is read.
    void updateFieldTips();
    // The status bar shows the focused input's tip.
    void showFieldTip(QWidget* focused);
    void fillRecentFilesMenu();
    QWidget* input(DesignField field) const { return inputs_[static_cast<std::size_t>(field)]; }

    Dialogs& dialogs_;
    std::string reportFile_;      // empty: by the report-folder rule
    std::string lastReport_;      // the last report this window wrote, of either kind, for 打开计算书
    std::string lastChosenPath_;  // shared by the save and open dialogs for the rest of the run
    std::string lastDataFile_;    // last opened or saved in this run: an installed copy's report goes beside it
    std::array<QWidget*, designFieldCount> inputs_{};
    std::array<QLabel*, designFieldCount> labels_{};
    std::array<QAction*, formCommandCount> commands_{};
    QCheckBox* check1_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* examplesMenu_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* fieldHint_ = nullptr;  // in the status bar, wrapped
    // Lines the status bar has room for: the longest tip with its reading note.
    static constexpr int fieldHintLines = 3;
    DesignInput savedInput_;  // as last opened or saved, or as at start-up
    QWidget* client_ = nullptr;
    ResultsView* resultsView_ = nullptr;
    AxleLoadDialog* axleLoadDialog_ = nullptr;
    QWidget* manual_ = nullptr;
    ProjectController* project_ = nullptr;
    // While a file is read into the controls, the views follow once at the end.
    bool holdingChanges_ = false;
    bool changedWhileHeld_ = false;
    CoverBlock cover_;
    EditHistory history_;
    bool stepScheduled_ = false;
    bool restoring_ = false;
    int heldSteps_ = 0;            // within a command whose changes make one step
    std::optional<int> typingIn_;  // the field (or range box) the pending step was typed into
};

}  // namespace korvane
