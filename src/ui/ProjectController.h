#pragma once

#include "project/Project.h"
#include "project/ProjectComparison.h"
#include "ui/Dialogs.h"
#include "ui/ProjectPanel.h"

#include <QObject>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QAction;
class QMenu;

namespace korvane {

class Form1;
class Jtg2011Window;

// The window's project: the sections and alternatives behind the form. The
// form holds the current alternative as it is typed; the project keeps the
// others, and takes the current one back before anything reads it whole.
// While a single data file is open the project is that one design, and the
// window is exactly as without projects: no panel, the data file's title and
// saves. It becomes a project once it is saved as one, opened from one, or
// given a second section or alternative.
class ProjectController : public QObject {
public:
    ProjectController(Form1& form, Dialogs& dialogs);

    // A project rather than a single design.
    bool active() const { return active_; }
    // The project file; empty until saved as one or opened from one.
    const std::string& file() const { return file_; }
    // The project with the form's alternative taken back into it.
    Project project() const;
    ProjectPlace current() const { return current_; }
    bool hasUnsavedChanges() const;
    // "project name – section name · alternative name"
    std::string titleText() const;

    // The design just opened from a data file, or the start-up design: a
    // project of one section named after the file.
    void startSingle(const std::string& dataFile);
    // Opens a project file, all or nothing; false with the reason shown.
    bool open(const std::string& path);
    // Saves the project; false with the reason shown.
    bool saveTo(const std::string& path);
    // 打开项目… and 另存为项目…: the file dialogs with the project filter.
    void openChosen();
    bool saveAs();

    // The panel's commands.
    void choose(ProjectPlace place);
    void newSection();
    void newAlternative();
    void copySelected();
    void removeSelected();
    void edit(ProjectPlace place, int column, const std::string& text);
    void adopt(ProjectPlace place);
    void importDataFile();
    void exportAlternative();
    void writeFullReport();

    // The 2011 window, its 保存到项目… into this project.
    Jtg2011Window& window2011();
    // 保存到项目… of the 2011 window: its design into the 2011 alternative it
    // opened, else as a new alternative of edition 2011 of the current section.
    void saveFrom2011Window();

    void showPanel();
    ProjectPanel* panel() const { return panel_; }
    QAction* panelCommand() const { return panelCommand_; }
    // The form's inputs changed: the comparison follows while it is shown.
    void inputsChanged();
    void closePanel();

private:
    ProjectAlternative captured() const;
    void storeCurrent();
    // Loads the alternative at `current_` into the form and its views.
    void loadCurrent();
    void becomeProject();
    // The tree and the whole comparison; the tree alone; the comparison's
    // row of `changed` alone, or the whole when none is given.
    void showProject();
    void showTree();
    void refreshComparison(std::optional<ProjectPlace> changed);
    void createMenu();
    ProjectPanel::Commands panelCommands();

    Form1& form_;
    Dialogs& dialogs_;
    Project project_;  // the current alternative as last loaded or stored
    Project saved_;    // as last opened or saved as a project file
    ProjectPlace current_{0, 0};
    std::string file_;
    bool active_ = false;
    ProjectComparison comparison_;  // as the panel shows it; empty while hidden
    ComparisonCache cache_;         // a new or removed section costs its own rows
    ProjectPanel* panel_ = nullptr;
    QAction* panelCommand_ = nullptr;
    std::string lastImportPath_;
    // The 2011 alternative the 2011 window opened, by place and name.
    std::optional<std::pair<ProjectPlace, std::string>> in2011Window_;
};

}  // namespace korvane
