#include "ui/Form1.h"

#include "ui/AxleLoadDialog.h"
#include "ui/CommandButton.h"
#include "ui/GuardedCommand.h"
#include "ui/Jtg2011Window.h"
#include "ui/ProjectController.h"
#include "ui/QtText.h"
#include "ui/ResultsView.h"
#include "workbench/FormFields.h"
#include "workbench/FormLayout.h"
#include "workbench/StatePalette.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace korvane {
namespace {

constexpr std::string_view windowCaption = "Korvane   JTG D40-2002";

// An ordinary two-state box for the user. A greyed state, which only a data
// file sets, turns into a checked box at the next click, as a plain Windows
// check box does.
class SteelFibreCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        const bool wasChecked = checkState() == Qt::Checked;
        setTristate(false);
        setCheckState(wasChecked ? Qt::Unchecked : Qt::Checked);
    }
};

// A drop-down list as tall as its text line and frame need: the style's own
// padding around a CJK font's tall line would push the rows past their
// designed pitch.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        QSize size = QComboBox::sizeHint();
        const int frame = style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, this);
        size.setHeight(std::min(size.height(), fontMetrics().height() + 2 * frame + 2));
        return size;
    }
};

// The record's check states 0, 1, 2 are unchecked, checked, greyed.
Qt::CheckState toQt(int state) { return state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked; }

int fromQt(Qt::CheckState state) { return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0; }

const QColor readingMarkColour(qs(readingMarkColours.colours.background));

struct CommandInfo {
    FormCommand command;
    std::string_view name;     // the action's object name
    std::string_view caption;  // the menu item's
    std::string_view shortcut;
};

constexpr CommandInfo commandInfos[] = {
    {FormCommand::calculate, "calculateCommand", "计算", "F5"},
    {FormCommand::save, "saveCommand", "保存", "Ctrl+S"},
    {FormCommand::saveAs, "saveAsCommand", "另存为…", "Ctrl+Shift+S"},
    {FormCommand::open, "openCommand", "打开…", "Ctrl+O"},
    {FormCommand::openReport, "openReportCommand", "打开计算书", ""},
    {FormCommand::exit, "exitCommand", "退出", "Ctrl+Q"},
    {FormCommand::resultsView, "resultsViewCommand", "计算结果与板厚设计…", "Ctrl+D"},
    {FormCommand::axleLoads, "axleLoadsCommand", "轴载换算…", "Ctrl+L"},
    {FormCommand::manual, "manualCommand", "使用说明", "F1"},
    {FormCommand::about, "aboutCommand", "关于Korvane", ""},
    {FormCommand::fullReport, "fullReportCommand", "完整计算书…", ""},
    {FormCommand::newDesign, "newCommand", "新建", "Ctrl+N"},
    {FormCommand::print, "printCommand", "打印…", "Ctrl+P"},
    {FormCommand::undo, "undoCommand", "撤销", "Ctrl+Z"},
    {FormCommand::redo, "redoCommand", "重做", "Ctrl+Shift+Z"},
};

bool isUndoOrRedo(const QKeyEvent* key) { return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo); }

}  // namespace

