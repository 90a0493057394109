#pragma once

#include "input/DesignInput.h"
#include "input/DesignInputControls.h"
#include "report/DocumentWriter.h"
#include "ui/Dialogs.h"
#include "workbench/FormCommand.h"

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
    // 完整计算书…: the cover dialog, remembered per user, then the file dialog.
    void writeFullReport();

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

    QAction* command(FormCommand command) const { return commands_[static_cast<std::size_t>(command)]; }
    // The area the layout table places the controls in, under the menu bar.
    QWidget* clientArea() const { return client_; }
    QStatusBar* statusBar() const { return statusBar_; }
    // Null until the view or the dialog is first opened.
    ResultsView* resultsView() const { return resultsView_; }
    AxleLoadDialog* axleLoadDialog() const { return axleLoadDialog_; }
    QWidget* manualWindow() const { return manual_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ProjectController;
    using FileDialog = std::optional<std::string> (Dialogs::*)(const FileDialogRequest&);
    std::optional<std::string> choosePath(FileDialog dialog, std::string_view title, std::string_view filter);
    void createCommands();
    void createMenuBar();
    void createControls();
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
    std::string lastReport_;      // written by this run's last calculation, for 打开计算书
    std::string lastChosenPath_;  // shared by the save and open dialogs for the rest of the run
    std::string lastDataFile_;    // last opened or saved in this run: an installed copy's report goes beside it
    std::array<QWidget*, designFieldCount> inputs_{};
    std::array<QLabel*, designFieldCount> labels_{};
    std::array<QAction*, formCommandCount> commands_{};
    QCheckBox* check1_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    DesignInput savedInput_;  // as last opened or saved, or as at start-up
    QWidget* client_ = nullptr;
    ResultsView* resultsView_ = nullptr;
    AxleLoadDialog* axleLoadDialog_ = nullptr;
    QWidget* manual_ = nullptr;
    ProjectController* project_ = nullptr;
    // While a file is read into the controls, the views follow once at the end.
    bool holdingChanges_ = false;
    bool changedWhileHeld_ = false;
};

}  // namespace korvane
