/*
 * Shows a project in a window of its own, with a tree of sections and alternatives above a table
 * that compares them. What the user does leaves through `commands_`, and changed data comes back
 * through `showProject` and `showComparison`, which bring the widgets into line with what they are
 * given. Tree items carry their indices as item data, so a click or an edit can be turned back
 * into a `ProjectPlace`. `filling_` tells the tree's handlers that the panel itself is changing
 * items. `showComparison` has to size the table before `showComparisonRow` can refresh a single
 * row.
 */
#include "ui/ProjectPanel.h"

#include "ui/CommandButton.h"
#include "ui/PanelStyles.h"
#include "ui/QtText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane {
namespace {

// Each item carries its place: a section's index, and an alternative's too.
constexpr int sectionRole = Qt::UserRole;
// Left unset on section items; `placeOf` tells the two kinds of item apart by that.
constexpr int alternativeRole = Qt::UserRole + 1;
// Whether the project had the alternative as chosen when last shown. `itemEdited` compares the
// check box with it to recognise a click on the box.
constexpr int chosenRole = Qt::UserRole + 2;

ProjectPlace placeOf(const QTreeWidgetItem* item) {
    ProjectPlace place{item->data(0, sectionRole).toULongLong(), std::nullopt};
    // Validity is tested, not the number: the first alternative has index 0, and an unset value
    // would convert to 0 as well.
    if (const QVariant alternative = item->data(0, alternativeRole); alternative.isValid())
        place.alternative = alternative.toULongLong();
    return place;
}

}  // namespace

// `Qt::Window` makes the panel a separate window even with a parent, which still owns it.
ProjectPanel::ProjectPanel(Commands commands, QWidget* parent)
    : QWidget(parent, Qt::Window), commands_(std::move(commands)) {
    setObjectName(QStringLiteral("projectPanel"));
    setWindowTitle(QStringLiteral("项目"));
    auto* column = new QVBoxLayout(this);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("projectTree"));
    tree_->setHeaderLabels({QStringLiteral("路段 / 方案"), QStringLiteral("路段/桩号"), QStringLiteral("备注")});
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree_->setToolTip(
        QStringLiteral("单击方案把它载入窗体；勾选的方案是该路段选用的方案，进入比较表的结论和项目计算书"));
    tree_->header()->setStretchLastSection(true);
    // The buttons follow every selection, but only an alternative is loaded; selecting a section
    // leaves the form as it is. The `filling_` test keeps a selection made by the panel from
    // coming back as a command.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        updateButtons();
        if (filling_) return;
        const QList<QTreeWidgetItem*> items = tree_->selectedItems();
        if (!items.isEmpty() && placeOf(items.front()).alternative) commands_.choose(placeOf(items.front()));
    });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int c) { itemEdited(item, c); });

    auto* buttons = new QHBoxLayout;
    // `run` is moved into the connection because the click comes long after this constructor and
    // its locals are gone.
    auto button = [&](const char* name, const char* caption, const char* tip, std::function<void()> run) {
        auto* b = new CommandButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setToolTip(QString::fromUtf8(tip));
        connect(b, &QPushButton::clicked, this, [run = std::move(run)] { run(); });
        buttons->addWidget(b);
        return b;
    };
    button("newSection", "新建路段", "在项目末尾添加一个路段，带一个初始设计的方案",
           [this] { commands_.newSection(); });
    button("newAlternative", "新建方案", "在所选路段添加一个方案，从窗体中的设计复制",
           [this] { commands_.newAlternative(); });
    copy_ = button("copyProjectItem", "复制", "复制所选的路段（连同其方案）或方案", [this] { commands_.copy(); });
    rename_ = button("renameProjectItem", "重命名", "修改所选路段或方案的名称", [this] { renameSelected(); });
    remove_ = button("removeProjectItem", "删除", "删除所选的路段或方案", [this] { commands_.remove(); });
    adopt_ =
        button("adoptAlternative", "选用", "把所选方案定为该路段选用的方案", [this] { commands_.adopt(selected()); });
    buttons->addStretch(1);
    button("projectFullReport", "项目计算书…", "封面、方案比较表和各路段选用方案的完整计算书",
           [this] { commands_.fullReport(); });

    comparison_ = new QTableWidget(0, 0, this);
    comparison_->setObjectName(QStringLiteral("projectComparison"));
    comparison_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    comparison_->setSelectionBehavior(QAbstractItemView::SelectRows);
    comparison_->verticalHeader()->hide();
    comparison_->verticalHeader()->setDefaultSectionSize(comparison_->fontMetrics().height() + 6);
    comparison_->horizontalHeader()->setStretchLastSection(true);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tree_);
    auto* lower = new QWidget(split);
    auto* lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->addWidget(new QLabel(QStringLiteral("方案比较"), lower));
    lowerColumn->addWidget(comparison_);
    split->addWidget(lower);
    column->addLayout(buttons);
    column->addWidget(split, 1);
    resize(760, 520);
    updateButtons();
}

