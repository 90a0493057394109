/*
 * Shows the check of the current inputs beside a table and chart of alternative slab thicknesses,
 * both recalculated as the user types. refresh() takes the inputs into input_ and runs both parts;
 * an edit of the range or the Bx readings reruns only the design, on the input_ last taken. The
 * resulting design_ is shared by the table, the chart, the exports and the choice of a thickness
 * to adopt, while shownRows_ remembers what the table displays so that only differences are
 * redrawn. Adopting a thickness writes to the main window's controls.
 */
#include "ui/ResultsView.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/EngineeringNotation.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "fileio/FileReplacement.h"
#include "report/CheckViewTexts.h"
#include "report/DesignViewTexts.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "ui/CommandButton.h"
#include "ui/DesignChart.h"
#include "ui/GuardedCommand.h"
#include "ui/QtDialogs.h"
#include "ui/QtText.h"
#include "ui/SaveDestination.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace korvane {
namespace {

// The values an engineer reads first, in the order of the check.
constexpr std::array<std::string_view, 10> keyValues{
    "trafficClass", "Ne", "Et", "r", "sigmaPs", "sigmaPr", "sigmaTm", "sigmaTr", "combinedStress", "fr"};

// Finds a field by its exact name. The names in keyValues are looked up while the panel is built,
// so a misspelt one throws when the view is constructed, not later during a calculation.
const ResultFieldInfo& resultField(std::string_view name) {
    for (const ResultFieldInfo& field : resultFields()) {
        if (field.name == name) return field;
    }
    throw std::logic_error("no result field " + std::string(name));
}

// "荷载疲劳应力 σpr" is the meaning and its symbol; "交通等级" has none.
std::pair<std::string_view, std::string_view> meaningAndSymbol(std::string_view meaning) {
    // Splits at the last blank, so a meaning that contains blanks itself stays whole. Both parts
    // are views into the text passed in and last only as long as it does.
    const std::size_t blank = meaning.rfind(' ');
    if (blank == std::string_view::npos) return {meaning, {}};
    return {meaning.substr(0, blank), meaning.substr(blank + 1)};
}

// These follow the order of designColumns, as do the plain indices 0 and 3 to 6 in fillTable. A
// column inserted or moved there has to be followed in both places.
constexpr int lOverRColumn = 1;
constexpr int bxColumn = 2;
constexpr int verdictColumn = 7;

// The text colours appear again as style sheets for the labels: 0x1e, 0x84, 0x49 is #1e8449 there.
// Change both together, or the table and the verdict line will show different shades for the same
// state.
const QColor adequateColour(0x1e, 0x84, 0x49);
const QColor inadequateColour(0xc0, 0x39, 0x2b);
const QColor thinnestBackground(0xd5, 0xf5, 0xe3);
const QColor outsideBackground(0xfd, 0xeb, 0xd0);
const QColor failedBackground(0xf2, 0xf2, 0xf2);
const QColor assumedBxColour(0xa0, 0x40, 0x00);

// A label whose text changes on every keystroke: of a fixed size, so that a
// new text repaints it without laying out the whole window again, and plain,
// without the text document a selectable label keeps.
QLabel* liveLabel(QWidget* parent, int width, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    // The width is the caller's, so a text longer than it is cut off, not wrapped.
    label->setFixedSize(width, QFontMetrics(font).height() + 4);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A new style sheet polishes the label again and lays out the window around
// it, even when it is the one the label has.
void setTextColour(QLabel* label, const QString& sheet) {
    if (label->styleSheet() != sheet) label->setStyleSheet(sheet);
}

QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString cellText(const QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    // A cell nobody has typed in has no item at all and reads as empty, the same as one holding
    // only blanks.
    return item ? item->text().trimmed() : QString();
}

}  // namespace

// What one row of the design table shows; complete before the constructor,
// which must be able to destroy the vector of rows.
struct ResultsView::TableRow {
    // Colours left unset stay invalid, which fillTable takes as the table's own colours.
    std::array<QString, designColumns.size()> cells;
    QString tip;
    QString lOverRTip;
    QString bxTip;
    QColor background;
    QColor verdictColour;
    QColor bxColour;
    bool thinnest = false;

