/*
 * Turns row states into colours and builds the labels, warning group, range boxes and table that
 * the design panels share. The colour functions all start from the palette's text for a state, so
 * a state with no colour there leaves the widget as it is. The builders create each widget under
 * the parent given, add it to the caller's layout where one is passed, and hand back the pointers
 * the caller fills later. Nothing is kept between calls.
 */
#include "ui/PanelStyles.h"

#include "ui/QtText.h"
#include "workbench/StatePalette.h"

#include "workbench/CheckViewTexts.h"
#include "workbench/DesignView.h"
#include "workbench/DesignViewTexts.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>

namespace korvane {

// An empty palette entry becomes a default QColor, which is invalid; a caller can tell it from a
// real colour with isValid().
QColor textColour(RowState state) {
    const std::string_view colour = stateColours(state).text;
    return colour.empty() ? QColor() : QColor(qs(colour));
}

QColor backgroundColour(RowState state) {
    const std::string_view colour = stateColours(state).background;
    return colour.empty() ? QColor() : QColor(qs(colour));
}

QString colourSheet(RowState state) {
    const std::string_view colour = stateColours(state).text;
    return colour.empty() ? QString() : QStringLiteral("color: ") + qs(colour);
}

QLabel* liveLabel(QWidget* parent, int width, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    // One text line high plus 4 pixels. The size never follows the text, so the width passed must
    // fit the longest text expected.
    label->setFixedSize(width, QFontMetrics(font).height() + 4);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Without this QLabel guesses the format, and a text that looks like markup would be rendered
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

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

QLabel* addWarningsGroup(QBoxLayout* column, QWidget* parent) {
    auto* plausibility = new QGroupBox(qs(checkWarningsTitle), parent);
    auto* warningsLayout = new QVBoxLayout(plausibility);
    QLabel* warnings = wrappedLabel(plausibility);
    warnings->setObjectName(QStringLiteral("warnings"));
    warningsLayout->addWidget(warnings);
    column->addWidget(plausibility);
    return warnings;
}

QString warningsText(const std::vector<std::string>& warnings, std::string_view none) {
    QStringList lines;
    for (const std::string& warning : warnings) lines << QStringLiteral("• ") + qs(warning);
    // Two warnings a and b give "• a", a line break and "• b"; an empty list gives `none` without
    // a bullet.
    return lines.isEmpty() ? qs(none) : lines.join(QLatin1Char('\n'));
}

std::tuple<QLineEdit*, QLineEdit*, QLineEdit*> addDesignRangeBoxes(QBoxLayout* row, QWidget* parent) {
    const DesignRangeTexts start = defaultDesignRange();
    // Appends a caption and its edit to the row, so the order of the calls below is the order on
    // screen.
    auto box = [&](std::string_view caption, const char* name, const std::string& text) {
        row->addWidget(new QLabel(qs(caption), parent));
        auto* edit = new QLineEdit(qs(text), parent);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setFixedWidth(56);
        row->addWidget(edit);
        return edit;
    };
    QLineEdit* from = box(rangeFromCaption, "designFrom", start.from);
    QLineEdit* to = box(rangeToCaption, "designTo", start.to);
    QLineEdit* step = box(rangeStepCaption, "designStep", start.step);
    row->addWidget(new QLabel(qs(rangeUnitCaption), parent));
    // Takes the spare width, keeping the boxes together at the start of the row.
    row->addStretch(1);
    return {from, to, step};
}

QTableWidget* designTableWidget(std::span<const std::string_view> columns, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QStringLiteral("designTable"));
    // A unit under its quantity: the columns are as narrow as their numbers,
    // so that 结论 is read without scrolling sideways.
    QStringList headers;
    // A title such as "h (m)" becomes "h" over "(m)"; one without a space before the bracket stays
    // on one line.
    for (std::string_view title : columns) headers << qs(title).replace(QStringLiteral(" ("), QStringLiteral("\n("));
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // The height of one line of the table's font plus 6 pixels, applied to each row added later.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows choose a row; Tab goes on to 采用此厚度.
    table->setTabKeyNavigation(false);
    // Sized to the first design's contents, not again on every change.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumHeight(200);
    return table;
}

}  // namespace korvane