Form1::Form1(Dialogs& dialogs, std::string reportFile, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      reportFile_(std::move(reportFile)) {
    createCommands();
    createMenuBar();
    createControls();
    loadStartupSelections();
    savedInput_ = readDesignInput(*this);
    project_ = new ProjectController(*this, dialogs_);
    beginDesign();
    updateTitle();
    updateFieldTips();
    showFocusFromStartup();
    // A text box's own undo would take Ctrl+Z from the design's.
    qApp->installEventFilter(this);
}

Form1::~Form1() {
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    // A reading still being typed is committed as the view goes, after this
    // window's members.
    if (resultsView_) resultsView_->setEditObserver({});
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
        isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window == this || (resultsView_ && window == resultsView_)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::updateTitle() {
    const bool changed = hasUnsavedChanges();
    if (project_ && project_->active()) {
        setWindowTitle(qs(project_->titleText()) + (changed ? QStringLiteral(" *") : QString()) +
                       QStringLiteral(" - ") + qs(windowCaption));
        return;
    }
    if (lastDataFile_.empty() && !changed) {
        setWindowTitle(qs(windowCaption));
        return;
    }
    const QString name =
        lastDataFile_.empty() ? QStringLiteral("无标题") : QFileInfo(QString::fromStdString(lastDataFile_)).fileName();
    setWindowTitle(name + (changed ? QStringLiteral(" *") : QString()) + QStringLiteral(" - ") + qs(windowCaption));
}

void Form1::createCommands() {
    for (const CommandInfo& info : commandInfos) {
        auto* action = new QAction(qs(info.caption), this);
        action->setObjectName(qs(info.name));
        if (!info.shortcut.empty()) action->setShortcut(QKeySequence(qs(info.shortcut)));
        commands_[static_cast<std::size_t>(info.command)] = action;
    }
    using Run = void (Form1::*)();
    const std::pair<FormCommand, Run> runs[] = {
        {FormCommand::calculate, &Form1::calculate},
        {FormCommand::open, &Form1::open},
        {FormCommand::openReport, &Form1::openReport},
        {FormCommand::resultsView, &Form1::showResultsView},
        {FormCommand::axleLoads, &Form1::showAxleLoads},
        {FormCommand::manual, &Form1::showManual},
        {FormCommand::about, &Form1::showAbout},
        {FormCommand::fullReport, &Form1::writeFullReport},
        {FormCommand::newDesign, &Form1::newDesign},
        {FormCommand::print, &Form1::printFullReport},
        {FormCommand::undo, &Form1::undo},
        {FormCommand::redo, &Form1::redo},
    };
    for (const auto& [which, run] : runs) {
        connect(command(which), &QAction::triggered, this,
                [this, run = run] { runGuarded(dialogs_, [this, run] { (this->*run)(); }); });
    }
    // 保存 and 另存为… answer whether the inputs were saved, for the question before closing.
    connect(command(FormCommand::save), &QAction::triggered, this,
            [this] { runGuarded(dialogs_, [this] { save(); }); });
    connect(command(FormCommand::saveAs), &QAction::triggered, this,
            [this] { runGuarded(dialogs_, [this] { saveAs(); }); });
    connect(command(FormCommand::exit), &QAction::triggered, this, [this] { close(); });
    // Until this window has written one, there is no report to open.
    command(FormCommand::openReport)->setEnabled(false);
    // The range and the readings are edited in the results view, a window of its own.
    for (FormCommand edit : {FormCommand::undo, FormCommand::redo}) {
        command(edit)->setShortcutContext(Qt::ApplicationShortcut);
        command(edit)->setEnabled(false);
    }
}

void Form1::createMenuBar() {
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("文件(&F)"));
    file->addAction(command(FormCommand::newDesign));
    file->addAction(command(FormCommand::open));
    recentMenu_ = file->addMenu(QStringLiteral("最近打开的文件"));
    recentMenu_->setObjectName(QStringLiteral("recentFilesMenu"));
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentFilesMenu(); });
    fillRecentFilesMenu();
    file->addAction(command(FormCommand::save));
    file->addAction(command(FormCommand::saveAs));
    file->addSeparator();
    file->addAction(command(FormCommand::calculate));
    file->addAction(command(FormCommand::openReport));
    file->addAction(command(FormCommand::fullReport));
    file->addAction(command(FormCommand::print));
    file->addSeparator();
    file->addAction(command(FormCommand::exit));
    QMenu* edit = menuBar_->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(command(FormCommand::undo));
    edit->addAction(command(FormCommand::redo));
    QMenu* design = menuBar_->addMenu(QStringLiteral("设计(&D)"));
    design->addAction(command(FormCommand::resultsView));
    design->addAction(command(FormCommand::axleLoads));
    addJtg2011Command(design, this, dialogs_, [this]() -> Jtg2011Window& { return project().window2011(); });
    QMenu* help = menuBar_->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(command(FormCommand::manual));
    examplesMenu_ = help->addMenu(QStringLiteral("示例"));
    examplesMenu_->setObjectName(QStringLiteral("examplesMenu"));
    examplesMenu_->addAction(QStringLiteral("（无）"))->setEnabled(false);
    // Looked up as it opens: the program's folder may be unknown, which is said then.
    connect(examplesMenu_, &QMenu::aboutToShow, this, [this] { runGuarded(dialogs_, [this] { fillExamplesMenu(); }); });
    help->addAction(command(FormCommand::about));
}