    // fillTable leaves the table alone when all rows compare equal, so anything a row displays has
    // to be a member here; otherwise a change in it alone would not be drawn.
    bool operator==(const TableRow&) const = default;
};

// The controls and dialogs are held by reference and must outlive the view. The constructor only
// builds widgets; values appear with the first refresh().
ResultsView::ResultsView(DesignInputControls& controls, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), controls_(controls), dialogs_(dialogs) {
    setObjectName(QStringLiteral("resultsView"));
    setWindowTitle(QStringLiteral("计算结果与板厚设计"));
    auto* layout = new QHBoxLayout(this);
    checkPanel_ = new QWidget(this);
    designPanel_ = new QWidget(this);
    createCheckPanel(checkPanel_);
    createDesignPanel(designPanel_);
    layout->addWidget(checkPanel_, 0);
    // With stretch 1 against 0, width gained by enlarging the window goes to the design.
    layout->addWidget(designPanel_, 1);
    resize(1140, 700);
}

// Closing the window commits a reading still being typed; by the time the
// base class closes it, this view's members are gone.
ResultsView::~ResultsView() { disconnect(bxReadings_, nullptr, this, nullptr); }

void ResultsView::createCheckPanel(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* check = new QGroupBox(qs(checkViewTitle), panel);
    auto* grid = new QGridLayout(check);
    checkGrid_ = grid;
    grid->setHorizontalSpacing(10);
    int row = 0;
    // The counter named row runs over the columns here: the four headings all lie in grid row 0,
    // in columns 0 to 3.
    for (const char* title : {"符号", "含义", "数值", "单位"}) {
        auto* header = new QLabel(QString::fromUtf8(title), check);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        grid->addWidget(header, 0, row++);
    }
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        const ResultFieldInfo& field = resultField(keyValues[i]);
        const auto [meaning, symbol] = meaningAndSymbol(field.meaning);
        // Row 0 holds the headings, so value i stands in grid row i + 1, and the ten values fill
        // rows 1 to 10. arrangeInOneColumn finds the labels again by these positions.
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(qs(symbol), check), line, 0);
        auto* meaningLabel = new QLabel(qs(meaning), check);
        meaningLabel->setWordWrap(true);
        grid->addWidget(meaningLabel, line, 1);
        values_[i] = liveLabel(check, 84, check->font(), Qt::AlignRight);
        // The name is built from the field, as in "value_Ne", so a label can be found by its field
        // whatever its place in the grid.
        values_[i]->setObjectName(qs("value_" + std::string(field.name)));
        grid->addWidget(values_[i], line, 2);
        grid->addWidget(new QLabel(qs(field.unit), check), line, 3);
    }
    grid->setColumnStretch(1, 1);

    QFont large = check->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    constexpr int lineWidth = 356;
    verdict_ = liveLabel(check, lineWidth, large, Qt::AlignLeft);
    verdict_->setObjectName(QStringLiteral("verdict"));
    margin_ = liveLabel(check, lineWidth, check->font(), Qt::AlignLeft);
    margin_->setObjectName(QStringLiteral("margin"));
    calculationError_ = wrappedLabel(check);
    calculationError_->setObjectName(QStringLiteral("calculationError"));
    calculationError_->setStyleSheet(QStringLiteral("color: #c0392b"));
    // With ten values this is row 11, so the verdict, the margin and the error stand in rows 11,
    // 12 and 13, across all four columns. arrangeInOneColumn relies on these three rows and this
    // order.
    const int below = static_cast<int>(keyValues.size()) + 1;
    grid->addWidget(verdict_, below, 0, 1, 4);
    grid->addWidget(margin_, below + 1, 0, 1, 4);
    grid->addWidget(calculationError_, below + 2, 0, 1, 4);
    column->addWidget(check);

    auto* plausibility = new QGroupBox(qs(checkWarningsTitle), panel);
    auto* warningsLayout = new QVBoxLayout(plausibility);
    warnings_ = wrappedLabel(plausibility);
    warnings_->setObjectName(QStringLiteral("warnings"));
    warningsLayout->addWidget(warnings_);
    column->addWidget(plausibility);
    column->addStretch(1);
    panel->setFixedWidth(350);
}

