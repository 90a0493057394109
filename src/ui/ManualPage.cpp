/*
 * Turns the scdoc manual page into HTML and shows it in a window. The text is taken line by line:
 * consecutive lines gather into a paragraph, which a blank line, a heading or a change of
 * indentation closes, while emphasis is resolved within each line. The page comes from the
 * program's own Qt resources, so no file has to be installed beside it.
 */
#include "ui/ManualPage.h"

#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace korvane {
namespace {

// A null character is neither letter nor number, so the start and the end of a line count as word
// edges.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// Bold between asterisks, underline between underscores that stand at a word's
// edge (an underscore inside a word such as XDG_DATA_HOME is a character),
// a backslash escapes the next character.
QString inlineHtml(const QString& line) {
    QString html;
    bool bold = false;
    bool underline = false;
    QChar last;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        const QChar next = i + 1 < line.size() ? line[i + 1] : QChar();
        // A backslash at the very end of a line has nothing to escape and is written as it stands.
        // The escaped character becomes the previous one, so an underscore after it is judged by
        // that character.
        if (c == QLatin1Char('\\') && !next.isNull()) {
            html += QString(next).toHtmlEscaped();
            last = next;
            ++i;
            continue;
        }
        if (c == QLatin1Char('*')) {
            html += bold ? QStringLiteral("</b>") : QStringLiteral("<b>");
            // In "_file_" the first underscore follows nothing and opens, and the second closes
            // because nothing follows it. In XDG_DATA_HOME the underscore follows G with no
            // underline open, so it is plain text. The underline is rendered as italics.
            bold = !bold;
        } else if (c == QLatin1Char('_') && (!isWordCharacter(last) || (underline && !isWordCharacter(next)))) {
            html += underline ? QStringLiteral("</i>") : QStringLiteral("<i>");
            underline = !underline;
        } else {
            html += QString(c).toHtmlEscaped();
        }
        last = c;
    }
    // Emphasis does not carry over to the next line: what is still open is closed here, which
    // keeps each line's HTML complete.
    if (underline) html += QStringLiteral("</i>");
    if (bold) html += QStringLiteral("</b>");
    return html;
}

}  // namespace

QString manualPageHtml(std::string_view scdoc) {
    const QStringList lines = QString::fromUtf8(scdoc.data(), static_cast<qsizetype>(scdoc.size())).split('\n');
    QString html;
    QString paragraph;
    bool indented = false;
    // Uses the indentation in force when it is called, so it has to run before the flag takes the
    // value of a new line.
    auto endParagraph = [&] {
        if (paragraph.isEmpty()) return;
        html += (indented ? QStringLiteral("<p style=\"margin-left: 2em\">") : QStringLiteral("<p>")) + paragraph +
                QStringLiteral("</p>");
        paragraph.clear();
    };
    // The first line names the page, as "korvane(1)": the window's title says it.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.trimmed().isEmpty()) {
            endParagraph();
            continue;
        }
        if (line.startsWith(QStringLiteral("# "))) {
            endParagraph();
            html += QStringLiteral("<h3>") + inlineHtml(line.mid(2).trimmed()) + QStringLiteral("</h3>");
            continue;
        }
        const bool tab = line.startsWith(QLatin1Char('\t'));
        if (tab != indented) endParagraph();
        indented = tab;
        line = line.trimmed();
        const bool lineBreak = line.endsWith(QStringLiteral("++"));
        if (lineBreak) line.chop(2);
        // Source lines of one paragraph are joined by a space, except straight after a forced
        // break, where it would begin the new line.
        if (!paragraph.isEmpty() && !paragraph.endsWith(QStringLiteral("<br>"))) paragraph += QLatin1Char(' ');
        paragraph += inlineHtml(line);
        if (lineBreak) paragraph += QStringLiteral("<br>");
    }
    endParagraph();
    return html;
}

QWidget* createManualWindow(QWidget* parent) {
    // The window flag gives it a frame of its own although it has a parent; the parent still
    // deletes it.
    auto* window = new QWidget(parent, Qt::Window);
    window->setObjectName(QStringLiteral("manualWindow"));
    window->setWindowTitle(QStringLiteral("Korvane 使用说明"));
    auto* text = new QTextBrowser(window);
    text->setObjectName(QStringLiteral("manualText"));
    QFile page(QStringLiteral(":/doc/korvane.1.scd"));
    // If the resource cannot be opened the page is empty, and the window opens without text.
    const QByteArray scdoc = page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    text->setHtml(manualPageHtml(std::string_view(scdoc.constData(), static_cast<std::size_t>(scdoc.size()))));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    window->resize(640, 520);
    return window;
}

}  // namespace korvane