// Qt draws a button's or a list's focus frame only once the keyboard has moved
// the focus; the engineer should see where the focus is from the start, and
// after a click as well.
void Form1::showFocusFromStartup() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // What was typed into the field left is one step of 撤销.
        if (stepScheduled_) recordHistoryStep();
        history_.endTyping();
        if (now && now->window() == this) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            showFieldTip(now);
        }
    });
}

void Form1::keyPressEvent(QKeyEvent* event) {
    // Esc never closes the window: the inputs would be lost by a slip.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    if (resultsView_) resultsView_->close();
    if (axleLoadDialog_) axleLoadDialog_->close();
    if (manual_) manual_->close();
    project_->closePanel();
    QWidget::closeEvent(event);
}

void Form1::inputsChanged() {
    if (holdingChanges_) {
        changedWhileHeld_ = true;
        return;
    }
    updateTitle();
    updateFieldTips();
    if (resultsView_ && resultsView_->isVisible()) resultsView_->refresh();
    scheduleHistoryStep();
    if (project_) project_->inputsChanged();
}

void Form1::updateFieldTips() {
    for (const FormFieldView& f : formFieldViews(readDesignInput(*this))) {
        const FieldInfo& info = fieldInfo(f.field);
        QWidget* control = info.kind == FieldKind::checkState ? check1_ : input(f.field);
        const QString line = qs(f.tip);
        QString tip = line;
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // The designed width cuts the longest items: the tip names the choice.
            tip = list->currentText() + QLatin1Char('\n') + line;
        }
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            const std::optional<std::string>& note = f.readingNote;
            const QString text = note ? qs(*note) : QString();
            if (note) tip = text + QLatin1Char('\n') + line;
            if (box->property("readingNote").toString() != text) {
                box->setProperty("readingNote", text);
                QPalette palette = box->palette();
                palette.setColor(QPalette::Base,
                                 note ? readingMarkColour : QApplication::palette(box).color(QPalette::Base));
                box->setPalette(palette);
            }
        }
        control->setToolTip(tip);
        if (QLabel* label = info.kind == FieldKind::checkState ? nullptr : labels_[static_cast<std::size_t>(f.field)])
            label->setToolTip(line);
    }
    showFieldTip(QApplication::focusWidget());
}

void Form1::showFieldTip(QWidget* focused) {
    if (!fieldHint_) return;
    const auto it = std::find(inputs_.begin(), inputs_.end(), focused);
    if (focused && (it != inputs_.end() || focused == check1_))
        fieldHint_->setText(focused->toolTip().replace(QLatin1Char('\n'), QStringLiteral("　")));
    else
        fieldHint_->clear();
}