void ResultsView::createDesignPanel(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(qs(designViewTitle), panel);
    auto* inner = new QVBoxLayout(group);

    auto* range = new QHBoxLayout;
    // The text is set before the signal is connected, so filling in the defaults does not start a
    // design while the table, chart and buttons are still to be created.
    auto field = [&](const char* name, std::string_view text) {
        auto* box = new QLineEdit(qs(text), group);
        box->setObjectName(QString::fromUtf8(name));
        box->setFixedWidth(56);
        connect(box, &QLineEdit::textChanged, this, [this] { runGuarded(dialogs_, [this] { refreshDesign(); }); });
        return box;
    };
    range->addWidget(new QLabel(qs(rangeFromCaption), group));
    from_ = field("designFrom", ThicknessRange::defaultFrom);
    range->addWidget(from_);
    range->addWidget(new QLabel(qs(rangeToCaption), group));
    to_ = field("designTo", ThicknessRange::defaultTo);
    range->addWidget(to_);
    range->addWidget(new QLabel(qs(rangeStepCaption), group));
    step_ = field("designStep", ThicknessRange::defaultStep);
    range->addWidget(step_);
    range->addWidget(new QLabel(qs(rangeUnitCaption), group));
    range->addStretch(1);
    // The range and what the design says on the left, the Bx readings beside them.
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(range);

    rangeError_ = wrappedLabel(group);
    rangeError_->setObjectName(QStringLiteral("rangeError"));
    rangeError_->setStyleSheet(QStringLiteral("color: #c0392b"));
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
    // Starts with the one blank row for typing; bxReadingEdited adds the next as soon as this one
    // is used.
    bxReadings_ = new QTableWidget(1, 2, group);
    bxReadings_->setObjectName(QStringLiteral("bxReadings"));
    bxReadings_->setHorizontalHeaderLabels({qs(bxReadingsColumns[0]), qs(bxReadingsColumns[1])});
    bxReadings_->verticalHeader()->hide();
    bxReadings_->verticalHeader()->setDefaultSectionSize(bxReadings_->fontMetrics().height() + 6);
    bxReadings_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    bxReadings_->setToolTip(qs(bxReadingsTip));
    bxReadings_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    bxReadings_->setFixedSize(140, 132);
    // The signal comes for changes made by the program as well as for typing, so askForBxReading
    // and the clearing of cells below also lead to a new design.
    connect(bxReadings_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { bxReadingEdited(item); });
    // Delete empties the selected cells, as in a spreadsheet.
    auto* clear = new QShortcut(QKeySequence::Delete, bxReadings_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(clear, &QShortcut::activated, this, [this] {
        for (QTableWidgetItem* item : bxReadings_->selectedItems()) item->setText(QString());
    });
    readings->addWidget(bxReadings_);
    top->addLayout(readings);
    inner->addLayout(top);

    table_ = new QTableWidget(0, static_cast<int>(designColumns.size()), group);
    table_->setObjectName(QStringLiteral("designTable"));
    QStringList headers;
    for (std::string_view title : designColumns) headers << qs(title);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At most one row can be selected, and always whole, which is why rowToAdopt and fillTable
    // need only the first selected item to know the thickness meant.
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sized to the first design's contents, not again on every change.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(200);
    // Adopting depends on the selected row, so the buttons are set again whenever the selection
    // moves.
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    inner->addWidget(table_, 2);

    chart_ = new DesignChart(group);
    chart_->setObjectName(QStringLiteral("designChart"));
    inner->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    adopt_ = new CommandButton(qs(adoptThicknessCaption), group);
    adopt_->setObjectName(QStringLiteral("adoptThickness"));
    exportTable_ = new CommandButton(qs(exportTableCaption), group);
    exportTable_->setObjectName(QStringLiteral("exportTable"));
    exportChart_ = new CommandButton(qs(exportChartCaption), group);
    exportChart_->setObjectName(QStringLiteral("exportChart"));
    // Each button's work runs inside runGuarded, so an exception becomes a message instead of
    // leaving the slot.
    connect(adopt_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { adoptThickness(); }); });
    connect(exportTable_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { exportTable(); }); });
    connect(exportChart_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { exportChart(); }); });
    buttons->addWidget(adopt_);
    buttons->addStretch(1);
    buttons->addWidget(exportTable_);
    buttons->addWidget(exportChart_);
    inner->addLayout(buttons);
    column->addWidget(group);
}

