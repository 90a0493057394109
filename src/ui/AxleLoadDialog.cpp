/*
 * Runs an editable table of axle groups and recomputes the conversion as cells change. The table's
 * cells hold the working data: rows() reads the typed texts out, setRows() replaces them all, and
 * convert() passes them through surveyView and writes the results, error marks, total and state of
 * the adopt button back. Two members steer this: converting_ keeps convert() from being started
 * again by its own cell changes, and newRow_ names the row still being typed in. Before another
 * file is opened, rows() is compared with savedRows_ to decide whether to ask about saving.
 */
#include "ui/AxleLoadDialog.h"

#include "calc/AxleTypes.h"
#include "calc/Numbers.h"
#include "datafile/AxleLoadTable.h"
#include "fileio/FileReplacement.h"
#include "ui/CommandButton.h"
#include "ui/FileFolders.h"
#include "ui/GuardedCommand.h"
#include "ui/QtText.h"
#include "ui/SaveDestination.h"
#include "workbench/StatePalette.h"
#include "workbench/SurveyView.h"
#include "workbench/SurveyViewTexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {
namespace {

// The typed columns in the file's order, then the computed ones.
enum Column { vehicle, axleType, load, dailyCount, delta, standardAxles, columnCount };

constexpr std::string_view tableFilter = "轴载换算表(*.csv)|*.csv";

const QColor badCell(qs(badCellColours.colours.background));
const QColor selectedBadCell(qs(selectedBadCellColours.colours.background));
const QColor computedCell(qs(computedCellColours.colours.background));

// A selected cell keeps its error mark: the selection is drawn in a red of
// its own there instead of the highlight that would hide the mark.
class MarkedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The background colour itself is the error mark, with no separate flag behind it, so
        // convert() has to paint faulty cells in exactly badCell for this test to find them.
        if (index.data(Qt::BackgroundRole).value<QBrush>().color() == badCell) {
            option->palette.setColor(QPalette::Highlight, selectedBadCell);
            option->palette.setColor(QPalette::HighlightedText, Qt::black);
        }
    }
};

