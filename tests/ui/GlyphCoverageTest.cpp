// Every text the window can show is drawn through the window's fonts and
// each of its characters must come out as ink: a font may map a character to
// an empty glyph (WenQuanYi Micro Hei does so for Ⅴ), which Qt's font
// fallback takes for a drawn one.
#include "FormUnderTest.h"

#include "calc/CalculateDesign.h"
#include "input/DesignFields.h"
#include "report/ReportContent.h"
#include "report/ReportDocument.h"
#include "ui/AxleLoadDialog.h"
#include "ui/ResultsView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QRawFont>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <set>

using namespace korvane;
using korvane::support::qs;

namespace {

// Whether `font`, with Qt's fallback behind it, draws `character` as ink.
bool drawsInk(char32_t character, const QFont& font) {
    // The count of 1 is in code points, so a character above U+FFFF becomes a surrogate pair here
    // and is still laid out as one.
    const QString text = QString::fromUcs4(&character, 1);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Fallback may hand the character to another font, so the outline is looked up in the run's
    // own raw font, not in `font`. Glyph 0 is the missing-character glyph; it often has an outline
    // of its own, so an ink test alone would accept it.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            if (glyph != 0 && !run.rawFont().pathForGlyph(glyph).isEmpty()) return true;
        }
    }
    return false;
}

// The characters of `texts` that `font` leaves blank, each once.
QString blankCharacters(const QStringList& texts, const QFont& font) {
    std::set<char32_t> seen;
    QString blanks;
    for (const QString& text : texts) {
        for (char32_t c : text.toUcs4()) {
            // The insert comes last in the condition: blanks and control characters never enter
            // `seen`, and a repeated character is laid out only once.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control || !seen.insert(c).second) continue;
            // Ⅴ, for example, adds "Ⅴ (U+2164) ", and a shorter code is padded with zeros to four
            // digits.
            if (!drawsInk(c, font))
                blanks += QString::fromUcs4(&c, 1) + QStringLiteral(" (U+%1) ").arg(c, 4, 16, QChar('0'));
        }
    }
    return blanks;
}

// Markup has to be resolved first: an entity such as &sup2; would otherwise be checked as the
// letters that spell it, and the ² it displays would be missed.
QString plain(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// What a window and everything in it show, gathered per font.
void gatherShownTexts(QWidget* window, std::map<QString, std::pair<QFont, QStringList>>& byFont) {
    // findChildren descends through all levels but leaves out the window itself, hence the
    // prepend.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // The first widget with a given font creates the entry; later ones with an equal font
        // string append to the same list.
        QStringList& texts =
            byFont.try_emplace(widget->font().toString(), widget->font(), QStringList{}).first->second.second;
        texts << widget->windowTitle() << plain(widget->toolTip()) << widget->statusTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << plain(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) texts << frame->title();
        if (auto* document = qobject_cast<QTextEdit*>(widget)) texts << document->toPlainText();
        if (auto* box = qobject_cast<QLineEdit*>(widget)) texts << box->text() << box->placeholderText();
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        }
        // Cells are read from the model, so rows scrolled out of sight count too. Repeated texts
        // do no harm, as blankCharacters skips characters already seen.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) texts << model->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < model->rowCount(); ++r) {
                texts << model->headerData(r, Qt::Vertical).toString();
                for (int c = 0; c < model->columnCount(); ++c) {
                    texts << model->index(r, c).data().toString()
                          << plain(model->index(r, c).data(Qt::ToolTipRole).toString());
                }
            }
        }
        for (QAction* action : widget->actions()) texts << action->text() << plain(action->toolTip());
    }
}

}  // namespace

class GlyphCoverageTest : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    // QtTest calls this before it creates the application object, so it is static and can't use
    // the fixture.
    static void initMain() { support::startWindowTestProcess(); }