// Rebuilds the two panels as one scrolling column, for good: there is no way back to two. A
// repeated call has to return at once, because the steps below look up cells at the positions
// createCheckPanel gave them, and after the first run those have moved.
void ResultsView::arrangeInOneColumn() {
    if (inOneColumn_) return;
    inOneColumn_ = true;

    // The check's values in two halves side by side, each under its own
    // headings, and the verdict lines under both. The meanings would wrap to
    // three lines in half the width: each symbol carries its meaning in its
    // tip instead, and a value without a symbol is named by its meaning.
    constexpr int columns = 4;
    constexpr int meaningColumn = 1;
    for (int line = 1; line <= static_cast<int>(keyValues.size()); ++line) {
        // The casts hold because createCheckPanel puts a QLabel into each of these cells.
        auto* symbol = static_cast<QLabel*>(checkGrid_->itemAtPosition(line, 0)->widget());
        QWidget* meaning = checkGrid_->itemAtPosition(line, meaningColumn)->widget();
        const QString text = static_cast<QLabel*>(meaning)->text();
        if (symbol->text().isEmpty())
            symbol->setText(text);
        else
            symbol->setToolTip(text);
        // The text is read first, since the hidden label is no longer seen. A value without a
        // symbol, such as the traffic class, has just taken it over as its name.
        meaning->hide();
    }
    checkGrid_->itemAtPosition(0, meaningColumn)->widget()->hide();
    constexpr int half = static_cast<int>(keyValues.size()) / 2;
    auto moveCell = [this](int row, int column, int toRow, int toColumn, int span) {
        QWidget* widget = checkGrid_->itemAtPosition(row, column)->widget();
        // Taking a widget out of a layout neither deletes it nor changes its parent, so it can be
        // placed again at once.
        checkGrid_->removeWidget(widget);
        checkGrid_->addWidget(widget, toRow, toColumn, 1, span);
    };
    for (int column = 0; column < columns; ++column) {
        const auto* header = static_cast<QLabel*>(checkGrid_->itemAtPosition(0, column)->widget());
        // The second half needs its own headings, since a widget can stand in only one cell. The
        // meaning heading is copied too, but hidden, which keeps the column offset the same for
        // every cell.
        auto* copy = new QLabel(header->text(), header->parentWidget());
        copy->setFont(header->font());
        copy->setVisible(column != meaningColumn);
        checkGrid_->addWidget(copy, 0, columns + column);
    }
    for (int line = half + 1; line <= 2 * half; ++line) {
        for (int column = 0; column < columns; ++column) moveCell(line, column, line - half, columns + column, 1);
    }
    for (int line = 0; line < 3; ++line) moveCell(2 * half + 1 + line, 0, half + 1 + line, 0, 2 * columns);
    // The meanings are hidden, so their column gives up the spare width to the two unit columns, 3
    // and 7.
    checkGrid_->setColumnStretch(meaningColumn, 0);
    checkGrid_->setColumnStretch(columns - 1, 1);
    checkGrid_->setColumnStretch(2 * columns - 1, 1);
    // Lifts the fixed width from createCheckPanel, which had set the minimum and the maximum
    // alike; with only one released the panel could not follow the column.
    checkPanel_->setMinimumWidth(0);
    checkPanel_->setMaximumWidth(QWIDGETSIZE_MAX);

    // Three readings in view are enough beside the range; the height goes to
    // the design table, with room for five thicknesses however wide its
    // columns are.
    bxReadings_->setFixedHeight(bxReadings_->horizontalHeader()->sizeHint().height() +
                                3 * bxReadings_->verticalHeader()->defaultSectionSize() +
                                2 * bxReadings_->frameWidth());
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             5 * table_->verticalHeader()->defaultSectionSize() +
                             table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth() + 4);

    // A widget takes a new layout only after its old one is gone. Deleting the layout leaves the
    // panels alive as children of this window until the new column takes them over.
    delete layout();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(checkPanel_);
    column->addWidget(designPanel_, 1);
    // The chart leaves the design group and goes to the end of the column. It has to be removed
    // through its present parent, because adding it to the new layout changes that parent.
    chart_->parentWidget()->layout()->removeWidget(chart_);
    column->addWidget(chart_);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("resultsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content is fitted to the width of the window, so only its height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    // The scroll area becomes the owner of the content, which had no parent until now.
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

void ResultsView::refresh() {
    // Taken first, because both steps below work from it. Later edits in this view reuse it
    // without reading the controls again.
    input_ = readDesignInput(controls_);
    // A failed check does not stop the design: the error is shown inside refreshCheck, and the
    // other thicknesses are still calculated.
    refreshCheck(input_);
    refreshDesign();
}

void ResultsView::refreshCheck(const DesignInput& input) {
    std::optional<DesignResult> result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        // Nothing from the previous calculation may stay in view as if it belonged to the new
        // inputs, so values, verdict, margin and warnings are all replaced before returning.
        for (QLabel* value : values_) value->setText(qs(checkNoValue));
        verdict_->setText(qs(checkFailedVerdict));
        setTextColour(verdict_, QStringLiteral("color: #c0392b"));
        margin_->clear();
        // The message may hold carriage returns, which messageBoxText turns into the line breaks a
        // label shows.
        calculationError_->setText(messageBoxText(calculationErrorMessage(error, input, true)));
        calculationError_->show();
        warnings_->setText(qs(checkNoWarningsWithoutResult));
        return;
    }
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        // As engineers write it on screen; the full rendering in the tip.
        const std::string rendered = renderResultField(*result, resultField(keyValues[i]));
        values_[i]->setText(qs(engineeringNotation(rendered)));
        values_[i]->setToolTip(qs(rendered));
    }
    const bool adequate = result->thicknessAdequate;
    // Being outside the method outranks the verdict: such a result is shown in orange whether or
    // not the thickness is adequate.
    const bool outside = isOutsideMethod(*result);
    // The formulas still give a verdict, but it says nothing about a slab.
    const QString colour = outside    ? QStringLiteral("color: #a04000")
                           : adequate ? QStringLiteral("color: #1e8449")
                                      : QStringLiteral("color: #c0392b");
    verdict_->setText(qs(checkVerdict(adequate, outside)));
    setTextColour(verdict_, colour);
    margin_->setText(qs(checkMarginLine(formatNumber(strengthMargin(*result)))));
    calculationError_->clear();
    // Hidden and not just emptied, so the label takes no room while the calculation succeeds.
    calculationError_->hide();

    QStringList lines;
    for (const PlausibilityWarning& warning : plausibilityWarnings(input, *result)) {
        lines << QStringLiteral("• ") + qs(warning.message);
    }
    warnings_->setText(lines.isEmpty() ? qs(checkNoWarnings) : lines.join(QLatin1Char('\n')));
}

