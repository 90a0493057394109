/*
 * Drives the main window with clicks, key presses and field setters, and checks what comes of it:
 * control states, window title, files written and dialogs shown. Dialogs are scripted, so a test
 * queues its answers in the order the window will ask, then acts, then reads dialogs.shown().
 * Whole designs are compared through readDesignInput, with the start-up design and changedDesign()
 * as the two known states. Data-driven tests come in pairs, a _data method supplying rows to the
 * method of the same name. The layout checks loop over designFields() and formLayout(), so an
 * entry added to those tables is tested without a change here.
 */
#include "FormUnderTest.h"

#include "calc/CalculationErrorMessage.h"
#include "datafile/DesignDataFile.h"
#include "input/DesignFields.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "ui/SaveDestination.h"
#include "workbench/AboutBox.h"
#include "workbench/FormLayout.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace korvane;
using korvane::support::qs;
using korvane::support::readFile;

namespace {

// Pieces come without the separator, and empty pieces between two separators are kept, but a
// separator at the very end adds no empty piece: "a\rb\r" gives "a" and "b". Messages are split on
// '\r'; data files are split on '\n', which leaves the '\r' of each line ending in its piece.
std::vector<std::string> splitLines(const std::string& text, char separator) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, separator)) lines.push_back(line);
    return lines;
}

// The boxes and labels that must be enabled and disabled together with Check1. startupState also
// uses the list to exempt them from its check that the named widgets are enabled.
const QStringList fibreControls{"Txtgxw(0)", "Txtgxw(1)", "Txtgxw(2)", "Labgxw(0)", "Labgxw(1)", "Labgxw(2)"};

}  // namespace

// QObject has to be the first base, because moc requires it. The second base supplies the window
// and its scripted dialogs.
class Form1Test : public QObject, korvane::support::FormUnderTest {
    Q_OBJECT

public:
    // QTEST_MAIN calls this before it creates the application object, so process-wide settings
    // that must precede QApplication belong here.
    static void initMain() { support::startWindowTestProcess(); }

private:
    // Gives a non-null control or ends the whole run: qFatal aborts the process, where a QVERIFY
    // could not be used because the method has to return a value. A control that exists under that
    // name but has another type is not found either.
    template <class T>
    T* control(const QString& name) const {
        T* widget = form->findChild<T*>(name);
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }

    // The button's handler, including any scripted dialog it opens, has finished when this
    // returns. Answers must therefore be queued before the click, and the results can be checked
    // straight after it.
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // A real click moves the box to its next state by the widget's own rules, which a direct call
    // to set the state would bypass.
    void clickCheck1() { QTest::mouseClick(control<QCheckBox>("Check1"), Qt::LeftButton); }

    // True when all six controls agree with the argument. A mixture is false for both arguments,
    // so a test for "disabled" has to pass false and not negate a call with true.
    bool fibreControlsEnabled(bool enabled) const {
        for (const QString& name : fibreControls) {
            if (control<QWidget>(name)->isEnabled() != enabled) return false;
        }
        return true;
    }

    // Counts everything shown since the test began, so it suits tests with a single dialog. Any
    // extra dialog ends the run instead of letting a test look at the wrong one.
    const ScriptedDialogs::Shown& onlyShown() const {
        if (dialogs.shown().size() != 1) qFatal("%zu dialogs shown, expected one", dialogs.shown().size());
        return dialogs.shown().front();
    }

    // Needed by tests that use focus or shortcuts: without an active window
    // QApplication::focusWidget() is null and shortcuts do not fire. Waiting matters because the
    // window system activates a window asynchronously.
    void showActive() {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // A design that differs from the start-up one in every kind of field.
    static DesignInput changedDesign() {
        // Fields not set below keep their start-up values, so the result is still a complete
        // design that the data file and the window accept.
        DesignInput input = startupDesignInput();
        input.naturalZone = "Ⅳ区";
        input.highwayGrade = "一级公路";
        input.longitudinalJoint = "设拉杆企口缝";
        input.slabThickness = "0.24";
        // Not a plain number on purpose. The round trips must carry the text as typed, not the
        // value read from it, and the empty growth rate below checks the same for a blank box.
        input.slabLength = "0.22m";
        input.growthRate = "";
        input.steelFibre = 1;
        input.fibreVolumeFraction = "1.5";
        input.fibreLength = "35";
        input.fibreDiameter = "0.5";
        return input;
    }

    // The bytes of a data file as the program writes it.
    static std::string bytesOf(const DesignInput& input) {
        // The folder is deleted when this goes out of scope, so the bytes are read into the result
        // before that. Because the program's own writer is used, a comparison shows that the
        // window wrote the design it held, and says nothing about the format itself.
        QTemporaryDir scratch;
        const std::string file = scratch.filePath("written.hd1").toStdString();
        writeDesignDataFile(file, input);
        return readFile(file);
    }

    void putIntoWindow(const DesignInput& input) {
        for (const FieldInfo& f : designFields()) {
            // Entries without a text member are passed over; the check state is a number in
            // DesignInput and is set separately after the loop. The fibre texts are therefore set
            // whether or not their boxes are enabled at the time.
            if (f.member) setDesignInputField(*form, f.field, input.*f.member);
        }
        setDesignInputField(*form, DesignField::steelFibre, input.steelFibre);
    }

private slots:
    void initTestCase() { startTestCase(); }

    // QtTest runs this and cleanup() around each test and, for data-driven tests, around each row,
    // so a row must not count on what the row before it left in the window.
    void init() { startForm(); }
    void cleanup() { finishForm(); }

    void startupState() {
        QCOMPARE(readDesignInput(*form), startupDesignInput());
        for (const FieldInfo& f : designFields()) {
            // The check box has no caption label, so dereferencing captionLabel() below would be
            // invalid for it. Its caption and state are checked after the loop.
            if (f.kind == FieldKind::checkState) continue;
            const QString name = qs(controlName(inputControl(f.field)));
            if (f.kind == FieldKind::choice) {
                auto* list = control<QComboBox>(name);
                QVERIFY(!list->isEditable());
                // The whole list is compared, order included, since the items must be those of the
                // field table and not merely contain the start-up value.
                QStringList items;
                for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
                QStringList expected;
                for (std::string_view item : f.choices) expected << qs(item);
                QCOMPARE(items, expected);
                QCOMPARE(list->currentText(), qs(f.startupValue));
            } else {
                auto* box = control<QLineEdit>(name);
                QCOMPARE(box->text(), qs(f.startupValue));
                QVERIFY(!box->isReadOnly());
            }
            auto* label = control<QLabel>(qs(controlName(*captionLabel(f.field))));
            QCOMPARE(label->text(), qs(f.caption));
        }
        auto* check1 = control<QCheckBox>("Check1");
        QCOMPARE(check1->checkState(), Qt::Unchecked);
        // A tristate box would step through the partly checked state when clicked, so a plain
        // click could no longer be relied on to switch between off and on.
        QVERIFY(!check1->isTristate());
        QCOMPARE(check1->text(), QStringLiteral("钢纤维混凝土计算"));

        QVERIFY(fibreControlsEnabled(false));
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // The fibre controls were just checked to be disabled. Widgets without an object name
            // are skipped, as there would be nothing to name in the failure message.
            if (widget->objectName().isEmpty() || fibreControls.contains(widget->objectName())) continue;
            QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        }
    }

