/*
 * Shows the slab thickness design for a stored DesignInput and lets one of its rows be adopted.
 * The range boxes and the readings table hold the typed texts; a change in either leads to
 * refreshDesign, which has designView work out everything afresh and spreads the result over
 * labels, table, chart and buttons. Adopting goes the other way, through controls_, and counts on
 * the inputs coming back by refresh. Edits are told to the observer apart from the refreshing, so
 * code that fills the boxes or readings blocks their signals.
 */
#include "ui/DesignPanel.h"

#include "fileio/FileReplacement.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "ui/CommandButton.h"
#include "ui/DesignChart.h"
#include "ui/FileFolders.h"
#include "ui/GuardedCommand.h"
#include "ui/PanelStyles.h"
#include "ui/QtText.h"
#include "ui/SaveDestination.h"
#include "workbench/DesignViewTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace korvane {
namespace {

constexpr int lOverRColumn = static_cast<int>(designLOverRColumn);
constexpr int bxColumn = static_cast<int>(designBxColumn);
constexpr int verdictColumn = static_cast<int>(designVerdictColumn);

// Tab walks the readings cell by cell, typing or not, and leaves the table
// after its last cell (Shift+Tab before its first), where a plain table
// would wrap round and keep the focus for ever.
class ReadingsTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // The item view's own version turns Tab into a move between cells, so at an edge it is passed
    // over and QWidget's moves the focus to the neighbouring widget.
    bool focusNextPrevChild(bool next) override {
        if (atEdge(next)) return QWidget::focusNextPrevChild(next);
        return QTableWidget::focusNextPrevChild(next);
    }
    // Tab in an open cell editor arrives here as a hint. The text is committed before this, so a
    // reading typed into the last row has already gained a new row below it and Tab moves on into
    // that; an empty last row is left. NoHint keeps the base class from opening another cell's
    // editor before the focus goes.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && atEdge(next)) {
            QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
            QWidget::focusNextPrevChild(next);
            return;
        }
        QTableWidget::closeEditor(editor, hint);
    }

private:
    // With 3 rows of 2 columns the edges are row 2, column 1 going forward and row 0, column 0
    // going back. Without a current cell there is no edge, and the table picks the cell itself.
    bool atEdge(bool next) const {
        const QModelIndex current = currentIndex();
        if (!current.isValid()) return false;
        return next ? current.row() == rowCount() - 1 && current.column() == columnCount() - 1
                    : current.row() == 0 && current.column() == 0;
    }
};

// A row made by insertRow has no items until something is typed or set, so a missing item reads as
// empty text.
QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

