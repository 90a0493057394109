#include "ui/PanelStyles.h"

#include "ui/QtText.h"
#include "workbench/StatePalette.h"

#include <QFontMetrics>
#include <QLabel>

namespace korvane {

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
    label->setFixedSize(width, QFontMetrics(font).height() + 4);
    label->setAlignment(alignment | Qt::AlignVCenter);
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

}  // namespace korvane
