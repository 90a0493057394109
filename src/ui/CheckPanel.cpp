/*
 * Builds a grid of key values with the verdict, margin, error and warnings below, then refreshes
 * the texts from a CheckView. The constructor decides the arrangement once and stores the value
 * labels in the order of the key lines; showCheck() later fills them by index. The view's values
 * must therefore begin with the key lines in that same order.
 */
#include "ui/CheckPanel.h"

#include "ui/PanelStyles.h"
#include "ui/QtText.h"
#include "workbench/CheckViewTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

CheckPanel::CheckPanel(ResultsLayout layout, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* check = new QGroupBox(qs(checkViewTitle), this);
    auto* grid = new QGridLayout(check);
    grid->setHorizontalSpacing(10);
    const bool halves = layout == ResultsLayout::oneColumn;
    std::vector<const CheckLine*> keys;
    for (const CheckLine& line : checkLines()) {
        if (line.key) keys.push_back(&line);
    }
    // Side by side: symbol, meaning, value, unit. In one column, the values
    // in two halves side by side, each under its own headings: the meanings
    // would wrap to three lines in half the width, so each symbol carries its
    // meaning in its tip instead, and a value without a symbol is named by
    // its meaning.
    const std::vector<const char*> headings =
        halves ? std::vector{"符号", "数值", "单位"} : std::vector{"符号", "含义", "数值", "单位"};
    const int columns = static_cast<int>(headings.size());
    // The odd value goes to the left half: seven keys give (7 + 1) / 2 = 4 rows, four values on
    // the left and three on the right.
    const int perColumn = halves ? static_cast<int>(keys.size() + 1) / 2 : static_cast<int>(keys.size());
    for (int half = 0; half < (halves ? 2 : 1); ++half) {
        for (int c = 0; c < columns; ++c) {
            auto* header = new QLabel(QString::fromUtf8(headings[static_cast<std::size_t>(c)]), check);
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
            grid->addWidget(header, 0, half * columns + c);
        }
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CheckLine& field = *keys[i];
        // Row 0 holds the headings, hence the + 1. In halves with four rows and three columns, key
        // 4 lands in row 4 % 4 + 1 = 1, starting at column 4 / 4 * 3 = 3.
        const int line = static_cast<int>(i) % perColumn + 1;
        int c = static_cast<int>(i) / perColumn * columns;
        auto* symbol = new QLabel(qs(field.symbol), check);
        grid->addWidget(symbol, line, c++);
        if (halves) {
            if (field.symbol.empty())
                symbol->setText(qs(field.meaning));
            else
                symbol->setToolTip(qs(field.meaning));
        } else {
            auto* meaningLabel = new QLabel(qs(field.meaning), check);
            meaningLabel->setWordWrap(true);
            grid->addWidget(meaningLabel, line, c++);
        }
        QLabel* value = values_.emplace_back(liveLabel(check, 84, check->font(), Qt::AlignRight));
        // The object name is built from the field's name, so each value label can be found by it.
        value->setObjectName(qs("value_" + std::string(field.field)));
        grid->addWidget(value, line, c++);
        grid->addWidget(new QLabel(qs(field.unit), check), line, c);
    }
    if (halves) {
        // The last column of each half, the unit, takes up spare width, which keeps symbols and
        // values close together. Side by side, the meaning column takes it instead.
        grid->setColumnStretch(columns - 1, 1);
        grid->setColumnStretch(2 * columns - 1, 1);
    } else {
        grid->setColumnStretch(1, 1);
    }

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
    calculationError_->setStyleSheet(colourSheet(RowState::failed));
    const int below = perColumn + 1;
    // Read after the cells are placed, so that the lines below span every column in either
    // arrangement.
    const int span = grid->columnCount();
    grid->addWidget(verdict_, below, 0, 1, span);
    grid->addWidget(margin_, below + 1, 0, 1, span);
    grid->addWidget(calculationError_, below + 2, 0, 1, span);
    column->addWidget(check);

    warnings_ = addWarningsGroup(column, this);
    column->addStretch(1);
    if (layout == ResultsLayout::sideBySide) setFixedWidth(350);
}

void CheckPanel::showCheck(const CheckView& view) {
    // Runs over the labels, not the view's values, so the view must supply at least as many values
    // as there are labels.
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // As engineers write it on screen; the full rendering in the tip.
        values_[i]->setText(qs(view.values[i].shown));
        if (view.computed) values_[i]->setToolTip(qs(view.values[i].full));
    }
    verdict_->setText(qs(view.verdict));
    setTextColour(verdict_, colourSheet(view.verdictState));
    margin_->setText(qs(view.marginLine));
    calculationError_->setText(qs(view.error));
    // The error line takes up room only while the inputs do not compute.
    calculationError_->setVisible(!view.computed);
    warnings_->setText(warningsText(view.warnings, view.noWarnings));
}

}  // namespace korvane