// Brings the tree into line with `project` and marks `current`. The tree's signals are blocked
// throughout, so neither handler runs, and the buttons need the explicit update at the end.
void ProjectPanel::showProject(const Project& project, ProjectPlace current) {
    filling_ = true;
    const QSignalBlocker block(tree_);
    // The items are kept while the sections and alternatives are as many as
    // they were: choosing one comes from the tree's own signal, which must
    // not see its items go.
    bool same = tree_->topLevelItemCount() == static_cast<int>(project.sections.size());
    // Only the counts are compared. A tree with 3 and 1 alternatives under two sections is reused
    // for any project of that shape, and the loop below rewrites names and marks; 2 and 2 forces a
    // rebuild.
    for (int s = 0; same && s < tree_->topLevelItemCount(); ++s) {
        same = tree_->topLevelItem(s)->childCount() ==
               static_cast<int>(project.sections[static_cast<std::size_t>(s)].alternatives.size());
    }
    if (!same) tree_->clear();
    QTreeWidgetItem* currentItem = nullptr;
    // Each change of an item is a signal the tree answers by laying itself
    // out: only what differs is set.
    auto setText = [](QTreeWidgetItem* item, int column, const std::string& text) {
        const QString shown = qs(text);
        if (item->text(column) != shown) item->setText(column, shown);
    };
    auto setData = [](QTreeWidgetItem* item, int role, const QVariant& value) {
        if (item->data(0, role) != value) item->setData(0, role, value);
    };
    for (std::size_t s = 0; s < project.sections.size(); ++s) {
        const ProjectSection& section = project.sections[s];
        QTreeWidgetItem* sectionItem = same ? tree_->topLevelItem(static_cast<int>(s)) : new QTreeWidgetItem(tree_);
        setText(sectionItem, nameColumn, section.name);
        setText(sectionItem, stationColumn, section.station);
        setText(sectionItem, noteColumn, section.note);
        setData(sectionItem, sectionRole, static_cast<qulonglong>(s));
        if (!same) sectionItem->setFlags(sectionItem->flags() | Qt::ItemIsEditable);
        for (std::size_t a = 0; a < section.alternatives.size(); ++a) {
            QTreeWidgetItem* item = same ? sectionItem->child(static_cast<int>(a)) : new QTreeWidgetItem(sectionItem);
            setText(item, nameColumn, section.alternatives[a].name);
            setData(item, sectionRole, static_cast<qulonglong>(s));
            setData(item, alternativeRole, static_cast<qulonglong>(a));
            if (!same) item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            const Qt::CheckState check = a == section.chosen ? Qt::Checked : Qt::Unchecked;
            // A new item is set even when unchecked: `checkState` already reports unchecked for
            // it, but no box is drawn until a state is stored.
            if (item->checkState(0) != check || !same) item->setCheckState(0, check);
            setData(item, chosenRole, a == section.chosen);
            const bool isCurrent = ProjectPlace{s, a} == current;
            // Bold marks the alternative held in the form, the check box the one chosen for its
            // section; they may be different items.
            if (item->font(0).bold() != isCurrent) {
                QFont font = tree_->font();
                font.setBold(isCurrent);
                item->setFont(0, font);
            }
            if (isCurrent) currentItem = item;
        }
    }
    // Only after a rebuild, so that sections the user collapsed and a column width set by hand
    // survive an ordinary refresh.
    if (!same) {
        tree_->expandAll();
        tree_->resizeColumnToContents(nameColumn);
    }
    // A selected section gives way here to the current alternative, as the tree allows one
    // selection.
    if (currentItem && !currentItem->isSelected()) tree_->setCurrentItem(currentItem);
    filling_ = false;
    updateButtons();
}

