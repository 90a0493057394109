#include "ui/ManualPage.h"

#include "ui/QtText.h"
#include "workbench/AboutBox.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

namespace korvane {

QWidget* createManualWindow(QWidget* parent) {
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(QStringLiteral("manualWindow"));
    window->setWindowTitle(qs(manualTitle));
    auto* text = new QTextBrowser(window);
    text->setObjectName(QStringLiteral("manualText"));
    // mandoc's markup, set as man(1) sets the page: headings a step above
    // the text, an option's text indented.
    text->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: large; margin-top: 12px; margin-bottom: 4px } .Bd-indent { margin-left: 32px }"));
    QFile page(QStringLiteral(":/doc/korvane.1.html"));
    text->setHtml(page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    window->resize(640, 520);
    return window;
}

}  // namespace korvane