// The complete rows of the readings table; a row with one cell filled is
// left out and named, a bad reading refuses them all.
std::optional<BxReadings> ResultsView::readBxReadings() {
    std::vector<BxReadingText> texts;
    std::vector<int> unfinished;
    for (int r = 0; r < bxReadings_->rowCount(); ++r) {
        const QString h = cellText(bxReadings_, r, 0), bx = cellText(bxReadings_, r, 1);
        if (h.isEmpty() && bx.isEmpty()) continue;
        if (h.isEmpty() || bx.isEmpty()) {
            // Rows are counted from 1 for the user. With a thickness and Bx in row 1 but only a
            // thickness in row 2, the first is used and the message names row 2.
            unfinished.push_back(r + 1);
            continue;
        }
        texts.push_back({h.toStdString(), bx.toStdString()});
    }
    try {
        // The constructor checks the readings together and throws on a bad one. The unfinished
        // rows are then not mentioned, as the one label shows the error in their place.
        BxReadings readings(texts);
        bxProblem_->setVisible(!unfinished.empty());
        setTextColour(bxProblem_, QStringLiteral("color: #a04000"));
        bxProblem_->setText(qs(unfinishedBxReadings(unfinished)));
        return readings;
    } catch (const BxReadingError& error) {
        setTextColour(bxProblem_, QStringLiteral("color: #c0392b"));
        bxProblem_->setText(qs(error.what()));
        bxProblem_->show();
        // No value tells refreshDesign to show no design at all, instead of one that ignores what
        // was typed.
        return std::nullopt;
    }
}