    // The window keeps one size, and every control shows whole between the
    // menu bar and the status bar.
    void windowShowsEveryControlWhole() {
        // The places of the menu bar, client area and status bar are settled only once the window
        // has been laid out and shown, so showing comes before any geometry is read.
        showActive();
        // Equal minimum and maximum sizes are what makes a Qt window impossible to resize.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        auto* menuBar = form->findChild<QMenuBar*>();
        QVERIFY(menuBar);
        const QRect client = form->clientArea()->geometry();
        // QRect::bottom() is the last row inside the rectangle, so a strict "less than" lets the
        // two areas touch but not share a row. A bar of height 20 at the top ends at row 19, and
        // the client area may start at 20.
        QVERIFY(menuBar->geometry().bottom() < client.top());
        QVERIFY(client.bottom() < form->statusBar()->geometry().top());
        QVERIFY(form->rect().contains(form->statusBar()->geometry()));
        QVERIFY(form->rect().contains(client));
        for (const ControlLayout& c : formLayout()) {
            auto* widget = control<QWidget>(qs(controlName(c)));
            QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
            // A control's own geometry is relative to its parent, which may be a frame. mapTo
            // brings it into the window's coordinates, the same ones the client rectangle is in.
            QVERIFY2(client.contains(QRect(widget->mapTo(form.get(), QPoint()), widget->size())),
                     qPrintable(widget->objectName() + " is cut off by the window"));
        }
    }

    // Each field has one control of its kind and one caption label; the check
    // box carries its own caption.
    void everyFieldHasItsControls() {
        for (const FieldInfo& f : designFields()) {
            int inputs = 0, labels = 0;
            for (const ControlLayout& c : formLayout()) {
                // Each layout entry is matched to the field it carries, and whatever matches and
                // is not a label counts as an input. A second control for the same field therefore
                // raises the count to 2 and fails.
                if (c.field != f.field) continue;
                if (c.kind == ControlKind::label) {
                    ++labels;
                } else {
                    ++inputs;
                    // The control kind follows from the field kind: free text needs a text box, a
                    // choice a drop-down list, and the remaining kind, the check state, a check
                    // box.
                    const ControlKind expected = f.kind == FieldKind::text     ? ControlKind::textBox
                                                 : f.kind == FieldKind::choice ? ControlKind::dropDown
                                                                               : ControlKind::checkBox;
                    QCOMPARE(c.kind, expected);
                }
            }
            QCOMPARE(inputs, 1);
            // A check box writes its caption itself, so a separate label for it would show the
            // caption twice.
            QCOMPARE(labels, f.kind == FieldKind::checkState ? 0 : 1);
        }
    }

    // The caption of every field sits before it on its line, as the form is read.
    void captionsReadBeforeTheirFields() {
        showActive();
        for (const FieldInfo& f : designFields()) {
            if (f.kind == FieldKind::checkState) continue;
            auto* field = control<QWidget>(qs(controlName(inputControl(f.field))));
            auto* label = control<QWidget>(qs(controlName(*captionLabel(f.field))));
            // Field and caption may have different parents, so both are mapped to the window
            // before they are compared.
            const QRect box(field->mapTo(form.get(), QPoint()), field->size());
            const QRect caption(label->mapTo(form.get(), QPoint()), label->size());
            QVERIFY2(caption.right() < box.left(), qPrintable(label->objectName()));
            // Two spans overlap when each starts before the other ends. A caption over rows 10 to
            // 30 and a box over rows 12 to 36 pass, as 10 < 36 and 12 < 30; equal tops are not
            // required.
            QVERIFY2(caption.top() < box.bottom() && box.top() < caption.bottom(),
                     qPrintable(label->objectName() + " is not on the line of " + field->objectName()));
        }
    }

    // Every control sits inside its frame, clear of its neighbours, and is
    // wide and tall enough for its text; one row per
    // control, so that one misplaced control does not hide the rest.
    void layoutReadsLikeTheDesign_data() {
        QTest::addColumn<int>("index");
        // The rows carry an index into this list, and the test calls formLayout() again to look it
        // up, so both calls have to give the controls in the same order.
        const auto layout = formLayout();
        for (std::size_t i = 0; i < layout.size(); ++i) {
            QTest::newRow(controlName(layout[i]).c_str()) << static_cast<int>(i);
        }
    }