// The table starts with no columns, so the first call also sets the headers. Without `fit` the
// column widths stay as they are.
void ProjectPanel::showComparison(const ProjectComparison& comparison, bool fit) {
    if (comparison_->columnCount() != static_cast<int>(comparisonColumnCount)) {
        comparison_->setColumnCount(static_cast<int>(comparisonColumnCount));
        QStringList headers;
        for (std::size_t c = 0; c < comparisonColumnCount; ++c)
            headers << qs(comparisonColumnCaption(static_cast<ComparisonColumn>(c)));
        comparison_->setHorizontalHeaderLabels(headers);
    }
    comparison_->setRowCount(static_cast<int>(comparison.rows.size()));
    for (int r = 0; r < comparison_->rowCount(); ++r)
        showComparisonRow(comparison.rows[static_cast<std::size_t>(r)], r);
    if (fit) comparison_->resizeColumnsToContents();
}

// Row `r` and the columns must already exist, as `setItem` does not enlarge the table. Cells of a
// new row have no item yet and get one here.
void ProjectPanel::showComparisonRow(const ComparisonRow& row, int r) {
    for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
        QTableWidgetItem* item = comparison_->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            comparison_->setItem(r, c, item);
        }
        // Only what changed: each change is a signal the table answers.
        const QString text = qs(row.cells[static_cast<std::size_t>(c)]);
        if (item->text() != text) item->setText(text);
        // The verdict in the colour of its state, as the results view paints it.
        const QColor colour = c == static_cast<int>(ComparisonColumn::verdict) ? textColour(row.state) : QColor();
        // The empty brush takes away a colour left from an earlier state.
        const QBrush foreground = colour.isValid() ? QBrush(colour) : QBrush();
        if (item->foreground() != foreground) item->setForeground(foreground);
    }
}

// The selected item comes first, then the tree's current item, which can remain when nothing is
// selected.
ProjectPlace ProjectPanel::selected() const {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (!items.isEmpty()) return placeOf(items.front());
    if (const QTreeWidgetItem* current = tree_->currentItem()) return placeOf(current);
    return {};
}

// Only opens the editor on the name; the new text arrives through `itemChanged` in `itemEdited`,
// like a name edited by double click.
void ProjectPanel::renameSelected() {
    const QList<QTreeWidgetItem*> items = tree_->selectedItems();
    if (items.isEmpty()) return;
    tree_->setFocus();
    tree_->editItem(items.front(), nameColumn);
}

// One signal serves both text and check box. If alternative 1 is chosen and the box of 0 is
// clicked, checked differs from its stored false and 0 is adopted. After a renaming box and stored
// value still agree, so the text goes on as an edit.
void ProjectPanel::itemEdited(QTreeWidgetItem* item, int column) {
    if (filling_) return;
    const ProjectPlace place = placeOf(item);
    // An alternative's box: checking it chooses the alternative; unchecking
    // the chosen one leaves it chosen, as the project is shown again.
    if (place.alternative && column == nameColumn &&
        (item->checkState(0) == Qt::Checked) != item->data(0, chosenRole).toBool()) {
        commands_.adopt(place);
        return;
    }
    commands_.edit(place, column, item->text(column).toStdString());
}

void ProjectPanel::updateButtons() {
    const bool any = !tree_->selectedItems().isEmpty();
    copy_->setEnabled(any);
    rename_->setEnabled(any);
    remove_->setEnabled(any);
    // `any` is needed besides the place, because `selected` falls back to the current item when
    // nothing is selected.
    adopt_->setEnabled(any && selected().alternative.has_value());
}

}  // namespace korvane