void ResultsView::bxReadingEdited(QTableWidgetItem* item) {
    // A row to type the next reading into is always there.
    if (item->row() == bxReadings_->rowCount() - 1 && !item->text().trimmed().isEmpty()) {
        // A new row has no items yet, so adding it reports no item change and does not lead back
        // into this method.
        bxReadings_->insertRow(bxReadings_->rowCount());
    }
    refreshDesign();
}

void ResultsView::refreshDesign() {
    std::optional<ThicknessRange> range;
    // An invalid range leaves the optional empty and the work goes on, so the readings are checked
    // too and both problems can be seen at once.
    try {
        range.emplace(from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString());
        rangeError_->hide();
    } catch (const ThicknessRangeError& error) {
        rangeError_->setText(QString::fromStdString(error.what()));
        rangeError_->show();
    }
    const std::optional<BxReadings> readings = readBxReadings();
    designShown_ = range && readings;
    if (designShown_) {
        design_ = designSlabThickness(input_, *range, *readings);
    } else {
        // An empty design clears the table, the summaries and the thickness to adopt through the
        // same calls as a valid one, so no numbers from the last valid input remain.
        design_ = {};
    }

    designSummary_->setText(qs(designSummary(design_)));
    const bool assumed =
        std::any_of(design_.rows.begin(), design_.rows.end(), [](const ThicknessRow& row) { return row.bxAssumed(); });
    bxSummary_->setText(qs(bxAssumption(design_) + bxCheckRequest(design_)));
    setTextColour(bxSummary_, assumed ? QStringLiteral("color: #a04000") : QString());
    // The selection is restored in here, so the buttons are set after it. Selection signals may
    // already call updateButtons on the way, which is why design_ is complete before the table is
    // touched.
    fillTable();
    chart_->setDesign(design_, input_.slabThickness);
    chart_->setVisible(designShown_);
    updateButtons();
}

