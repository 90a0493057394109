#pragma once

#include "workbench/RowState.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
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

}  // namespace korvane
