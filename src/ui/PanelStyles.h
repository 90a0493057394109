#pragma once

#include "workbench/RowState.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace korvane {

// The palette's colours of a state for a widget (invalid: the widget's own),
// and as a label's style sheet ("color: #c0392b"; empty for a plain state).
QColor textColour(RowState state);
QColor backgroundColour(RowState state);
QString colourSheet(RowState state);

// A label whose text changes on every keystroke: of a fixed size, so that a
// new text repaints it without laying out the whole window again, and plain,
// without the text document a selectable label keeps.
QLabel* liveLabel(QWidget* parent, int width, const QFont& font, Qt::Alignment alignment);

// A new style sheet polishes the label again and lays out the window around
// it, even when it is the one the label has: set only when it changes.
void setTextColour(QLabel* label, const QString& sheet);

// A selectable label of plain text that wraps.
QLabel* wrappedLabel(QWidget* parent);

// 合理性提示 at the foot of `column`: the label the warnings are shown in.
QLabel* addWarningsGroup(QBoxLayout* column, QWidget* parent);
// The warnings one to a line, or what is said when there are none.
QString warningsText(const std::vector<std::string>& warnings, std::string_view none);

// 板块厚度 自 … m 至 … m，步长 … m into `row`, from the default range: the
// boxes from, to and step.
std::tuple<QLineEdit*, QLineEdit*, QLineEdit*> addDesignRangeBoxes(QBoxLayout* row, QWidget* parent);

// A design table: whole rows selected one at a time, read-only, one line a
// row, the last column stretched.
QTableWidget* designTableWidget(std::span<const std::string_view> columns, QWidget* parent);

}  // namespace korvane