void Form1::createControls() {
    const double dpi = logicalDpiX();
    auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    const int menuHeight = menuBar_->sizeHint().height();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setGeometry(QRect(QPoint(0, menuHeight), QSize(px(clientWidthTwips), px(clientHeightTwips))));

    std::map<std::string_view, QWidget*> frames;
    std::vector<std::pair<int, QWidget*>> focusOrder;

    for (const ControlLayout& c : formLayout()) {
        QWidget* container = c.frame.empty() ? client_ : frames.at(c.frame);
        const FieldInfo* field = c.field ? &fieldInfo(*c.field) : nullptr;
        QWidget* widget = nullptr;
        switch (c.kind) {
        case ControlKind::frame:
            widget = new QGroupBox(qs(c.caption), container);
            // The caption sits on the border line, as the design has it, so
            // that the first row of each frame stays clear of it.
            widget->setStyleSheet(QStringLiteral(
                "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.5em; }"
                "QGroupBox::title { subcontrol-origin: margin; left: 6px; top: -1px; padding: 0 2px; }"));
            frames[c.control] = widget;
            break;
        case ControlKind::label: {
            auto* label = new QLabel(qs(field->caption), container);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            labels_[static_cast<std::size_t>(field->field)] = label;
            widget = label;
            break;
        }
        case ControlKind::textBox: {
            auto* box = new QLineEdit(qs(field->startupValue), container);
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setCursorPosition(0);
            // The CJK fonts' line height has room above and below the ink that
            // the box's own margins repeat: one pixel less of each keeps the
            // rows at their designed pitch with nothing of the text cut off.
            box->setTextMargins(0, -1, 0, -1);
            connect(box, &QLineEdit::textChanged, this, [this] { runGuarded(dialogs_, [this] { inputsChanged(); }); });
            connect(box, &QLineEdit::textEdited, this,
                    [this, which = field->field] { typingIn_ = static_cast<int>(which); });
            inputs_[static_cast<std::size_t>(field->field)] = box;
            widget = box;
            break;
        }
        case ControlKind::dropDown: {
            auto* list = new DropDownList(container);
            for (std::string_view item : field->choices) list->addItem(qs(item));
            // The designed width cannot show the longest items in full: the
            // open list is as wide as they need, and the tip names the choice.
            list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 2 * list->view()->frameWidth());
            connect(list, &QComboBox::currentTextChanged, this,
                    [this] { runGuarded(dialogs_, [this] { inputsChanged(); }); });
            inputs_[static_cast<std::size_t>(field->field)] = list;
            widget = list;
            break;
        }
        case ControlKind::checkBox:
            check1_ = new SteelFibreCheckBox(qs(c.caption), container);
            connect(check1_, &QCheckBox::stateChanged, this, [this] {
                syncSteelFibreInputs();
                inputsChanged();
            });
            widget = check1_;
            break;
        case ControlKind::button: {
            auto* button = new CommandButton(qs(c.caption), container);
            if (c.command) connect(button, &QPushButton::clicked, command(*c.command), &QAction::trigger);
            widget = button;
            break;
        }
        case ControlKind::creditLabel: {
            auto* label = new QLabel(qs(c.caption), container);
            QFont font(QStringLiteral("Times New Roman"), 9, QFont::Bold);
            label->setFont(font);
            label->setStyleSheet(QStringLiteral("color: red"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            widget = label;
            break;
        }
        }
        widget->setObjectName(qs(controlName(c)));

        // The designed boxes were sized for an 8-point system font. Where the
        // style needs more height, grow the control about its designed centre
        // line so that nothing is clipped and the rows stay where they were.
        QRect rect(px(c.left), px(c.top), px(c.width), px(c.height));
        if (c.kind != ControlKind::frame) {
            const int needed = widget->sizeHint().height();
            if (needed > rect.height())
                rect.adjust(0, -(needed - rect.height()) / 2, 0, (needed - rect.height() + 1) / 2);
        }
        widget->setGeometry(rect);

        if (widget->focusPolicy() != Qt::NoFocus) focusOrder.emplace_back(c.tabIndex, widget);
    }

    widenForChoices();
    // The window grows by the menu bar and the status bar only; the client
    // area keeps its design but for the room the choices need.
    const QSize client = client_->size();
    // Beneath the client area, the status bar: the focused input's tip, whole.
    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    fieldHint_ = new QLabel(statusBar_);
    fieldHint_->setObjectName(QStringLiteral("fieldHint"));
    fieldHint_->setWordWrap(true);
    fieldHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    statusBar_->addWidget(fieldHint_, 1);
    const int statusHeight = fieldHint_->fontMetrics().lineSpacing() * fieldHintLines + 6;
    statusBar_->setGeometry(0, menuHeight + client.height(), client.width(), statusHeight);
    setFixedSize(client.width(), client.height() + menuHeight + statusHeight);
    menuBar_->setGeometry(0, 0, client.width(), menuHeight);

    std::sort(focusOrder.begin(), focusOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < focusOrder.size(); ++i) setTabOrder(focusOrder[i - 1].second, focusOrder[i].second);
    focusOrder.front().second->setFocus();

    syncSteelFibreInputs();
}

// The designed widths cut the longest choices of some drop-down lists
// ("刚性和半刚性" shows as "刚性和半刚"). Where a list needs more, every input
// of its column widens to keep one right edge, its frames with it, and what
// stands right of the column moves over.
void Form1::widenForChoices() {
    const int middle = client_->width() / 2;
    auto column = [&](QWidget* widget) {
        QWidget* inClient = widget->parentWidget() == client_ ? widget : widget->parentWidget();
        return inClient->geometry().center().x() < middle ? 0 : 1;
    };
    int extra[2] = {0, 0};
    for (QWidget* control : inputs_) {
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            const int needed = list->sizeHint().width() - list->width();
            extra[column(list)] = std::max(extra[column(list)], needed);
        }
    }
    if (extra[0] == 0 && extra[1] == 0) return;
    for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int at = column(child);
        QRect r = child->geometry();
        if (qobject_cast<QGroupBox*>(child)) {
            r.setWidth(r.width() + extra[at]);
            if (at == 1) r.translate(extra[0], 0);
        } else if (qobject_cast<QLabel*>(child) && at == 1) {
            // The credit label ends at the right-hand frames' edge.
            r.translate(extra[0] + extra[1], 0);
        }
        child->setGeometry(r);
    }
    for (QWidget* control : inputs_) {
        if (qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control))
            control->resize(control->width() + extra[column(control)], control->height());
    }
    client_->resize(client_->width() + extra[0] + extra[1], client_->height());
}