// Works in two stages: first it describes every row as a TableRow, then it compares these with
// what is shown and changes only the cells that differ, keeping the user's selection and place.
void ResultsView::fillTable() {
    const std::string slabLength = formatNumber(parseNumberPrefix(input_.slabLength));
    std::vector<TableRow> rows(design_.rows.size());
    for (std::size_t i = 0; i < design_.rows.size(); ++i) {
        const ThicknessRow& row = design_.rows[i];
        TableRow& shown = rows[i];
        shown.cells[0] = qs(row.slabThickness);
        shown.cells[bxColumn] = qs(row.bx.text);
        shown.bxTip = qs(bxSourceTip(row));
        if (row.bxAssumed()) shown.bxColour = assumedBxColour;
        // With no adequate thickness the optional is empty and equals no index, so no row is
        // marked.
        shown.thinnest = design_.thinnestAdequate == i;
        // Null when this thickness could not be calculated. The row stays in the table with its
        // thickness and Bx, its stress cells are blank, and the reason goes into the tip.
        if (const ThicknessCheck* check = row.check()) {
            shown.cells[lOverRColumn] = qs(lOverRText(*check));
            shown.lOverRTip = qs(lOverRTip(*check, slabLength));
            shown.cells[3] = qs(formatNumber(check->sigmaPr));
            shown.cells[4] = qs(formatNumber(check->sigmaTr));
            shown.cells[5] = qs(formatNumber(check->combinedStress));
            shown.cells[6] = qs(formatNumber(check->fr));
            shown.cells[verdictColumn] = qs(verdictText(row));
            if (row.outsideMethod) {
                shown.tip = qs(outsideMethodRowTip);
                shown.background = outsideBackground;
            } else {
                shown.verdictColour = check->thicknessAdequate ? adequateColour : inadequateColour;
            }
            // Comes after the branches above on purpose: it replaces the verdict text, the tip and
            // the background, while the verdict colour set there remains.
            if (shown.thinnest) {
                shown.cells[verdictColumn] = qs(thinnestVerdict(row));
                shown.tip = qs(thinnestRowTip);
                shown.background = thinnestBackground;
            }
            // A mark cut short by the column's width reads in full over it.
            if (row.bxAssumed()) shown.tip += (shown.tip.isEmpty() ? QString() : QStringLiteral("\n")) + shown.bxTip;
        } else {
            shown.cells[verdictColumn] = qs(failedRowVerdict);
            shown.tip = qs(failureText(row));
            shown.background = failedBackground;
        }
    }
    // While the slab thickness is typed, the design stays the same.
    if (rows == shownRows_) return;
    // True also after an invalid range has emptied the table, so the columns are fitted again when
    // rows return.
    const bool first = shownRows_.empty();
    shownRows_ = std::move(rows);

    // The selection follows the thickness it was on, not its row number.
    QString selected;
    if (const QList<QTableWidgetItem*> items = table_->selectedItems(); !items.isEmpty()) {
        // Remembered by its text: if 24 was selected in row 3 and a new range puts 24 in row 5,
        // row 5 is selected afterwards.
        selected = table_->item(items.front()->row(), 0)->text();
    }
    // Each changed item repaints its own cell; the rest of the table and its
    // header stay as they are drawn.
    table_->clearSelection();
    // Surplus rows go together with their items; added rows have none until the loop below creates
    // them.
    table_->setRowCount(static_cast<int>(shownRows_.size()));
    int selectedRow = -1;
    QFont plain = table_->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(shownRows_.size()); ++r) {
        const TableRow& shown = shownRows_[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(shown.cells.size()); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == verdictColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            // Only what changed: each change is a signal the view answers.
            const QBrush background = shown.background.isValid() ? QBrush(shown.background) : QBrush();
            // Only the verdict and Bx columns have a text colour of their own; all others use the
            // table's.
            const QColor colour = c == verdictColumn ? shown.verdictColour : c == bxColumn ? shown.bxColour : QColor();
            const QBrush foreground = colour.isValid() ? QBrush(colour) : QBrush();
            // The Bx column explains where its value comes from, and lOverRColumn has its own tip
            // when the row was calculated. Every other cell shows the tip of the row.
            const QString& tip = c == lOverRColumn && !shown.lOverRTip.isEmpty() ? shown.lOverRTip
                                 : c == bxColumn                                 ? shown.bxTip
                                                                                 : shown.tip;
            if (item->text() != shown.cells[c]) item->setText(shown.cells[c]);
            if (item->toolTip() != tip) item->setToolTip(tip);
            if (item->background() != background) item->setBackground(background);
            if (item->foreground() != foreground) item->setForeground(foreground);
            // Only boldness is compared, as it is the one thing in which the two fonts differ.
            if (item->font().bold() != shown.thinnest) item->setFont(shown.thinnest ? bold : plain);
        }
        // If the selected thickness is no longer in the range, no row matches, nothing is
        // selected, and the thinnest adequate row is what would be adopted.
        if (shown.cells[0] == selected) selectedRow = r;
    }
    if (first && !shownRows_.empty()) {
        table_->resizeColumnsToContents();
        // Room for an interpolated Bx, which the first design may not have shown.
        const int bxWidth = table_->fontMetrics().horizontalAdvance(QStringLiteral("0.000")) + 16;
        table_->setColumnWidth(bxColumn, std::max(table_->columnWidth(bxColumn), bxWidth));
    }
    if (selectedRow >= 0) table_->selectRow(selectedRow);
    // Scrolls to the recommended row only when the user has selected nothing, so typing does not
    // pull the table away from the row being studied.
    if (design_.thinnestAdequate && selectedRow < 0) {
        table_->scrollToItem(table_->item(static_cast<int>(*design_.thinnestAdequate), 0),
                             QAbstractItemView::PositionAtCenter);
    }
}