DesignPanel::DesignPanel(DesignInputControls& controls, Dialogs& dialogs, ResultsLayout layout, QWidget* parent)
    : QWidget(parent), controls_(controls), dialogs_(dialogs) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(qs(designViewTitle), this);
    auto* inner = new QVBoxLayout(group);

    auto* range = new QHBoxLayout;
    std::tie(from_, to_, step_) = addDesignRangeBoxes(range, group);
    for (const std::pair<QLineEdit*, PanelEdit>& typing :
         {std::pair{from_, PanelEdit::typedFrom}, std::pair{to_, PanelEdit::typedTo},
          std::pair{step_, PanelEdit::typedStep}}) {
        const PanelEdit typed = typing.second;
        // textChanged also fires when code sets the text, so the design follows either way;
        // textEdited fires for typing alone, so the observer hears of the engineer's edits and not
        // of the program's.
        connect(typing.first, &QLineEdit::textChanged, this,
                [this] { runGuarded(dialogs_, [this] { refreshDesign(); }); });
        connect(typing.first, &QLineEdit::textEdited, this, [this, typed] { tell(typed); });
    }
    // The range and what the design says on the left, the Bx readings beside them.
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(range);

    rangeError_ = wrappedLabel(group);
    rangeError_->setObjectName(QStringLiteral("rangeError"));
    rangeError_->setStyleSheet(colourSheet(RowState::failed));
    rangeError_->hide();
    left->addWidget(rangeError_);
    bxProblem_ = wrappedLabel(group);
    bxProblem_->setObjectName(QStringLiteral("bxProblem"));
    bxProblem_->hide();
    left->addWidget(bxProblem_);
    designSummary_ = liveLabel(group, 350, group->font(), Qt::AlignLeft);
    designSummary_->setObjectName(QStringLiteral("designSummary"));
    left->addWidget(designSummary_);
    bxSummary_ = wrappedLabel(group);
    bxSummary_->setObjectName(QStringLiteral("bxSummary"));
    left->addWidget(bxSummary_);
    left->addStretch(1);
    top->addLayout(left, 1);

    auto* readings = new QVBoxLayout;
    readings->addWidget(new QLabel(qs(bxReadingsCaption), group));
    // The one row is the blank one for the next reading. Column 0 takes the thickness and column 1
    // its Bx.
    bxReadings_ = new ReadingsTable(1, 2, group);
    bxReadings_->setObjectName(QStringLiteral("bxReadings"));
    bxReadings_->setHorizontalHeaderLabels({qs(bxReadingsColumns[0]), qs(bxReadingsColumns[1])});
    bxReadings_->verticalHeader()->hide();
    bxReadings_->verticalHeader()->setDefaultSectionSize(bxReadings_->fontMetrics().height() + 6);
    bxReadings_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    bxReadings_->setToolTip(qs(bxReadingsTip));
    bxReadings_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    bxReadings_->setFixedSize(140, 132);
    // itemChanged fires for setItem and setText from code too, which is why restore and
    // setRangeAndReadings block the table's signals.
    connect(bxReadings_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { bxReadingEdited(item); });
    // Delete empties the selected cells, as in a spreadsheet.
    auto* clear = new QShortcut(QKeySequence::Delete, bxReadings_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, this, [this] {
        // Each emptied cell passes through bxReadingEdited by itself, so two filled cells mean two
        // refreshes and two reading edits told.
        for (QTableWidgetItem* item : bxReadings_->selectedItems()) item->setText(QString());
    });
    readings->addWidget(bxReadings_);
    top->addLayout(readings);
    inner->addLayout(top);

    table_ = designTableWidget(designColumns, group);
    // The selection decides which row would be adopted and changes nothing in the design, so the
    // buttons are all that needs updating.
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    inner->addWidget(table_, 2);

    // Created without a parent: the layout below takes it in side by side, while in one column the
    // caller has to place it through chart(). That must come before a refresh shows the chart,
    // since Qt opens a visible widget without a parent as a window of its own.
    chart_ = new DesignChart;
    chart_->setObjectName(QStringLiteral("designChart"));
    // Side by side, under the table; in one column, below the buttons.
    if (layout == ResultsLayout::sideBySide) inner->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    adopt_ = new CommandButton(qs(adoptThicknessCaption), group);
    adopt_->setObjectName(QStringLiteral("adoptThickness"));
    exportTable_ = new CommandButton(qs(exportTableCaption), group);
    exportTable_->setObjectName(QStringLiteral("exportTable"));
    exportChart_ = new CommandButton(qs(exportChartCaption), group);
    exportChart_->setObjectName(QStringLiteral("exportChart"));
    connect(adopt_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { adoptThickness(); }); });
    connect(exportTable_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { exportTable(); }); });
    connect(exportChart_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { exportChart(); }); });
    buttons->addWidget(adopt_);
    buttons->addStretch(1);
    buttons->addWidget(exportTable_);
    buttons->addWidget(exportChart_);
    inner->addLayout(buttons);
    column->addWidget(group);
    if (layout == ResultsLayout::oneColumn) {
        // Three readings in view are enough beside the range; the height goes
        // to the design table, with room for five thicknesses however wide
        // its columns are.
        bxReadings_->setFixedHeight(bxReadings_->horizontalHeader()->sizeHint().height() +
                                    3 * bxReadings_->verticalHeader()->defaultSectionSize() +
                                    2 * bxReadings_->frameWidth());
        table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                                 5 * table_->verticalHeader()->defaultSectionSize() +
                                 table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth() + 4);
    }
}

// Closing the window commits a reading still being typed; by the time the
// base class closes it, this panel's members are gone.
DesignPanel::~DesignPanel() { disconnect(bxReadings_, nullptr, this, nullptr); }