void Form1::loadStartupSelections() {
    for (DesignField field : {DesignField::naturalZone, DesignField::highwayGrade, DesignField::subgradeSoil,
                              DesignField::baseMaterialKind, DesignField::longitudinalJoint}) {
        setDesignInputField(*this, field, std::string(fieldInfo(field).startupValue));
    }
}

std::string Form1::text(DesignField field) const {
    if (auto* list = qobject_cast<QComboBox*>(input(field))) return list->currentText().toStdString();
    return static_cast<QLineEdit*>(input(field))->text().toStdString();
}

void Form1::setText(DesignField field, const std::string& text) {
    static_cast<QLineEdit*>(input(field))->setText(QString::fromStdString(text));
}

bool Form1::selectItem(DesignField field, std::string_view item) {
    auto* list = static_cast<QComboBox*>(input(field));
    const int index = list->findText(qs(item), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) return false;
    list->setCurrentIndex(index);
    return true;
}

int Form1::checkState() const { return fromQt(check1_->checkState()); }

void Form1::setCheckState(int state) {
    // Only a data file greys the box; any other state makes it two-state again.
    // The box's change signal runs syncSteelFibreInputs, as after a click.
    if (state != 2) check1_->setTristate(false);
    check1_->setCheckState(toQt(state));
}

void Form1::syncSteelFibreInputs() {
    for (const FormFieldView& f : formFieldViews(readDesignInput(*this))) {
        if (fieldInfo(f.field).kind == FieldKind::checkState) continue;
        input(f.field)->setEnabled(f.enabled);
        if (QLabel* label = labels_[static_cast<std::size_t>(f.field)]) label->setEnabled(f.enabled);
    }
}

}  // namespace korvane