// The axle type is chosen from the four of the standard. A file may bring
// another text: it stays in the cell, marked, until a type is chosen.
class AxleTypeDelegate : public MarkedCellDelegate {
public:
    using MarkedCellDelegate::MarkedCellDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* list = new QComboBox(parent);
        for (const AxleTypeInfo& type : axleTypes()) list->addItem(qs(type.name));
        return list;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* list = static_cast<QComboBox*>(editor);
        // A text that is no known type opens the list at its first entry. The cell itself changes
        // only when setModelData runs.
        const AxleTypeInfo* type = findAxleType(index.data().toString().toStdString());
        list->setCurrentIndex(type ? list->findText(qs(type->name)) : 0);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        // Writing to the model makes the table emit itemChanged, so a chosen type is converted
        // like a typed value.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

QTableWidgetItem* computedItem() {
    auto* item = new QTableWidgetItem;
    // Without ItemIsEditable the user can select a computed value but not type over it.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(computedCell);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

AxleLoadDialog::AxleLoadDialog(DesignInputControls& controls, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), controls_(controls), dialogs_(dialogs), vehicles_(dialogs) {
    setObjectName(QStringLiteral("axleLoadDialog"));
    setWindowTitle(qs(surveyViewTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(qs(surveyNote), this));

    table_ = new QTableWidget(0, columnCount, this);
    table_->setObjectName(QStringLiteral("axleTable"));
    table_->setHorizontalHeaderLabels(
        {qs(axleLoadColumnCaption(AxleLoadColumn::vehicle)), qs(axleLoadColumnCaption(AxleLoadColumn::axleType)),
         qs(axleLoadColumnCaption(AxleLoadColumn::load)), qs(axleLoadColumnCaption(AxleLoadColumn::dailyCount)),
         qs(surveyDeltaCaption), qs(surveyStandardAxlesCaption)});
    table_->setItemDelegate(new MarkedCellDelegate(table_));
    // A column's delegate takes precedence over the table's, so this one derives from
    // MarkedCellDelegate to keep the error mark in its column too.
    table_->setItemDelegateForColumn(axleType, new AxleTypeDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The computed values in full, as the checker prints them.
    table_->horizontalHeader()->setSectionResizeMode(delta, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(standardAxles, QHeaderView::ResizeToContents);
    // Wide enough for the longest type and the drop-down's arrow.
    int typeWidth = 0;
    for (const AxleTypeInfo& type : axleTypes()) {
        typeWidth = std::max(typeWidth, table_->fontMetrics().horizontalAdvance(qs(type.name)));
    }
    table_->horizontalHeader()->setSectionResizeMode(axleType, QHeaderView::Fixed);
    table_->setColumnWidth(axleType, typeWidth + 48);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 10);
    // This signal also fires for the changes convert() and setRows() make themselves; converting_
    // turns those calls into no-ops.
    connect(table_, &QTableWidget::itemChanged, this, [this] { runGuarded(dialogs_, [this] { convert(); }); });
    // Leaving the new row makes it a row like the others, marked where wrong.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Moving between cells of the new row keeps its exemption. With newRow_ at 3, going from
        // column 0 to column 1 of row 3 does nothing, while going to row 1 clears newRow_ and
        // converts again.
        if (newRow_ >= 0 && row != newRow_) {
            newRow_ = -1;
            runGuarded(dialogs_, [this] { convert(); });
        }
    });
    layout->addWidget(table_, 1);

    total_ = new QLabel(this);
    total_->setObjectName(QStringLiteral("axleTotal"));
    total_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(total_);

    auto* buttons = new QHBoxLayout;
    // The connection holds its own copy of run, so the command outlives this local lambda and the
    // constructor.
    auto button = [&](const char* name, std::string_view caption, auto run) {
        auto* b = new CommandButton(qs(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        connect(b, &QPushButton::clicked, this, [this, run] { runGuarded(dialogs_, run); });
        buttons->addWidget(b);
        return b;
    };
    button("addAxleRow", addAxleRowCaption, [this] { addRow(); });
    button("removeAxleRow", removeAxleRowCaption, [this] { removeSelectedRow(); });
    button("addVehicleRows", addVehicleRowsCaption, [this] { addVehicle(); });
    button("saveVehicleModel", "存为车型", [this] { saveVehicle(); });
    buttons->addSpacing(16);
    button("openAxleTable", openSurveyCaption, [this] { openTable(); });
    button("saveAxleTable", saveSurveyCaption, [this] { saveTable(); });
    buttons->addStretch(1);
    adopt_ = button("adoptAxleLoads", adoptAxleLoadsCaption, [this] { adopt(); });
    button("closeAxleDialog", "关闭", [this] { close(); });
    layout->addLayout(buttons);

    resize(780, 420);
    // With no rows yet, this fills in the total and sets the adopt button's state. It has to come
    // after total_ and adopt_ are created, as convert() uses both.
    convert();
}

// The order matters: setRows() resets newRow_, so the index is set after it, and the current cell
// moves only after that, so that the currentCellChanged handler sees the new row as the current
// one. With three rows before, the new row has index 3. The last convert() repeats the check with
// that row exempt, which removes marks set during setRows().
void AxleLoadDialog::addRow() {
    std::vector<AxleGroupText> all = rows();
    all.push_back(newSurveyRow());
    setRows(all);
    // The user types the new row's vehicle next.
    newRow_ = table_->rowCount() - 1;
    table_->setCurrentCell(newRow_, vehicle);
    convert();
    table_->setFocus();
}

void AxleLoadDialog::addVehicle() {
    const std::optional<std::vector<AxleGroupText>> added = vehicles_.pick();
    if (!added) return;
    std::vector<AxleGroupText> all = rows();
    all.insert(all.end(), added->begin(), added->end());
    // Existing rows are written back along with the added ones, and this also ends the exemption
    // of a row still being typed.
    setRows(all);
    table_->setCurrentCell(table_->rowCount() - 1, dailyCount);
}

void AxleLoadDialog::saveVehicle() {
    const int row = table_->currentRow();
    // With no current row the index passed is the row count, one beyond the last valid row.
    vehicles_.save(rows(), row < 0 ? rows().size() : static_cast<std::size_t>(row));
}

void AxleLoadDialog::removeSelectedRow() {
    const int row = table_->currentRow();
    if (row < 0) return;
    // newRow_ is brought in line before the row goes, because the removal can move the current
    // cell and so run the handler that compares against it. If newRow_ is 4 and row 2 is removed,
    // it becomes 3.
    if (row == newRow_) newRow_ = -1;
    if (newRow_ > row) --newRow_;
    table_->removeRow(row);
    // Removing a row edits no remaining cell, so itemChanged does not bring the total up to date;
    // this call does.
    convert();
}

// Returns the texts as typed, valid or not, and leaves the computed columns out. A cell without an
// item counts as empty text.
std::vector<AxleGroupText> AxleLoadDialog::rows() const {
    std::vector<AxleGroupText> rows;
    auto cell = [this](int row, int column) {
        const QTableWidgetItem* item = table_->item(row, column);
        return item ? item->text().toStdString() : std::string();
    };
    for (int r = 0; r < table_->rowCount(); ++r) {
        rows.push_back({cell(r, vehicle), cell(r, axleType), cell(r, load), cell(r, dailyCount)});
    }
    return rows;
}

// Rebuilds every cell with converting_ set, so that filling the table does not start a conversion
// per cell on half-filled rows; a single convert() follows at the end. Each row must get items in
// both computed columns, since convert() uses those without a null check.
void AxleLoadDialog::setRows(const std::vector<AxleGroupText>& rows) {
    newRow_ = -1;
    converting_ = true;
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const AxleGroupText& row = rows[static_cast<std::size_t>(r)];
        const std::string* texts[] = {&row.vehicle, &row.axleType, &row.load, &row.dailyCount};
        for (int c = vehicle; c <= dailyCount; ++c) {
            // The column number indexes texts directly, so the order of that array must match the
            // first four values of Column.
            auto* item = new QTableWidgetItem(QString::fromStdString(*texts[c]));
            if (c == load || c == dailyCount) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(r, c, item);
        }
        table_->setItem(r, delta, computedItem());
        table_->setItem(r, standardAxles, computedItem());
    }
    converting_ = false;
    convert();
}

void AxleLoadDialog::convert() {
    if (converting_) return;
    converting_ = true;
    // The row being typed is passed by index; when newRow_ is -1 no row is exempt.
    const SurveyView view =
        surveyView(rows(), newRow_ >= 0 ? std::optional(static_cast<std::size_t>(newRow_)) : std::nullopt);
    for (int r = 0; r < table_->rowCount(); ++r) {
        for (int c = vehicle; c <= dailyCount; ++c) {
            if (QTableWidgetItem* item = table_->item(r, c)) {
                // Marks and tips stay on the items between runs, so they are cleared before the
                // current faults are applied; otherwise a corrected cell would stay marked.
                item->setBackground(QBrush());
                item->setToolTip({});
            }
        }
        const SurveyRowView& shown = view.rows[static_cast<std::size_t>(r)];
        table_->item(r, delta)->setText(qs(shown.delta));
        table_->item(r, delta)->setToolTip(qs(shown.deltaTip));
        table_->item(r, standardAxles)->setText(qs(shown.standardAxles));
        table_->item(r, standardAxles)->setToolTip(qs(shown.standardAxlesTip));
    }
    for (const SurveyCellFault& fault : view.faults) {
        // The fault's column number is used as the table's, so both enumerations must number the
        // typed columns alike.
        if (QTableWidgetItem* item = table_->item(static_cast<int>(fault.row), static_cast<int>(fault.column))) {
            item->setBackground(badCell);
            // A cell with several faults collects their messages in one tip, a line for each.
            const QString tip = item->toolTip();
            item->setToolTip(tip.isEmpty() ? qs(fault.message) : tip + QLatin1Char('\n') + qs(fault.message));
        }
    }
    // Ns_ stays empty unless the view also offers a value for the initial axle loads, and the
    // adopt button is enabled only while Ns_ is set.
    Ns_ = view.initialAxleLoads ? view.conversion.Ns : std::nullopt;
    total_->setText(qs(view.total));
    adopt_->setEnabled(Ns_.has_value());
    converting_ = false;
}

// The survey last opened or saved in this run, else the folder of surveys.
std::string AxleLoadDialog::surveyStartPath() const {
    return lastPath_.empty() ? startPath(FileKind::survey, {}) : lastPath_;
}

void AxleLoadDialog::openTable() {
    // An empty table is replaced without a question, as is one whose texts equal those last opened
    // or saved.
    if (const std::vector<AxleGroupText> typed = rows(); !typed.empty() && typed != savedRows_) {
        switch (dialogs_.askSaveChanges("轴载表中有尚未保存的行。\r打开另一个表之前，是否保存它们？",
                                        std::string(openSurveyTitle))) {
        case UnsavedChanges::save:
            // A cancelled or failed save also ends the opening, so the typed rows stay in the
            // table.
            if (!saveTable()) return;
            break;
        case UnsavedChanges::discard: break;
        case UnsavedChanges::cancel: return;
        }
    }
    const std::optional<std::string> path =
        dialogs_.openPath({std::string(openSurveyTitle), std::string(tableFilter), surveyStartPath()});
    if (!path) return;
    lastPath_ = *path;
    rememberFolder(FileKind::survey, *path);
    try {
        // When expand returns nothing, or reading throws, the table and savedRows_ keep their
        // former contents.
        if (const auto opened = vehicles_.expand(readAxleLoadTable(*path), std::string(openSurveyTitle))) {
            setRows(*opened);
            // Read back from the cells, so that later comparisons are between texts that took the
            // same way through the table.
            savedRows_ = rows();
        }
    } catch (const AxleLoadTableError& error) {
        dialogs_.showMessage(error.what(), std::string(openSurveyTitle));
    }
}

bool AxleLoadDialog::saveTable() {
    const std::optional<std::string> path =
        chooseSaveDestination(dialogs_, {std::string(saveSurveyTitle), std::string(tableFilter), surveyStartPath()});
    if (!path) return false;
    lastPath_ = *path;
    rememberFolder(FileKind::survey, *path);
    try {
        writeAxleLoadTable(*path, rows());
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), std::string(saveSurveyTitle));
        return false;
    }
    // Reached only after the write succeeded; after a failure the rows still count as unsaved.
    savedRows_ = rows();
    return true;
}

void AxleLoadDialog::setSurvey(const std::vector<AxleGroupText>& rows, bool adopted) {
    setRows(rows);
    savedRows_ = rows;
    adopted_ = adopted ? adoptedSurvey(surveyView(rows)) : std::nullopt;
}

void AxleLoadDialog::adopt() {
    // Evaluated afresh without an exempt row, so a new row still being typed is judged like the
    // others here. The button can therefore be enabled and this still yield nothing, in which case
    // the dialog stays open.
    std::optional<TrafficSurvey> adopted = adoptedSurvey(surveyView(rows()));
    if (!adopted) return;
    const std::string initialAxleLoads = initialAxleLoadsText(adopted->conversion.Ns);
    // The text is taken from the survey before this move. adopted_ is set before the input field,
    // so that code reacting to the field's change finds the matching survey.
    adopted_ = std::move(adopted);
    setDesignInputField(controls_, DesignField::initialAxleLoads, initialAxleLoads);
    close();
}

}  // namespace korvane