// Takes a committed cell. With 3 rows, text in row 2 adds row 3, while text in row 1 or mere
// spaces add none. The new row has no items, so inserting it does not fire itemChanged and call
// this again.
void DesignPanel::bxReadingEdited(QTableWidgetItem* item) {
    // A row to type the next reading into is always there.
    if (item->row() == bxReadings_->rowCount() - 1 && !item->text().trimmed().isEmpty()) {
        bxReadings_->insertRow(bxReadings_->rowCount());
    }
    // Refreshed before the observer is told, so that design() already counts this reading when the
    // observer runs.
    refreshDesign();
    tell(PanelEdit::reading);
}

// Puts the rows back as bxReadingRows gave them. A recorded list normally ends with the blank row,
// so two readings and a blank come back as 3 rows, not 4; a further row would make the panel's
// texts differ from the recorded state.
void DesignPanel::restore(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings) {
    // Unblocked, each setText would work out a design from a half-restored range, and each setItem
    // would be told as an edit. The blockers last until the function returns, which is harmless to
    // the refresh at the end: it writes to none of these four.
    const QSignalBlocker blockFrom(from_), blockTo(to_), blockStep(step_), blockReadings(bxReadings_);
    from_->setText(qs(range.from));
    to_->setText(qs(range.to));
    step_->setText(qs(range.step));
    // Going through zero rows drops the old items, so no cell of the former readings survives.
    bxReadings_->setRowCount(0);
    bxReadings_->setRowCount(static_cast<int>(readings.size()));
    for (int r = 0; r < static_cast<int>(readings.size()); ++r) {
        const BxReadingText& reading = readings[static_cast<std::size_t>(r)];
        bxReadings_->setItem(r, 0, new QTableWidgetItem(qs(reading.slabThickness)));
        bxReadings_->setItem(r, 1, new QTableWidgetItem(qs(reading.tempStressCoefficient)));
    }
    // The empty test comes first because back() must not be called on an empty vector.
    if (readings.empty() || !readings.back().slabThickness.empty() || !readings.back().tempStressCoefficient.empty())
        bxReadings_->insertRow(bxReadings_->rowCount());
    refreshDesign();
}

DesignRangeTexts DesignPanel::range() const {
    return {from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString()};
}

// Row r of the result is row r of the table, blank rows included, the one for the next reading
// too.
std::vector<BxReadingText> DesignPanel::bxReadingRows() const {
    std::vector<BxReadingText> rows;
    for (int r = 0; r < bxReadings_->rowCount(); ++r) {
        rows.push_back({cellText(bxReadings_, r, 0).toStdString(), cellText(bxReadings_, r, 1).toStdString()});
    }
    return rows;
}

// Unlike restore, this leaves the design alone: until refresh brings the matching inputs, design_
// and the table of thicknesses still show the former ones.
void DesignPanel::setRangeAndReadings(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings) {
    const QSignalBlocker blockFrom(from_), blockTo(to_), blockStep(step_), blockReadings(bxReadings_);
    from_->setText(qs(range.from));
    to_->setText(qs(range.to));
    step_->setText(qs(range.step));
    // Blank rows are cut from the end alone. Of four readings with the last two blank, kept falls
    // from 4 to 2 and the table gets 3 rows; a blank row between two readings stays.
    std::size_t kept = readings.size();
    while (kept > 0 && readings[kept - 1].slabThickness.empty() && readings[kept - 1].tempStressCoefficient.empty())
        --kept;
    // setRowCount keeps the items of rows that remain, so without clearing, the blank row after
    // the last reading could still show an old one.
    bxReadings_->clearContents();
    bxReadings_->setRowCount(static_cast<int>(kept) + 1);
    for (std::size_t r = 0; r < kept; ++r) {
        bxReadings_->setItem(static_cast<int>(r), 0, new QTableWidgetItem(qs(readings[r].slabThickness)));
        bxReadings_->setItem(static_cast<int>(r), 1, new QTableWidgetItem(qs(readings[r].tempStressCoefficient)));
    }
}

// The input is kept because edits to the range or the readings refresh the design without passing
// it again.
void DesignPanel::refresh(const DesignInput& input) {
    input_ = input;
    refreshDesign();
}