private slots:
    // Runs once, ahead of the first init(), which needs the modal watch created here.
    void initTestCase() { startTestCase(); }
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    // The check itself: a font known to leave Ⅴ blank is caught.
    void aBlankGlyphIsCaught() {
        // Without the family Qt would substitute another font, and the result would say nothing
        // about this one.
        if (!QFontDatabase::hasFamily(QStringLiteral("WenQuanYi Micro Hei")))
            QSKIP("WenQuanYi Micro Hei not installed");
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        QVERIFY(blankCharacters({QStringLiteral("Ⅴ区")}, font).startsWith(QStringLiteral("Ⅴ")));
        // The counterpart: another Roman numeral in the same font passes, so the check does not
        // simply report everything.
        QVERIFY(blankCharacters({QStringLiteral("Ⅱ区")}, font).isEmpty());
    }

    // Texts come from three sources: the live widgets, the dialogs recorded by the script, and the
    // report paragraphs. The steps before the gathering bring the window and the dialog record
    // into the state to be checked.
    void everyShownTextIsDrawn() {
        // The window with the steel-fibre inputs, its views and every message a
        // day's work brings up.
        setDesignInputField(*form, DesignField::steelFibre, 1);
        setDesignInputField(*form, DesignField::fibreVolumeFraction, std::string("1.5"));
        setDesignInputField(*form, DesignField::fibreLength, std::string("35"));
        setDesignInputField(*form, DesignField::fibreDiameter, std::string("0.5"));
        setDesignInputField(*form, DesignField::naturalZone, std::string("Ⅴ区"));
        form->showResultsView();
        form->showAxleLoads();
        form->showManual();
        // Each expectation is queued before the call that raises its dialog; cleanup() fails on a
        // dialog without a script and on a script left over.
        dialogs.expectMessage();
        form->calculate();
        dialogs.expectMessage();
        form->showAbout();
        setDesignInputField(*form, DesignField::growthRate, std::string());
        dialogs.expectMessage();
        form->calculate();
        // The scratch folder is new and has no such subfolder, so the save can't succeed and its
        // message is recorded.
        dialogs.expectSave(path("no such folder/design.hd1"));
        dialogs.expectMessage();
        form->saveAs();
        // Cancelling must end open() at the question: no file choice is scripted for this call.
        dialogs.expectSaveChanges(UnsavedChanges::cancel);
        form->open();
        // Discarding lets open() go on to the file choice, and the absent file then brings up a
        // message.
        dialogs.expectSaveChanges(UnsavedChanges::discard);
        dialogs.expectOpen(path("missing.hd1"));
        dialogs.expectMessage();
        form->open();

        std::map<QString, std::pair<QFont, QStringList>> byFont;
        // The casts give the list a single element type. None of the four pointers may be null,
        // since gatherShownTexts uses them at once.
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->resultsView()),
                                static_cast<QWidget*>(form->axleLoadDialog()), form->manualWindow()}) {
            gatherShownTexts(window, byFont);
        }
        QStringList messages;
        for (const auto& shown : dialogs.shown()) messages << qs(shown.text) << qs(shown.title) << qs(shown.filter);
        for (const FieldInfo& f : designFields()) {
            for (std::string_view item : f.choices) messages << qs(item);
        }
        // The growth rate was emptied above to provoke a message, so a value is put back before
        // the design is calculated.
        for (DesignInput input : {startupDesignInput(), readDesignInput(*form)}) {
            // A string, not the literal: GCC 12 at -O3 warns of a false overlap
            // (-Wrestrict) when it inlines the assignment of a short literal.
            input.growthRate = std::string("5");
            for (const std::string& paragraph : buildReport(input, calculateDesign(input)).paragraphs())
                messages << qs(paragraph);
        }
        // These texts belong to no gathered widget, so they are checked in the application font.
        // If a widget already uses that font, its list is extended; otherwise the entry is created
        // here.
        byFont[QApplication::font().toString()].first = QApplication::font();
        byFont[QApplication::font().toString()].second << messages;

        // A failing QVERIFY2 leaves the test, so the message lists all blanks of the first failing
        // font, and later fonts wait for the next run.
        for (const auto& [name, fontAndTexts] : byFont) {
            const QString blanks = blankCharacters(fontAndTexts.second, fontAndTexts.first);
            QVERIFY2(blanks.isEmpty(), qPrintable(name + " leaves blank: " + blanks));
        }
    }
};

QTEST_MAIN(GlyphCoverageTest)
#include "GlyphCoverageTest.moc"
