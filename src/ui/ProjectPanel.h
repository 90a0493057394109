#pragma once

#include "project/Project.h"
#include "project/ProjectComparison.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {

// Where an item of the project panel stands: a section, or one of its
// alternatives.
struct ProjectPlace {
    std::size_t section = 0;
    std::optional<std::size_t> alternative;  // none: the section itself

    bool operator==(const ProjectPlace&) const = default;
};

// 项目: a window beside the form with the project's sections and their
// alternatives, the commands on them, and the comparison of every
// alternative. It shows what it is given and hands each command to its
// owner, which changes the project and shows it again.
class ProjectPanel : public QWidget {
public:
    struct Commands {
        std::function<void(ProjectPlace)> choose;  // an alternative to load into the form
        std::function<void()> newSection;
        std::function<void()> newAlternative;
        std::function<void()> copy;
        std::function<void()> remove;
        std::function<void(ProjectPlace, int column, const std::string& text)> edit;  // a name, station or note typed
        std::function<void(ProjectPlace)> adopt;                                      // marked as the chosen one
        std::function<void()> fullReport;
    };

    // The tree's columns: the name, the section's 路段/桩号, its note.
    enum Column { nameColumn, stationColumn, noteColumn };

    ProjectPanel(Commands commands, QWidget* parent = nullptr);

    // The project with the alternative in the form made current.
    void showProject(const Project& project, ProjectPlace current);
    // `fit`: the columns sized to the cells, once for a whole new table.
    void showComparison(const ProjectComparison& comparison, bool fit);
    // One row of the table shown, computed again.
    void showComparisonRow(const ComparisonRow& row, int index);

    // The place of the item selected; the current alternative's when none is.
    ProjectPlace selected() const;
    // Starts typing the selected item's name, as 重命名 does.
    void renameSelected();

    QTreeWidget* tree() const { return tree_; }
    QTableWidget* comparisonTable() const { return comparison_; }

private:
    void itemEdited(QTreeWidgetItem* item, int column);
    void updateButtons();

    Commands commands_;
    bool filling_ = false;  // the tree is being filled: its signals are not the user's
    QTreeWidget* tree_ = nullptr;
    QTableWidget* comparison_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* adopt_ = nullptr;
};

}  // namespace korvane