// The selected row has priority, even if its thickness is not adequate; without a selection it is
// the thinnest adequate one, and null if there is neither. The pointer leads into design_ and is
// void after the next refreshDesign.
const ThicknessRow* ResultsView::rowToAdopt() const {
    if (const QList<QTableWidgetItem*> items = table_->selectedItems(); !items.isEmpty()) {
        const auto row = static_cast<std::size_t>(items.front()->row());
        // While fillTable is at work the table can still have more rows than the new design, and
        // its selection signals already lead here, so the index is checked first.
        if (row < design_.rows.size()) return &design_.rows[row];
    }
    return design_.thinnestAdequate ? &design_.rows[*design_.thinnestAdequate] : nullptr;
}

void ResultsView::updateButtons() {
    adopt_->setEnabled(rowToAdopt() != nullptr);
    // An export writes design_, so it is offered only while the range and the readings are valid.
    exportTable_->setEnabled(designShown_);
    exportChart_->setEnabled(designShown_);
}

// Puts the chosen thickness into the main window, and with it the Bx if that rests on the user's
// readings. A merely assumed Bx is not written; the user is asked to read it and is taken to the
// cell for it.
void ResultsView::adoptThickness() {
    const ThicknessRow* row = rowToAdopt();
    if (!row) return;
    // Copies: each change runs the view again, which rebuilds the rows.
    const ThicknessRow adopted = *row;
    setDesignInputField(controls_, DesignField::slabThickness, adopted.slabThickness);
    if (adopted.bx.source == BxSource::reading || adopted.bx.source == BxSource::interpolated) {
        setDesignInputField(controls_, DesignField::tempStressCoefficient, adopted.bx.text);
        return;
    }
    // Any other source needs nothing more: the thickness alone has changed, and the coefficient in
    // the main window stays.
    if (!adopted.bxAssumed()) return;
    dialogs_.showMessage(bxReadingRequest(adopted), std::string(adoptThicknessCaption));
    askForBxReading(adopted.slabThickness);
}

// A row of the readings table for `thickness`, its Bx cell open for typing.
void ResultsView::askForBxReading(const std::string& thickness) {
    const int row = bxReadings_->rowCount() - 1;  // always empty
    auto* h = new QTableWidgetItem(qs(thickness));
    // Setting the item reports a change, so bxReadingEdited adds a new blank row below and
    // recalculates. The row number was taken before that and still points to this line.
    bxReadings_->setItem(row, 0, h);
    auto* bx = new QTableWidgetItem;
    bxReadings_->setItem(row, 1, bx);
    bxReadings_->setCurrentItem(bx);
    bxReadings_->setFocus();
    // Until a value is typed the row has a thickness but no Bx, so readBxReadings leaves it out
    // and names it as unfinished.
    bxReadings_->editItem(bx);
}

// The path common to both exports: ask for a destination, remember it, write design_ and report a
// failure under the export's own title. `write` is called with the path and the design and signals
// failure by throwing FileSaveError.
template <class Write>
void ResultsView::exportDesign(std::string_view title, std::string_view filter, std::string& lastPath, Write write) {
    const std::optional<std::string> path =
        chooseSaveDestination(dialogs_, {std::string(title), std::string(filter), lastPath});
    if (!path) return;
    // Kept before writing, so after a failure the next attempt starts from the same path. Table
    // and chart each pass a variable of their own, so one does not change the other's suggestion.
    lastPath = *path;
    try {
        write(*path, design_);
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), std::string(title));
    }
}

void ResultsView::exportTable() {
    exportDesign("导出板厚设计表格", "CSV 表格(*.csv)|*.csv", lastTablePath_, writeThicknessTableCsv);
}

void ResultsView::exportChart() {
    // The chart also needs the current slab thickness, which the common call does not pass, so the
    // lambda adds it from input_.
    exportDesign("导出板厚设计图", "SVG 图(*.svg)|*.svg", lastChartPath_,
                 [this](const std::string& path, const ThicknessDesign& design) {
                     writeThicknessChart(path, design, input_.slabThickness);
                 });
}

}  // namespace korvane
