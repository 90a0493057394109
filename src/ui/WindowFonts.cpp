#include "ui/WindowFonts.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace korvane {

void chooseWindowFonts() {
    QFont font = QApplication::font();
    const QString desktop = font.family();
    QStringList families{QStringLiteral("Noto Sans CJK SC")};
    if (desktop != families.front()) families << desktop;
    font.setFamilies(families);
    // Also replaces the fonts a desktop theme sets for menus, tips and boxes.
    QApplication::setFont(font);
}

}  // namespace korvane