    // Checks one control against its parent, its siblings and its own text. The general checks
    // come first; the type-specific ones follow, and each qobject_cast gives null for the other
    // types, so a control passes through just the blocks that fit it.
    void layoutReadsLikeTheDesign() {
        QFETCH(int, index);
        const ControlLayout& c = formLayout()[static_cast<std::size_t>(index)];
        // Without this, isVisible() would be false for every sibling below and the overlap check
        // would pass without comparing anything.
        form->show();
        const QString name = qs(controlName(c));
        auto* widget = control<QWidget>(name);
        // An empty frame name means the control sits directly on the client area.
        QCOMPARE(widget->parentWidget(), c.frame.empty() ? form->clientArea() : control<QWidget>(qs(c.frame)));
        const QRect r = widget->geometry();
        QVERIFY2(widget->parentWidget()->rect().contains(r), qPrintable(name + " leaves its frame"));
        // Direct children only, because geometry() is relative to the parent and can be compared
        // just between siblings. Deeper descendants would be measured from another origin.
        for (QWidget* other : widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != widget && other->isVisible()) {
                QVERIFY2(!r.intersects(other->geometry()), qPrintable(name + " overlaps " + other->objectName()));
            }
        }
        QVERIFY2(r.height() >= widget->sizeHint().height(), qPrintable(name + " is clipped in height"));

        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= r.width(), qPrintable(name + " is clipped"));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // A button draws its border inside its own rectangle, so the text must leave 8 pixels
            // of the width free: a text 60 pixels wide needs a button of at least 68.
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= r.width(), qPrintable(name + " is clipped"));
        }
        if (c.kind == ControlKind::checkBox) {
            // The size hint takes in the tick square and its gap as well as the text, which the
            // text width alone would miss.
            QVERIFY2(widget->sizeHint().width() <= r.width(), qPrintable(name + " is clipped"));
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            // Inside the frame and the box's one-pixel margin above and below the line.
            const QMargins margins = box->textMargins();
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            // The frame is taken off twice, for top and bottom, then 2 pixels for the two margins,
            // then the box's own text margins. A box 21 high with a frame of 2 and no text margins
            // leaves 21 - 4 - 2 = 15 pixels for the line.
            QVERIFY2(r.height() - 2 * frame - 2 - margins.top() - margins.bottom() >= metrics.height(),
                     qPrintable(name + " cuts off its text line"));
        }
        if (auto* list = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            // The style is asked for the part of the closed list that shows the choice, which
            // excludes the frame and the arrow button.
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            QVERIFY2(field.height() >= metrics.height(), qPrintable(name + " cuts off its text line"));
            for (int i = 0; i < list->count(); ++i) {
                // The pop-up has not been opened, so its actual width means nothing yet; its
                // minimum width is what guarantees room. The view's own font is measured, since it
                // draws the items there.
                QVERIFY2(
                    list->view()->fontMetrics().horizontalAdvance(list->itemText(i)) <= list->view()->minimumWidth(),
                    qPrintable(name + " cuts off " + list->itemText(i)));
            }
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            // Where the style puts the title inside the frame. It is in the frame's coordinates,
            // as is the geometry of the frame's children, so the two can be intersected directly
            // below.
            const QRect title =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            QVERIFY2(title.width() >= frame->fontMetrics().horizontalAdvance(frame->title()), qPrintable(name));
            for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                QVERIFY2(!child->geometry().intersects(title), qPrintable(child->objectName() + " covers the title"));
            }
        }
    }

    void checkBoxClickedTwice() {
        // The fibre length is filled in while its box is disabled, so that the final comparison
        // also shows that enabling and disabling the box does not clear it.
        setDesignInputField(*form, DesignField::fibreLength, std::string("35"));
        const DesignInput before = readDesignInput(*form);

        clickCheck1();
        QCOMPARE(form->checkState(), 1);
        QVERIFY(fibreControlsEnabled(true));

        clickCheck1();
        QCOMPARE(form->checkState(), 0);
        QVERIFY(fibreControlsEnabled(false));
        QCOMPARE(readDesignInput(*form), before);
    }

    // Only a data file greys the box; the next click makes it checked and
    // two-state again.
    void greyedBoxTurnsTwoStateOnClick() {
        auto* check1 = control<QCheckBox>("Check1");
        // The program's numbers are not Qt's: here 2 is the greyed state and 1 is checked, while
        // Qt::PartiallyChecked is 1 and Qt::Checked is 2. A cast between the two would swap them.
        setDesignInputField(*form, DesignField::steelFibre, 2);
        QCOMPARE(check1->checkState(), Qt::PartiallyChecked);
        QCOMPARE(form->checkState(), 2);
        // Greyed counts as not checked: the fibre inputs are enabled by state 1 alone.
        QVERIFY(fibreControlsEnabled(false));

        // The states run from 0 to 2. A value outside them must be refused before the box is
        // touched, which the next line confirms.
        QVERIFY_THROWS_EXCEPTION(InputError, setDesignInputField(*form, DesignField::steelFibre, 3));
        QCOMPARE(form->checkState(), 2);

        clickCheck1();
        QCOMPARE(form->checkState(), 1);
        QVERIFY(fibreControlsEnabled(true));
        clickCheck1();
        QCOMPARE(form->checkState(), 0);
        // This third click is the telling one. A box still tristate would also go from greyed to
        // checked to unchecked, but would then turn grey again, giving 2 instead of 1.
        clickCheck1();
        QCOMPARE(form->checkState(), 1);
    }

    void choiceOutsideTheListKeepsSelection() {
        // Latin "II", not the Roman numeral character.
        QVERIFY_THROWS_EXCEPTION(InputError, setDesignInputField(*form, DesignField::naturalZone, std::string("II区")));
        QCOMPARE(form->text(DesignField::naturalZone), std::string("Ⅱ区"));
        // The trailing space matters: an item has to match exactly, without trimming. selectItem
        // reports a mismatch by its result, while setDesignInputField above throws, and both leave
        // the selection as it was.
        QVERIFY(!form->selectItem(DesignField::highwayGrade, "二级公路 "));
        QCOMPARE(form->text(DesignField::highwayGrade), std::string("二级公路"));
    }

    void focusOrder_data() {
        QTest::addColumn<bool>("fibre");
        QTest::addColumn<QStringList>("order");
        const QStringList head{"Comjiben(0)",   "Comjiben(1)",   "Comjiben(2)",   "Txtlumian(0)",  "Txtlumian(1)",
                               "Txtjiegou(0)",  "Txtjiegou(1)",  "Txtjiegou(2)",  "Txtjiegou(3)",  "Txtjiegou(4)",
                               "Command1",      "Command2",      "Txtlumian(2)",  "Txtcailiao(0)", "Txtcailiao(1)",
                               "Txtcailiao(2)", "Comcailiao(0)", "Comcailiao(1)", "Check1"};
        const QStringList tail{"Txtcailiao(3)", "Command3", "Command4", "Command5"};
        // Both rows share the same head and tail and differ just in the three fibre boxes between
        // them. Disabled widgets take no part in Qt's tab chain, so no separate order is set up
        // for that case.
        QTest::newRow("fibre boxes disabled are skipped") << false << head + tail;
        QTest::newRow("fibre boxes enabled follow the check box")
            << true << head + QStringList{"Txtgxw(0)", "Txtgxw(1)", "Txtgxw(2)"} + tail;
    }

    void focusOrder() {
        QFETCH(bool, fibre);
        QFETCH(QStringList, order);
        // Done before the window is shown, so the boxes are already enabled when the walk starts.
        if (fibre) setDesignInputField(*form, DesignField::steelFibre, 1);
        showActive();
        QStringList visited;
        // One step more than there are stops, to show that the last Tab wraps round. With the
        // fibre boxes disabled there are 19 + 4 = 23 stops, so 24 names are recorded and the last
        // equals the first.
        for (int i = 0; i < order.size() + 1; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            // Recorded before Tab is pressed, so the first name is the control that has focus when
            // the window opens.
            visited << focused->objectName();
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(visited, order + QStringList{order.front()});
    }

    void openFileWithSteelFibreChecked() {
        const DesignInput input = changedDesign();
        const std::string file = path("fibre.hd1");
        writeDesignDataFile(file, input);
        // The nineteenth line holds the check state, with a space on either side of the number.
        // The '\r' is left over from splitting on '\n'. Checking the file first separates a
        // writing error from one in the window.
        QCOMPARE(splitLines(readFile(file), '\n').at(18), std::string(" 1 \r"));

        // The window still holds the untouched start-up design, so no question about unsaved
        // changes comes first.
        dialogs.expectOpen(file);
        click("Command4");
        QCOMPARE(form->checkState(), 1);
        QCOMPARE(control<QCheckBox>("Check1")->checkState(), Qt::Checked);
        QVERIFY(fibreControlsEnabled(true));
        QCOMPARE(readDesignInput(*form), input);
    }

    void badFileLeavesEveryControl_data() {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        DesignInput badZone = startupDesignInput();
        // Latin letters in place of the Roman numeral character. The file is complete and well
        // formed otherwise, so this case fails on a value and not on the file's length.
        badZone.naturalZone = "II区";
        std::string tenLines;
        const std::vector<std::string> lines = splitLines(bytesOf(startupDesignInput()), '\n');
        // Splitting removed just the '\n', so adding it back restores the first ten lines byte for
        // byte.
        for (int i = 0; i < 10; ++i) tenLines += lines[i] + '\n';

        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("only ten lines") << QByteArray::fromStdString(tenLines);
        QTest::newRow("zone not an item") << QByteArray::fromStdString(bytesOf(badZone));
    }

    void badFileLeavesEveryControl() {
        QFETCH(QByteArray, content);
        const std::string file = path("bad.hd1");
        // Binary mode keeps the line endings as they are. An empty row skips this step, so the
        // dialog names a file that does not exist.
        if (!content.isEmpty()) std::ofstream(file, std::ios::binary) << content.toStdString();
        // Start-up values would hide a partial load, because the bad files are made from the
        // start-up design. With these values, any field taken from the file before the error shows
        // up in the comparison.
        putIntoWindow(changedDesign());
        const DesignInput before = readDesignInput(*form);

        // The three answers are in the order the window asks: the inputs were changed, so it asks
        // about them first, then for the file, and last shows the error.
        dialogs.expectSaveChanges(UnsavedChanges::discard);
        dialogs.expectOpen(file);
        dialogs.expectMessage();
        click("Command4");
        QCOMPARE(readDesignInput(*form), before);
        QVERIFY(fibreControlsEnabled(true));
        QCOMPARE(dialogs.shown().back().text, std::string(openErrorText));
        QCOMPARE(dialogs.shown().back().title, std::string(openErrorTitle));
    }

    void saveThenOpenRoundTrip() {
        const std::string file = path("design.hd1");
        putIntoWindow(changedDesign());
        dialogs.expectSave(file);
        click("Command3");
        QVERIFY(std::filesystem::exists(file));

        // Puts other values into every changed field, so the ones compared after opening can have
        // come only from the file. It also makes the inputs differ from the saved file, hence the
        // question expected next.
        putIntoWindow(startupDesignInput());
        dialogs.expectSaveChanges(UnsavedChanges::discard);
        dialogs.expectOpen(file);
        click("Command4");
        QCOMPARE(readDesignInput(*form), changedDesign());
        QVERIFY(fibreControlsEnabled(true));

        // Two file dialogs and no message; the second starts on the first one's path.
        QCOMPARE(dialogs.shown().size(), std::size_t{3});
        // Entry 1, between the two file dialogs, is the question about unsaved changes.
        const auto& save = dialogs.shown()[0];
        const auto& open = dialogs.shown()[2];
        QCOMPARE(save.title, std::string("储存厚度计算文件为..."));
        QCOMPARE(save.filter, std::string("路面厚度计算(*.hd1)|*.hd1"));
        QCOMPARE(save.startPath, std::string());
        QCOMPARE(open.title, std::string("打开厚度计算数据文件..."));
        QCOMPARE(open.filter, std::string("厚度计算数据文件(*.hd1)|*.hd1"));
        QCOMPARE(open.startPath, file);
    }

    // Another existing file is replaced only when the user says so; the open
    // file itself is saved onto without a question.
    void saveAsksBeforeReplacingAnotherFile_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("替换") << true;
        QTest::newRow("取消") << false;
    }

    void saveAsksBeforeReplacingAnotherFile() {
        QFETCH(bool, replace);
        const std::string file = path("design.hd1");
        // Content that is not a design file, so that a refused replacement can be told from a
        // written one by reading the file back.
        std::ofstream(file) << "old";
        dialogs.expectSave(file);
        dialogs.expectReplace(replace);
        click("Command3");
        QCOMPARE(dialogs.shown().back().text, file + " 已存在。\r要替换它吗？");
        QCOMPARE(readFile(file), replace ? bytesOf(startupDesignInput()) : std::string("old"));
        // A refused replacement must not adopt the name either, or the next save would go to that
        // file without asking.
        QCOMPARE(form->currentFile(), replace ? file : std::string());
        if (!replace) return;
        // The file is now the open one, so saving onto it again must not ask. No replace answer is
        // queued, and the count of three is the first save, its question and this save.
        dialogs.expectSave(file);
        form->command(FormCommand::saveAs)->trigger();
        QCOMPARE(dialogs.shown().size(), std::size_t{3});
    }

    // 保存 asks for a name only the first time; 另存为… always asks, starting
    // on the open file, and makes the new file the open one.
    void saveWritesTheOpenFile() {
        showActive();
        const std::string first = path("first.hd1");
        const std::string second = path("second.hd1");
        dialogs.expectSave(first);
        click("Command3");
        // A change made after the first save, so finding 0.24 in the file proves that the shortcut
        // wrote it again.
        setDesignInputField(*form, DesignField::slabThickness, std::string("0.24"));
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+S")));
        // Still the one dialog of the first save: Ctrl+S wrote to the open file without asking for
        // a name.
        QCOMPARE(dialogs.shown().size(), std::size_t{1});
        QVERIFY(readFile(first).find("0.24") != std::string::npos);

        dialogs.expectSave(second);
        QTest::keySequence(form.get(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        QCOMPARE(dialogs.shown().back().startPath, first);
        QCOMPARE(form->currentFile(), second);
        // The inputs were not touched between the two saves, so the files must match byte for
        // byte.
        QCOMPARE(readFile(second), readFile(first));
    }

    // A name typed without an extension gets the filter's, so that the file
    // shows in the open dialog; any typed extension stays.
    void savedNameGetsTheDefaultExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("design") << "/d/design"
                                << "路面厚度计算(*.hd1)|*.hd1"
                                << "/d/design.hd1";
        QTest::newRow("table") << "/d/表"
                               << "CSV 表格(*.csv)|*.csv"
                               << "/d/表.csv";
        QTest::newRow("chart") << "/d/图"
                               << "SVG 图(*.svg)|*.svg"
                               << "/d/图.svg";
        QTest::newRow("own extension kept") << "/d/design.txt"
                                            << "路面厚度计算(*.hd1)|*.hd1"
                                            << "/d/design.txt";
        // Only the last part of the path counts. The dot in "d.v2" must not be taken for an
        // extension of "design".
        QTest::newRow("dot in a folder only") << "/d.v2/design"
                                              << "路面厚度计算(*.hd1)|*.hd1"
                                              << "/d.v2/design.hd1";
        QTest::newRow("the first of several patterns") << "/d/计算书"
                                                       << "PDF 或 Word 文档 (*.pdf *.doc *.rtf)|*.pdf *.doc *.rtf"
                                                       << "/d/计算书.pdf";
    }

    void savedNameGetsTheDefaultExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        // Works on the text of the path alone, so the folders named in the rows need not exist.
        QCOMPARE(qs(withDefaultExtension(typed.toStdString(), filter.toStdString())), saved);
    }

    void saveAddsTheExtensionThroughTheWindow() {
        dialogs.expectSave(path("design"));
        click("Command3");
        QCOMPARE(readFile(path("design.hd1")), bytesOf(startupDesignInput()));
        // The extension has to be added before writing; otherwise a second file under the bare
        // name would be left behind.
        QVERIFY(!std::filesystem::exists(path("design")));
    }

    void titleNamesTheFileAndMarksChanges() {
        const QString caption = QStringLiteral("Korvane   JTG D40-2002");
        QCOMPARE(form->windowTitle(), caption);
        auto* slab = control<QLineEdit>("Txtjiegou(0)");
        // Set by the program and not typed, so the title has to follow changes of the text from
        // either source.
        slab->setText(QStringLiteral("0.24"));
        QCOMPARE(form->windowTitle(), "无标题 * - " + caption);
        dialogs.expectSave(path("路面.hd1"));
        click("Command3");
        QCOMPARE(form->windowTitle(), "路面.hd1 - " + caption);
        slab->setText(QStringLiteral("0.25"));
        QCOMPARE(form->windowTitle(), "路面.hd1 * - " + caption);
        // Typed back to what the file holds, the inputs are unchanged again.
        slab->setText(QStringLiteral("0.24"));
        QCOMPARE(form->windowTitle(), "路面.hd1 - " + caption);
        QVERIFY(!form->hasUnsavedChanges());
    }

    void cancelEndsSilently_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << QStringLiteral("Command3");
        QTest::newRow("open") << QStringLiteral("Command4");
    }

    void cancelEndsSilently() {
        QFETCH(QString, button);
        putIntoWindow(changedDesign());
        if (button == "Command3") {
            // An empty answer stands for a dialog the user cancelled.
            dialogs.expectSave(std::nullopt);
        } else {
            // Opening would replace the changed inputs, so it asks first; saving loses nothing and
            // goes straight to its file dialog. That is why one dialog is expected for saving and
            // two for opening.
            dialogs.expectSaveChanges(UnsavedChanges::discard);
            dialogs.expectOpen(std::nullopt);
        }
        click(qPrintable(button));
        QCOMPARE(dialogs.shown().size(), button == "Command3" ? std::size_t{1} : std::size_t{2});
        QCOMPARE(readDesignInput(*form), changedDesign());
        QVERIFY(std::filesystem::is_empty(dir->path().toStdString()));
    }

    void saveFailureShowsItsMessage() {
        // The parent folder does not exist, so the file cannot be created and the write fails
        // after a name has been chosen.
        dialogs.expectSave(path("no such folder/design.hd1"));
        dialogs.expectMessage();
        click("Command3");
        QCOMPARE(dialogs.shown().back().text, std::string(saveErrorText));
        QCOMPARE(dialogs.shown().back().title, std::string(saveErrorTitle));
    }

    void calculateWritesTheReport() {
        dialogs.expectMessage();
        click("Command1");
        const auto& shown = onlyShown();
        QCOMPARE(shown.text, "程序计算书生成完毕！计算书位于" + reportFile() + "\r请打开查看计算结果");
        QCOMPARE(shown.title, std::string("计算完毕"));
        // The report is named as a document but its content is rich text, which begins with this
        // mark.
        QVERIFY(readFile(reportFile()).starts_with("{\\rtf"));
    }

    void calculationErrorWritesNothing_data() {
        // The field is stored as an int and cast back in the test, as a QtTest column needs a type
        // known to Qt's meta-type system.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fibre");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QString>("blank");  // the line naming the empty or zero inputs
        QTest::newRow("empty growth rate fails the traffic step")
            << int(DesignField::growthRate) << "" << false << "交通分析"
            << "初期标准轴载、交通量平均增长"
            << "其中未填写或为 0 的：交通量平均增长";
        QTest::newRow("unit suffix on the slab fails the temperature step")
            << int(DesignField::slabThickness) << "0.22m" << false << "温度疲劳应力计算"
            << "公路自然区划、板块厚度(m)、温度应力系数"
            << "请检查这些输入后重新计算。";
        // Just the diameter is set here, yet all three fibre inputs are expected on the last line,
        // so the other two must be blank or zero in the start-up design.
        QTest::newRow("zero fibre diameter fails the load step with the fibre inputs")
            << int(DesignField::fibreDiameter) << "0" << true << "荷载疲劳应力计算"
            << "板块厚度(m)、纵缝形式、基层材料性质、钢纤维混凝土计算、钢纤维体积率、钢纤维长度、钢纤维直径"
            << "其中未填写或为 0 的：钢纤维体积率、钢纤维长度、钢纤维直径";
    }

    void calculationErrorWritesNothing() {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(bool, fibre);
        QFETCH(QString, step);
        QFETCH(QString, inputs);
        QFETCH(QString, blank);
        setDesignInputField(*form, static_cast<DesignField>(field), value.toStdString());
        // Clicked after the value is set, so the value goes into a disabled box and is read once
        // the box is checked.
        if (fibre) clickCheck1();
        dialogs.expectMessage();
        click("Command1");
        const auto& shown = onlyShown();
        QCOMPARE(shown.title, std::string(calculationErrorTitle));
        const std::vector<std::string> lines = splitLines(shown.text, '\r');
        // The message is split on '\r'. From the third line on it gives the failed step, the
        // inputs that step reads, and either the blank ones among them or a general request to
        // check.
        QCOMPARE(lines.at(2), "出错步骤：" + step.toStdString());
        QCOMPARE(lines.at(3), "该步骤读取的输入：" + inputs.toStdString());
        QCOMPARE(lines.at(4), blank.toStdString());
        // A failed calculation must not leave a report that could be mistaken for a result.
        QVERIFY(!std::filesystem::exists(reportFile()));
    }

    // As the engineer types, a box whose text is read otherwise than it looks
    // is marked and its tip says how it is read; the reading itself is as before.
    void typedTextIsMarkedWhenReadOtherwise_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");  // empty: no mark
        QTest::newRow("trailing letter") << "Txtlumian(1)"
                                         << "2100x"
                                         << "按 2100 计算";
        QTest::newRow("comma") << "Txtcailiao(1)"
                               << "1,300"
                               << "按 1 计算（逗号不是小数点）";
        QTest::newRow("empty") << "Txtlumian(2)"
                               << ""
                               << "未填写，按 0 计算";
        QTest::newRow("full-width digits") << "Txtcailiao(2)"
                                           << "６００"
                                           << "按 0 计算（全角字符不是数字，请用半角数字）";
        QTest::newRow("a plain number") << "Txtjiegou(1)"
                                        << "0.2"
                                        << "";
    }

    void typedTextIsMarkedWhenReadOtherwise() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        auto* edit = control<QLineEdit>(box);
        // The unmarked colour is taken from the box itself, so the test does not depend on the
        // palette of the platform it runs on.
        const QColor plain = edit->palette().color(QPalette::Base);
        QVERIFY(edit->property("readingNote").toString().isEmpty());
        edit->selectAll();
        // Empties the box by a key as a user would. The "empty" row relies on it, because typing
        // an empty text afterwards sends no key at all.
        QTest::keyClick(edit, Qt::Key_Delete);
        // Full-width digits come from an input method, which inserts its text.
        if (QString::fromLatin1(typed.toLatin1()) == typed)
            QTest::keyClicks(edit, typed);
        else
            edit->insert(typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->property("readingNote").toString(), note);
        QVERIFY(note.isEmpty() || edit->toolTip().startsWith(note));
        // The background differs from the plain one exactly when a note is expected, so a mark
        // without a note fails as much as a note without a mark.
        QCOMPARE(edit->palette().color(QPalette::Base) != plain, !note.isEmpty());
        // Typed right again, the mark goes.
        edit->setText(QStringLiteral("7"));
        QVERIFY(edit->property("readingNote").toString().isEmpty());
        QCOMPARE(edit->palette().color(QPalette::Base), plain);
    }

    // Each input's tip gives its meaning, unit, plausible range and clause; the
    // status bar shows it for the focused input.
    void inputsExplainThemselves_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::newRow("slab thickness") << "Txtjiegou(0)"
                                        << "板块厚度(m)：水泥混凝土面层板的试算厚度 h；单位 m；常用范围 0.12～0.5 m；"
                                           "JTG D40-2002 式 B.1.3-1、式 B.2.2。";
        QTest::newRow("axle loads") << "Txtlumian(1)"
                                    << "初期标准轴载：设计车道使用初期的标准轴载日作用次数 Ns；单位 次/日；"
                                       "常用范围 1～50000 次/日；JTG D40-2002 式 A.2.2。";
        QTest::newRow("a list names its choice first")
            << "Comjiben(0)"
            << "Ⅱ区\n公路自然区划：决定最大温度梯度标准值 Tg；JTG D40-2002 表 3.0.8。";
        QTest::newRow("an input the check does not use") << "Txtjiegou(3)"
                                                         << "板块宽度(m)：面层板宽度，列入计算书，不参与验算；单位 m；"
                                                            "常用范围 3～4.5 m。";
    }

    void inputsExplainThemselves() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        showActive();
        // The fetched variable hides the method of the same name, so this-> is needed to reach the
        // method.
        auto* widget = this->control<QWidget>(control);
        QCOMPARE(widget->toolTip(), tip);
        widget->setFocus();
        // The hint shows the tip with its line break turned into a full-width space. The
        // replacement works on a copy, because replace() changes the string it is called on.
        QCOMPARE(form->fieldHint()->text(), QString(tip).replace('\n', QStringLiteral("　")));
    }

    // The status bar has room for every tip whole, a reading note included,
    // and a closed drop-down list for every choice.
    void cutOffTextsShowWhole() {
        showActive();
        // A disabled box cannot take focus, so the fibre inputs are enabled first; otherwise the
        // hint would go on showing the tip of the field before.
        clickCheck1();
        // The trailing letter adds a reading note to this tip, which makes it longer than the
        // plain tip and tests the room for both together.
        setDesignInputField(*form, DesignField::initialAxleLoads, std::string("2100x"));
        QLabel* hint = form->fieldHint();
        QVERIFY(form->rect().contains(QRect(hint->mapTo(form.get(), QPoint()), hint->size())));
        for (const FieldInfo& f : designFields()) {
            auto* input = control<QWidget>(qs(controlName(inputControl(f.field))));
            input->setFocus();
            QVERIFY2(!hint->text().isEmpty(), qPrintable(input->objectName()));
            // heightForWidth gives the height that the wrapped text needs at the label's present
            // width, so a tip that wraps to one line too many is caught.
            QVERIFY2(hint->heightForWidth(hint->width()) <= hint->height(),
                     qPrintable(input->objectName() + " cuts its tip: " + hint->text()));
            auto* list = qobject_cast<QComboBox*>(input);
            if (!list) continue;
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.rect = list->rect();
            const QRect field =
                list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                // Here the room is that of the closed box without its arrow;
                // layoutReadsLikeTheDesign measures the same items against the pop-up list.
                QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                         qPrintable(input->objectName() + " cuts off " + list->itemText(i)));
            }
        }
    }

    // The range follows the steel-fibre box: a fibre slab may be longer.
    void tipsFollowTheSteelFibreBox() {
        auto* length = control<QLineEdit>("Txtjiegou(4)");
        QVERIFY(length->toolTip().contains(QStringLiteral("常用范围 4～6 m")));
        clickCheck1();
        QVERIFY(length->toolTip().contains(QStringLiteral("常用范围 4～10 m")));
        QVERIFY(
            control<QLineEdit>("Txtgxw(2)")->toolTip().contains(QStringLiteral("常用范围 钢纤维长径比 lf/df 30～100")));
    }

    // The fibre boxes are not read, and so not marked, until the box is checked.
    void fibreBoxesAreMarkedOnlyWhenRead() {
        auto* diameter = control<QLineEdit>("Txtgxw(2)");
        // The blank box would read as 0, but nothing reads it while Check1 is off, so the note is
        // expected only after the click.
        diameter->clear();
        QVERIFY(diameter->property("readingNote").toString().isEmpty());
        clickCheck1();
        QCOMPARE(diameter->property("readingNote").toString(), QStringLiteral("未填写，按 0 计算"));
    }

    void reportWriterErrorNamesTheOperation() {
        // Replaces the window made by init() with one whose report goes into a folder that does
        // not exist. The start-up inputs calculate without error, so the failure comes from the
        // report writer.
        form = std::make_unique<Form1>(dialogs, path("no such folder/计算书.Doc"));
        dialogs.expectMessage();
        click("Command1");
        const auto& shown = onlyShown();
        QCOMPARE(shown.title, std::string(documentWriterErrorTitle));
        const std::vector<std::string> lines = splitLines(shown.text, '\r');
        QCOMPARE(lines.size(), std::size_t{3});
        // The length is compared as well, since the label alone, with no operation named after it,
        // would satisfy starts_with.
        QVERIFY(lines[1].starts_with("出错操作：") && lines[1].size() > std::string("出错操作：").size());
        QVERIFY(lines[2].starts_with("原因：") && lines[2].size() > std::string("原因：").size());
    }

    void aboutShowsTenLines() {
        dialogs.expectMessage();
        click("Command5");
        const auto& shown = onlyShown();
        QCOMPARE(shown.title, std::string("关于Korvane"));
        // Checked separately because splitLines gives the same ten lines with or without a '\r' at
        // the end.
        QVERIFY(!shown.text.ends_with('\r'));
        const std::vector<std::string> lines = splitLines(shown.text, '\r');
        QCOMPARE(lines.size(), std::size_t{10});
        QCOMPARE(lines[0], std::string(32, ' ') + "关于Korvane   JTG D40-2002   V0.9");
        QVERIFY(lines[1].starts_with(std::string(9, ' ')) && lines[1][9] != ' ');
        for (int i : {5, 7}) QVERIFY(lines[i].starts_with("　　"));
        QVERIFY(lines[8].starts_with(std::string(8, ' ')) && lines[8][8] != ' ');
    }

    void exitWithoutChangesEndsAtOnce() {
        showActive();
        dialogs.expectSave(path("design.hd1"));
        click("Command3");
        // No answer about unsaved changes is queued, since the inputs have just been saved and
        // leaving must ask nothing.
        click("Command2");
        QVERIFY(!form->isVisible());
    }

    // 退出, the close box and 打开 ask before the changed inputs are set
    // aside; 取消 keeps everything as it was.
    void changedInputsAreNotLost_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        // Three ways of leaving the design times three answers give nine rows, each named after
        // both.
        for (const char* how : {"退出", "close box", "打开"}) {
            QTest::addRow("%s, 保存", how) << how << int(UnsavedChanges::save);
            QTest::addRow("%s, 不保存", how) << how << int(UnsavedChanges::discard);
            QTest::addRow("%s, 取消", how) << how << int(UnsavedChanges::cancel);
        }
    }

    void changedInputsAreNotLost() {
        QFETCH(QString, how);
        QFETCH(int, answer);
        const auto choice = static_cast<UnsavedChanges>(answer);
        showActive();
        const std::string file = path("design.hd1");
        // Saving first gives the design a file, so a later "save" answer can write without another
        // file dialog. The change after it is what raises the question.
        dialogs.expectSave(file);
        click("Command3");
        setDesignInputField(*form, DesignField::slabThickness, std::string("0.24"));

        dialogs.expectSaveChanges(choice);
        // The file dialog follows the question unless the user cancels there. It is then cancelled
        // itself, so the window keeps its inputs and 0.24 can be expected in every row.
        if (how == "打开" && choice != UnsavedChanges::cancel) dialogs.expectOpen(std::nullopt);
        if (how == "退出") click("Command2");
        if (how == "close box") form->close();
        if (how == "打开") click("Command4");

        // Entry 0 is the save at the start of the test, so the question is entry 1.
        QCOMPARE(dialogs.shown().at(1).text, std::string("设计输入已改动，尚未保存。\r是否保存对“design.hd1”的更改？"));
        // Opening another file does not close the window, whatever the answer.
        const bool leaves = how != "打开" && choice != UnsavedChanges::cancel;
        QCOMPARE(form->isVisible(), !leaves);
        QCOMPARE(form->text(DesignField::slabThickness), std::string("0.24"));
        // The first save was made before 0.24 was entered, so the file contains it only if the
        // answer led to a second save.
        QCOMPARE(readFile(file).find("0.24") != std::string::npos, choice == UnsavedChanges::save);
    }

    // 最近打开的文件 holds the last eight files opened or saved, newest first;
    // one that is gone, or is now a folder or a FIFO, is dropped with a message.
    void recentFilesListTheLastEight() {
        std::vector<std::string> files;
        // One file more than the list holds, so files[0] has to drop off the end.
        for (int i = 0; i < 9; ++i) {
            files.push_back(path(QStringLiteral("d%1.hd1").arg(i).toUtf8().constData()));
            dialogs.expectSave(files.back());
            form->saveAs();
        }
        // Sends the signal that opening the menu would send, so that the items are brought up to
        // date before they are read.
        auto itemTexts = [this] {
            QStringList texts;
            emit form->recentFilesMenu()->aboutToShow();
            for (QAction* item : form->recentFilesMenu()->actions()) texts << item->text();
            return texts;
        };
        QStringList expected;
        // The newest comes first with the lowest shortcut digit: i = 8 gives "&1 " and i = 1 gives
        // "&8 ".
        for (int i = 8; i >= 1; --i) expected << QStringLiteral("&%1 ").arg(9 - i) + qs(files[i]);
        QCOMPARE(itemTexts(), expected);

        // Another window, as in the next run, sees the same list and opens from it.
        form = std::make_unique<Form1>(dialogs, reportFile());
        emit form->recentFilesMenu()->aboutToShow();
        // The eighth and last item, which is files[1]. Opening it must move it to the front.
        form->recentFilesMenu()->actions().at(7)->trigger();
        QCOMPARE(form->currentFile(), files[1]);
        QCOMPARE(itemTexts().front(), "&1 " + qs(files[1]));

        std::filesystem::remove(files[5]);
        dialogs.expectMessage();
        // With files[1] moved to the front the order is 1, 8, 7, 6, 5, 4, 3, 2, so index 4 is the
        // removed files[5].
        form->recentFilesMenu()->actions().at(4)->trigger();
        QCOMPARE(dialogs.shown().back().text, "找不到文件" + files[5] + "\r已从最近打开的文件中删除");
        QVERIFY(!itemTexts().join('|').contains(qs(files[5])));
        QCOMPARE(form->currentFile(), files[1]);

        // One that is there but is no longer a file is named for what it is.
        std::filesystem::remove(files[6]);
        // A FIFO takes the place of the file under the same name. Opening one for reading with no
        // writer normally blocks, so the window has to recognise it beforehand or this test would
        // hang.
        QCOMPARE(mkfifo(files[6].c_str(), 0600), 0);
        std::filesystem::remove(files[7]);
        std::filesystem::create_directory(files[7]);
        const std::pair<std::string, std::string> others[] = {{files[6], "它是命名管道（FIFO），不是数据文件"},
                                                              {files[7], "这是一个文件夹，不是文件"}};
        for (const auto& [file, what] : others) {
            // Looked up by path, as each dropped entry shifts the ones after it. The pattern has
            // to match the whole item: ".* " takes the "&n " in front, and escaping keeps the dots
            // of the path literal.
            const int item =
                static_cast<int>(itemTexts().indexOf(QRegularExpression(".* " + QRegularExpression::escape(qs(file)))));
            QVERIFY(item >= 0);
            dialogs.expectMessage();
            form->recentFilesMenu()->actions().at(item)->trigger();
            QCOMPARE(dialogs.shown().back().text, "无法打开" + file + "\r" + what + "\r已从最近打开的文件中删除");
            QVERIFY(!itemTexts().join('|').contains(qs(file)));
        }
        QCOMPARE(form->currentFile(), files[1]);
    }

    // The real message box: plain text, no icon, one OK button, line breaks
    // for carriage returns.
    void qtMessageBox() {
        // This test opens a real modal box on purpose, so the watch has to stay paused until the
        // box is closed; the guard is kept to the end of the test.
        const auto watchAside = modalWatch->pause();
        QString text;
        QString title;
        bool plainNoIconOneButton = false;
        // Queued before the call, because showMessage does not return until the box is closed. The
        // timer fires inside the box's own event loop, notes what it shows and clicks OK, which
        // lets the call return.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            plainNoIconOneButton = box->textFormat() == Qt::PlainText && box->icon() == QMessageBox::NoIcon &&
                                   box->buttons().size() == 1 && box->standardButtons() == QMessageBox::Ok;
            box->button(QMessageBox::Ok)->click();
        });
        QtDialogs real(form.get());
        // Holds a lone '\r' and a "\r\n", each of which must become one line break, and a tag that
        // must appear as typed and not be taken as markup.
        real.showMessage("第一行<b>\r第二行\r\n第三行", "计算完毕");
        QCOMPARE(text, QStringLiteral("第一行<b>\n第二行\n第三行"));
        QCOMPARE(title, QStringLiteral("计算完毕"));
        QVERIFY(plainNoIconOneButton);
    }

    void twipsScaleWithTheLogicalDpi_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("client width at 96 dpi") << clientWidthTwips << 96.0 << 442;
        QTest::newRow("client height at 96 dpi") << clientHeightTwips << 96.0 << 374;
        QTest::newRow("client width at 144 dpi") << clientWidthTwips << 144.0 << 663;
        // There are 1440 twips to the inch, so 3360 twips at 120 dpi are 3360 * 120 / 1440 = 280
        // pixels. The next row gives 270 * 120 / 1440 = 22.5, which fixes the rounding of a half:
        // up to 23.
        QTest::newRow("a frame's left at 120 dpi") << 3360 << 120.0 << 280;
        QTest::newRow("a box height of 22.5 pixels at 120 dpi rounds up") << 270 << 120.0 << 23;
    }

    void twipsScaleWithTheLogicalDpi() {
        QFETCH(int, twips);
        QFETCH(double, dpi);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips, dpi), pixels);
    }

    // The filters are written as description and pattern in turn, parted by '|'; Qt wants each
    // pattern in brackets after its description and ";;" between entries.
    void qtFileFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("description names its pattern") << "路面厚度计算(*.hd1)|*.hd1"
                                                       << "路面厚度计算(*.hd1)";
        QTest::newRow("pattern appended") << "数据文件|*.hd1"
                                          << "数据文件 (*.hd1)";
        // The first description already ends in its pattern and stays as it is. The second does
        // not name its pattern, so " (*)" is added to it.
        QTest::newRow("two entries") << "甲(*.hd1)|*.hd1|全部|*"
                                     << "甲(*.hd1);;全部 (*)";
    }

    void qtFileFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(qtFileFilter(filter.toStdString()), expected);
    }
};

// Supplies main(), which runs the private slots as tests. The .moc file has to be included after
// the class, since a class with Q_OBJECT in a .cpp file gets its meta-object code that way.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