// Runs after each change and holds no intermediate state: the whole view is derived from input_
// and the texts as they stand.
void DesignPanel::refreshDesign() {
    DesignView view = designView(input_, range(), bxReadingRows());
    rangeError_->setText(qs(view.rangeError));
    rangeError_->setVisible(!view.rangeError.empty());
    bxProblem_->setText(qs(view.bxProblem));
    setTextColour(bxProblem_, colourSheet(view.bxProblemState));
    bxProblem_->setVisible(!view.bxProblem.empty());
    designShown_ = view.shown;
    // Must be set before fillTable, which scrolls by design_.thinnestAdequate and, by changing the
    // selection, already sets off updateButtons, which looks up its row in design_.
    design_ = std::move(view.design);

    designSummary_->setText(qs(view.summary));
    bxSummary_->setText(qs(view.bxSummary));
    setTextColour(bxSummary_, view.bxSummaryAssumed ? colourSheet(RowState::assumed) : QString());
    fillTable(std::move(view.rows));
    chart_->setDesign(design_, input_.slabThickness);
    chart_->setVisible(designShown_);
    updateButtons();
}

// Updates the table in place, reusing its items. Equal rows return at once, so selection and
// scroll position stay untouched.
void DesignPanel::fillTable(std::vector<DesignRowView> rows) {
    // While the slab thickness is typed, the design stays the same.
    if (rows == shownRows_) return;
    // Also true when the table was empty in between, so the columns are then fitted to their
    // contents again.
    const bool first = shownRows_.empty();
    shownRows_ = std::move(rows);

    // The selection follows the thickness it was on, not its row number.
    const QString selected = selectedThickness();
    // Each changed item repaints its own cell; the rest of the table and its
    // header stay as they are drawn.
    table_->clearSelection();
    // Shrinking deletes the surplus rows' items; added rows start without any, hence the null
    // check below.
    table_->setRowCount(static_cast<int>(shownRows_.size()));
    int selectedRow = -1;
    QFont plain = table_->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(shownRows_.size()); ++r) {
        const DesignRowView& shown = shownRows_[static_cast<std::size_t>(r)];
        const bool thinnest = shown.state == RowState::thinnest;
        const QColor background = backgroundColour(shown.state);
        const QColor verdictColour = textColour(shown.state);
        const QColor bxColour = shown.bxAssumed ? textColour(RowState::assumed) : QColor();
        for (int c = 0; c < static_cast<int>(shown.cells.size()); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == verdictColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            // Only what changed: each change is a signal the view answers.
            const QBrush backgroundBrush = background.isValid() ? QBrush(background) : QBrush();
            // An invalid colour stands for the default and becomes a plain QBrush, which is also
            // what an item without a brush of its own returns, so such cells compare equal and are
            // not set.
            const QColor colour = c == verdictColumn ? verdictColour : c == bxColumn ? bxColour : QColor();
            const QBrush foreground = colour.isValid() ? QBrush(colour) : QBrush();
            // The Bx column uses its own tip even when that is empty, whereas the L/r column falls
            // back to the row's tip.
            const std::string& tip = c == lOverRColumn && !shown.lOverRTip.empty() ? shown.lOverRTip
                                     : c == bxColumn                               ? shown.bxTip
                                                                                   : shown.tip;
            const QString text = qs(shown.cells[static_cast<std::size_t>(c)]);
            if (item->text() != text) item->setText(text);
            if (item->toolTip() != qs(tip)) item->setToolTip(qs(tip));
            if (item->background() != backgroundBrush) item->setBackground(backgroundBrush);
            if (item->foreground() != foreground) item->setForeground(foreground);
            if (item->font().bold() != thinnest) item->setFont(thinnest ? bold : plain);
        }
        // Matched by text: if 24 was selected in row 3 and a lower start moves it to row 5, row 5
        // is selected. If it is gone, selectedRow stays -1 and nothing is selected.
        if (qs(shown.cells[0]) == selected) selectedRow = r;
    }
    if (first && !shownRows_.empty()) {
        table_->resizeColumnsToContents();
        // Room for an interpolated Bx, which the first design may not have shown.
        const int bxWidth = table_->fontMetrics().horizontalAdvance(QStringLiteral("0.000")) + 16;
        table_->setColumnWidth(bxColumn, std::max(table_->columnWidth(bxColumn), bxWidth));
    }
    if (selectedRow >= 0) table_->selectRow(selectedRow);
    // The table scrolls to the thinnest adequate row just when no selection was carried over. The
    // index is one into the design's rows, so the view's rows have to keep the same order.
    if (design_.thinnestAdequate && selectedRow < 0) {
        table_->scrollToItem(table_->item(static_cast<int>(*design_.thinnestAdequate), 0),
                             QAbstractItemView::PositionAtCenter);
    }
}

// The thickness text identifies a row here and in rowToAdopt. It is empty when nothing is
// selected, which leaves the choice of row to rowToAdopt.
QString DesignPanel::selectedThickness() const {
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    return items.isEmpty() ? QString() : table_->item(items.front()->row(), 0)->text();
}

// Uses the same lookup as adoptThickness, so the button is enabled exactly when there is a row to
// adopt.
void DesignPanel::updateButtons() {
    adopt_->setEnabled(rowToAdopt(design_, selectedThickness().toStdString()) != nullptr);
    exportTable_->setEnabled(designShown_);
    exportChart_->setEnabled(designShown_);
}

void DesignPanel::adoptThickness() {
    const ThicknessRow* row = rowToAdopt(design_, selectedThickness().toStdString());
    // Returns before commandBegins is told, so a call without a row leaves no step open.
    if (!row) return;
    // A copy: each change runs the view again, which rebuilds the rows.
    const Adoption adopted = adoption(*row);
    // One step of 撤销, however many fields and rows it changes.
    tell(PanelEdit::commandBegins);
    // The destructor tells commandEnds on each way out, the early return below and an exception
    // included; otherwise the observer would be left inside an unfinished command.
    struct StepEnd {
        const DesignPanel& panel;
        ~StepEnd() { panel.tell(PanelEdit::commandEnds); }
    } stepEnd{*this};
    setDesignInputField(controls_, DesignField::slabThickness, adopted.slabThickness);
    // Without a Bx for this thickness the input's present coefficient is left as it is.
    if (adopted.tempStressCoefficient) {
        setDesignInputField(controls_, DesignField::tempStressCoefficient, *adopted.tempStressCoefficient);
    }
    if (!adopted.readingRequest) return;
    // Shown before the cell is opened, since a modal message would take the focus from the editor.
    dialogs_.showMessage(adopted.readingRequest->text, adopted.readingRequest->title);
    askForBxReading(adopted.slabThickness);
}

// A row of the readings table for `thickness`, its Bx cell open for typing.
void DesignPanel::askForBxReading(const std::string& thickness) {
    const int row = bxReadings_->rowCount() - 1;  // always empty
    auto* h = new QTableWidgetItem(qs(thickness));
    // Setting the thickness fires itemChanged, and bxReadingEdited adds the next blank row below;
    // row still points at this one.
    bxReadings_->setItem(row, 0, h);
    auto* bx = new QTableWidgetItem;
    bxReadings_->setItem(row, 1, bx);
    bxReadings_->setCurrentItem(bx);
    bxReadings_->setFocus();
    // This opens the editor and returns. The Bx is committed later, as a reading edit outside the
    // adoption's step.
    bxReadings_->editItem(bx);
}

// Shared course of both exports: choose a path, remember it, then call write with the path and
// design_. lastPath is the caller's member, so table and chart each keep their own.
template <class Write>
void DesignPanel::exportDesign(std::string_view title, std::string_view filter, FileKind kind, std::string& lastPath,
                               Write write) {
    // This run's last export of the kind, else the folder it went to before.
    const std::string start = lastPath.empty() ? startPath(kind, {}) : lastPath;
    const std::optional<std::string> path =
        chooseSaveDestination(dialogs_, {std::string(title), std::string(filter), start});
    if (!path) return;
    // Remembered before writing, so after a failed save the next dialog opens on the same path. A
    // cancel has returned by now and changes nothing.
    lastPath = *path;
    rememberFolder(kind, *path);
    // A FileSaveError is reported here under the export's title; other exceptions pass on to the
    // caller.
    try {
        write(*path, design_);
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), std::string(title));
    }
}

void DesignPanel::exportTable() {
    exportDesign("导出板厚设计表格", "CSV 表格(*.csv)|*.csv", FileKind::designTable, lastTablePath_,
                 writeThicknessTableCsv);
}

// The chart writer also needs the trial thickness, which the lambda adds from the last refreshed
// input.
void DesignPanel::exportChart() {
    exportDesign("导出板厚设计图", "SVG 图(*.svg)|*.svg", FileKind::designChart, lastChartPath_,
                 [this](const std::string& path, const ThicknessDesign& design) {
                     writeThicknessChart(path, design, input_.slabThickness);
                 });
}

}  // namespace korvane
