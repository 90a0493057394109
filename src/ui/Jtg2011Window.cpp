/*
 * Checks a typed slab design by JTG D40-2011 in a window of its own, with the form, the check and
 * the thickness design side by side. An edit in the form reads all editors back into one input,
 * and refresh() hands that to the three parts in turn. The range boxes redo the design alone, and
 * a table selection changes just what can be adopted. Adopting a thickness writes it into its form
 * box, so it comes back through the same path as typing. The editors, labels and value lines are
 * found by field key, so the three parts must be built before the first refresh.
 */
#include "ui/Jtg2011Window.h"

#include "jtg2011/InputFields.h"
#include "jtg2011/ResultFields.h"
#include "report2011/DesignChartModel.h"
#include "ui/ChartWidget.h"
#include "ui/FullReportCommand.h"
#include "ui/GuardedCommand.h"
#include "ui/PanelStyles.h"
#include "ui/QtText.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/DesignViewTexts.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011Form.h"
#include "workbench/Jtg2011FullReport.h"
#include "workbench/StatePalette.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>

namespace korvane {
namespace {

using Input2011 = jtg2011::DesignInput;

const QColor markColour(qs(readingMarkColours.colours.background));

// The property remembers the last state, so the palette is touched only when the mark changes,
// although showForm asks after every edit. An editor without the property yet reads as unmarked.
void setMarked(QWidget* editor, bool marked) {
    if (editor->property("marked").toBool() == marked) return;
    editor->setProperty("marked", marked);
    QPalette palette = editor->palette();
    // Unmarking takes the base colour from the application's palette for this kind of widget, not
    // from the editor, whose own palette still holds the mark.
    palette.setColor(QPalette::Base, marked ? markColour : QApplication::palette(editor).color(QPalette::Base));
    editor->setPalette(palette);
}

}  // namespace

Jtg2011Window::Jtg2011Window(Dialogs& dialogs, QWidget* parent) : QWidget(parent, Qt::Window), dialogs_(dialogs) {
    setObjectName(QStringLiteral("jtg2011Window"));
    setWindowTitle(QStringLiteral("JTG D40-2011 验算"));
    auto* row = new QHBoxLayout(this);
    auto* formArea = new QScrollArea(this);
    formArea->setObjectName(QStringLiteral("jtg2011Form"));
    formArea->setWidgetResizable(true);
    formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* form = new QWidget;
    createForm(form);
    formArea->setWidget(form);
    // There is no horizontal scroll bar to reach a cut-off part, so the area is kept at least as
    // wide as the form asks for.
    formArea->setMinimumWidth(form->sizeHint().width() + 24);
    row->addWidget(formArea, 0);
    // The check scrolls on its own, so that the window fits a laptop's screen.
    auto* checkArea = new QScrollArea(this);
    checkArea->setObjectName(QStringLiteral("jtg2011Check"));
    checkArea->setFrameShape(QFrame::NoFrame);
    checkArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkArea->setWidgetResizable(true);
    QWidget* check = createCheck();
    checkArea->setWidget(check);
    // createCheck has already fixed the panel's width, so width() is right before any layout has
    // run. The scroll bar's width is added so that the bar does not take room from the values.
    checkArea->setFixedWidth(check->width() + checkArea->verticalScrollBar()->sizeHint().width());
    row->addWidget(checkArea, 0);
    row->addWidget(createDesign(), 1);
    const QSize room = screen()->availableGeometry().size();
    // The screen caps the preferred size: 1920 by 1040 of free room gives 1400 by 740, while 1280
    // by 700 gives 1280 by 700.
    resize(std::min(1400, room.width()), std::min(740, room.height()));
    refresh();
}

// An unknown key gives nullptr. input() and setInput() pass over such a field, because a
// qobject_cast of null is null; showForm and adoptThickness use the result directly and need the
// key to be on the form.
QWidget* Jtg2011Window::editor(std::string_view key) const {
    const auto it = editors_.find(key);
    return it == editors_.end() ? nullptr : it->second;
}

// Takes the texts as they stand, without judging them. A choice gives the value stored with its
// item, not the caption on screen, and a field without an editor keeps what a new input holds.
Input2011 Jtg2011Window::input() const {
    Input2011 input;
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        QWidget* e = editor(field.key);
        if (auto* box = qobject_cast<QLineEdit*>(e))
            input.*field.member = box->text().toStdString();
        else if (auto* list = qobject_cast<QComboBox*>(e))
            input.*field.member = list->currentData().toString().toStdString();
    }
    return input;
}

void Jtg2011Window::setInput(const Input2011& input) {
    // Each setText or setCurrentIndex below can signal a change, which would run a refresh on a
    // half-filled design. The flag holds these back, and one refresh follows when all fields are
    // in.
    filling_ = true;
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        QWidget* e = editor(field.key);
        const QString text = qs(input.*field.member);
        if (auto* box = qobject_cast<QLineEdit*>(e)) {
            box->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(e)) {
            const int at = list->findData(text);
            // A value that is not among the choices selects the first one, so input() then reads
            // that choice's value.
            list->setCurrentIndex(at < 0 ? 0 : at);
        }
    }
    filling_ = false;
    refresh();
}

void Jtg2011Window::refresh() {
    // Read once, so that the form's marks, the check and the design all speak of the same input.
    const Input2011 typed = input();
    showForm(typed);
    showCheck(typed);
    showDesign(typed);
}

// Builds one box per group and enters each editor and its label under the field's key, through
// which the other methods reach them.
void Jtg2011Window::createForm(QWidget* area) {
    auto* column = new QVBoxLayout(area);
    std::vector<QGridLayout*> grids;
    for (const jtg2011::FormGroup& group : jtg2011::formGroups()) {
        auto* box = new QGroupBox(qs(group.title), area);
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(2, 1);
        int line = 0;
        for (const jtg2011::FormField& field : group.fields) {
            const std::string_view key = field.key;
            auto* label = new QLabel(qs(field.caption), box);
            label->setToolTip(qs(field.tip));
            QWidget* e = nullptr;
            if (field.kind == jtg2011::FieldKind::choice) {
                auto* list = new QComboBox(box);
                // The longest choice would widen the whole form: its tip names it.
                list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                list->setMinimumContentsLength(14);
                for (const jtg2011::FieldChoice& choice : field.choices)
                    list->addItem(qs(choice.caption), qs(choice.value));
                // Connected after the choices are in: adding the first item to an empty list moves
                // its index from -1 to 0, and that signal would refresh a window whose other parts
                // do not exist yet.
                connect(list, &QComboBox::currentIndexChanged, this, [this] {
                    if (!filling_) runGuarded(dialogs_, [this] { refresh(); });
                });
                e = list;
            } else {
                auto* text = new QLineEdit(box);
                text->setFixedWidth(field.kind == jtg2011::FieldKind::number ? 90 : 150);
                connect(text, &QLineEdit::textChanged, this, [this] {
                    if (!filling_) runGuarded(dialogs_, [this] { refresh(); });
                });
                e = text;
            }
            e->setObjectName(qs(key));
            e->setToolTip(qs(field.tip));
            label->setBuddy(e);
            grid->addWidget(label, line, 0);
            grid->addWidget(e, line, 1, Qt::AlignLeft);
            grid->addWidget(new QLabel(qs(field.unit), box), line, 2);
            editors_.emplace(std::string(key), e);
            labels_.emplace(std::string(key), label);
            ++line;
        }
        column->addWidget(box);
        grids.push_back(grid);
    }
    column->addStretch(1);
    // The boxes of every group in one column, as on a paper form.
    int captionWidth = 0;
    // The widest caption is known only once all groups are built, hence the second pass. With
    // captions of 80 and 120 pixels in two groups, both grids get a first column of at least 120.
    for (const auto& [key, label] : labels_) captionWidth = std::max(captionWidth, label->sizeHint().width());
    for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(0, captionWidth);
}

void Jtg2011Window::showForm(const Input2011& input) {
    for (const jtg2011::FormFieldState& state : jtg2011::formFieldStates(input)) {
        QWidget* e = editor(state.key);
        const jtg2011::FormField& field = *jtg2011::findFormField(state.key);
        // Disabling leaves the text in place and input() still reads it, so it is there again when
        // the field is enabled.
        e->setEnabled(state.enabled);
        labels_.find(state.key)->second->setEnabled(state.enabled);
        // A box the check cannot take is marked, and its tip says why first.
        setMarked(e, state.mark.has_value());
        const QString tip = state.mark ? qs(*state.mark) + QLatin1Char('\n') + qs(field.tip) : qs(field.tip);
        if (e->toolTip() != tip) e->setToolTip(tip);
    }
}

// Builds the value lines empty; showCheck fills them. The labels for limit states, traffic and
// error are members because they are rewritten and shown or hidden at each check.
QWidget* Jtg2011Window::createCheck() {
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* check = new QGroupBox(qs(checkViewTitle), panel);
    auto* grid = new QGridLayout(check);
    grid->setHorizontalSpacing(10);
    int line = 0;
    for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
        auto* caption =
            new QLabel(qs(field.meaning) + QLatin1Char(' ') + qs(jtg2011::plainSymbol(field.symbol)), check);
        QLabel* value = liveLabel(check, 84, check->font(), Qt::AlignRight);
        value->setObjectName(qs("value_" + std::string(field.key)));
        auto* unit = new QLabel(qs(field.unit), check);
        grid->addWidget(caption, line, 0);
        grid->addWidget(value, line, 1);
        grid->addWidget(unit, line, 2);
        values_.emplace(std::string(field.key), value);
        // Pushed in the order of resultFields(), which showCheck walks again with a running index.
        // Skipping a field here would shift the visibility of the lines after it.
        valueRows_.push_back({caption, value, unit});
        ++line;
    }
    grid->setColumnStretch(0, 1);
    column->addWidget(check);

    auto* verdicts = new QGroupBox(QStringLiteral("极限状态"), panel);
    auto* lines = new QVBoxLayout(verdicts);
    QFont large = verdicts->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    verdict_ = new QLabel(verdicts);
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setFont(large);
    lines->addWidget(verdict_);
    limitStates_ = wrappedLabel(verdicts);
    limitStates_->setObjectName(QStringLiteral("limitStates"));
    limitStates_->setTextFormat(Qt::RichText);
    lines->addWidget(limitStates_);
    traffic_ = wrappedLabel(verdicts);
    traffic_->setObjectName(QStringLiteral("traffic"));
    lines->addWidget(traffic_);
    error_ = wrappedLabel(verdicts);
    error_->setObjectName(QStringLiteral("calculationError"));
    error_->setStyleSheet(colourSheet(RowState::failed));
    lines->addWidget(error_);
    column->addWidget(verdicts);

    warnings_ = addWarningsGroup(column, panel);
    column->addStretch(1);
    // Wide enough for the longest caption on one line: the values stay in one column.
    panel->setFixedWidth(440);
    return panel;
}

void Jtg2011Window::showCheck(const Input2011& input) {
    const jtg2011::CheckView view = jtg2011::checkView(input);
    std::map<std::string_view, const jtg2011::CheckValue*> shown;
    // The map points into `view`, which must stay alive and unchanged until the lines are filled.
    for (const jtg2011::CheckValue& value : view.values) shown.emplace(value.key, &value);
    std::size_t row = 0;
    for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
        const auto it = shown.find(field.key);
        // A check shows the values its slab model uses; without a result the
        // lines stay as they were, each waiting as "—".
        if (view.computed)
            for (QWidget* part : valueRows_[row]) part->setVisible(it != shown.end());
        ++row;
        QLabel* value = values_.find(field.key)->second;
        value->setText(it != shown.end() ? qs(it->second->shown) : qs(checkNoValue));
        value->setToolTip(it != shown.end() ? qs(it->second->full) : QString());
    }
    verdict_->setText(qs(view.verdict));
    setTextColour(verdict_, colourSheet(view.verdictState));
    QStringList states;
    for (const jtg2011::LimitStateView& state : view.limitStates) {
        // A state without a colour of its own gives an invalid QColor; the paragraph then inherits
        // the label's colour. Title and line are escaped because the label reads rich text, where
        // a "<" would start a tag.
        const QColor colour = textColour(state.state);
        states << QStringLiteral("<p style=\"color:%1\"><b>%2</b><br>%3</p>")
                      .arg(colour.isValid() ? colour.name() : QStringLiteral("inherit"),
                           qs(state.title).toHtmlEscaped(), qs(state.line).toHtmlEscaped());
    }
    limitStates_->setText(states.join(QString()));
    limitStates_->setVisible(!states.isEmpty());
    traffic_->setText(qs(view.traffic));
    traffic_->setVisible(!view.traffic.empty());
    error_->setText(qs(view.error));
    error_->setVisible(!view.computed);
    warnings_->setText(warningsText(view.warnings, view.noWarnings));
}

// Builds the range boxes, messages, table, chart and buttons. The table and chart stay empty until
// showDesign runs.
QWidget* Jtg2011Window::createDesign() {
    auto* group = new QGroupBox(qs(designViewTitle));
    auto* inner = new QVBoxLayout(group);
    auto* range = new QHBoxLayout;
    std::tie(from_, to_, step_) = addDesignRangeBoxes(range, group);
    // A change of range leaves the form's input as it was, so only the design is worked out again.
    // The boxes are connected after they are made, so nothing set while making them reaches
    // showDesign before its labels and table exist.
    for (QLineEdit* box : {from_, to_, step_}) {
        connect(box, &QLineEdit::textChanged, this, [this] { runGuarded(dialogs_, [this] { showDesign(input()); }); });
    }
    inner->addLayout(range);
    designError_ = wrappedLabel(group);
    designError_->setObjectName(QStringLiteral("designError"));
    designError_->setStyleSheet(colourSheet(RowState::failed));
    inner->addWidget(designError_);
    designSummary_ = wrappedLabel(group);
    designSummary_->setObjectName(QStringLiteral("designSummary"));
    inner->addWidget(designSummary_);

    table_ = designTableWidget(jtg2011::designColumns(), group);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { updateAdoption(); });
    inner->addWidget(table_, 2);

    chart_ = new ChartWidget(group);
    chart_->setObjectName(QStringLiteral("designChart"));
    // Narrower than the 2002 view's: the form and the check stand beside it.
    chart_->setMinimumSize(300, 240);
    inner->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    adopt_ = new QPushButton(qs(adoptThicknessCaption), group);
    adopt_->setObjectName(QStringLiteral("adoptThickness"));
    connect(adopt_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { adoptThickness(); }); });
    buttons->addWidget(adopt_);
    buttons->addStretch(1);
    auto* report = new QPushButton(qs(fullReportTitle) + QStringLiteral("…"), group);
    report->setObjectName(QStringLiteral("fullReport"));
    report->setToolTip(
        QStringLiteral("按 JTG D40-2011 的方法：封面、各步计算、两种极限状态、板厚设计表与图，PDF 或 Word 文档"));
    connect(report, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { writeFullReport(); }); });
    buttons->addWidget(report);
    saveToProject_ = new QPushButton(QStringLiteral("保存到项目…"), group);
    saveToProject_->setObjectName(QStringLiteral("saveToProject"));
    saveToProject_->setToolTip(QStringLiteral("将这一设计作为按 JTG D40-2011 计算的方案保存到项目的当前路段"));
    // Hidden until setSaveToProject supplies something to call.
    saveToProject_->setVisible(false);
    connect(saveToProject_, &QPushButton::clicked, this, [this] { runGuarded(dialogs_, [this] { saveToProject(); }); });
    buttons->addWidget(saveToProject_);
    inner->addLayout(buttons);
    return group;
}

DesignRangeTexts Jtg2011Window::range() const {
    return {from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString()};
}

void Jtg2011Window::setRange(const DesignRangeTexts& range) {
    // The design follows once, for the whole range.
    {
        const QSignalBlocker quietFrom(from_);
        const QSignalBlocker quietTo(to_);
        const QSignalBlocker quietStep(step_);
        from_->setText(qs(range.from));
        to_->setText(qs(range.to));
        step_->setText(qs(range.step));
    }
    showDesign(input());
}

// An empty function hides the button again.
void Jtg2011Window::setSaveToProject(std::function<void()> save) {
    save_ = std::move(save);
    saveToProject_->setVisible(static_cast<bool>(save_));
}

void Jtg2011Window::saveToProject() {
    if (save_) save_();
}

void Jtg2011Window::showDesign(const Input2011& input) {
    // The selected thickness is read from the table's present texts, so this must come before the
    // rows are rewritten below.
    view_ = jtg2011::designView(input, range(), selectedThickness());
    // A range error goes first; the input's error is shown only when the range has none.
    const std::string& problem = !view_.rangeError.empty() ? view_.rangeError : view_.inputError;
    designError_->setText(qs(problem));
    designError_->setVisible(!problem.empty());
    designSummary_->setText(qs(view_.summary));
    designSummary_->setVisible(!view_.summary.empty());
    // Changing the row count can drop selected rows, and the selection signal would then run
    // updateAdoption, and with it another design calculation, in the middle of the filling.
    const QSignalBlocker quiet(table_);
    table_->setRowCount(static_cast<int>(view_.rows.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const jtg2011::DesignRowView& shown = view_.rows[static_cast<std::size_t>(r)];
        const QColor background = backgroundColour(shown.state);
        const QColor foreground = textColour(shown.state);
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            // Items are reused from one design to the next and made only for cells that have none.
            // The table owns them.
            if (!item) table_->setItem(r, c, item = new QTableWidgetItem);
            // The index is not checked: each row must bring at least as many cells as the table
            // has columns.
            item->setText(qs(shown.cells[static_cast<std::size_t>(c)]));
            item->setToolTip(qs(shown.tip));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // An empty brush is set on purpose, since a reused item may still carry the colour of
            // the row it showed before.
            item->setBackground(background.isValid() ? QBrush(background) : QBrush());
            item->setForeground(foreground.isValid() ? QBrush(foreground) : QBrush());
        }
    }
    // The callback keeps its own copy of `design` and does not reach into view_, which the next
    // edit replaces. It takes the size as arguments, so the model can be made anew for another
    // one.
    chart_->setChart([design = view_.design](double width, double height) {
        return jtg2011::designChartModel(design, {width, height, false});
    });
    adopt_->setEnabled(view_.adoption.has_value());
}

// Column 0 holds the thickness, so whichever cell of a row is selected, its first cell is read.
// With several rows selected the first item of the list decides; with none the text is empty.
std::string Jtg2011Window::selectedThickness() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() ? std::string() : table_->item(selected.front()->row(), 0)->text().toStdString();
}

void Jtg2011Window::updateAdoption() {
    // The view is worked out in full but just its adoption is taken. The table is left alone, so
    // the selection that led here is not disturbed.
    view_.adoption = jtg2011::designView(input(), range(), selectedThickness()).adoption;
    adopt_->setEnabled(view_.adoption.has_value());
}

void Jtg2011Window::writeFullReport() {
    // Nothing of the 2011 check is saved yet: the report is named as for an unsaved design.
    const std::optional<std::string> path =
        runFullReportCommand(dialogs_, {}, jtg2011::FullReportRequest{input(), range(), {}, {}}, cover_);
    if (path) dialogs_.showMessage(fullReportWritten(*path), std::string(fullReportTitle));
}

// The changed text signals the form's editor, so check and design follow without a refresh here.
// If the box already holds this thickness, no signal comes and nothing is recalculated. The cast
// relies on the form making this field a line edit, not a list.
void Jtg2011Window::adoptThickness() {
    if (!view_.adoption) return;
    static_cast<QLineEdit*>(editor("slabThickness"))->setText(qs(*view_.adoption));
}

// Gives each owner one window, made at the first call. Later calls return the same one with its
// inputs, even while it is hidden, and it keeps the dialogs it was made with.
Jtg2011Window& jtg2011WindowOf(QWidget* owner, Dialogs& dialogs) {
    // The window has no meta-object of its own: it is found by its name and type.
    for (QWidget* child : owner->findChildren<QWidget*>(QStringLiteral("jtg2011Window"), Qt::FindDirectChildrenOnly)) {
        if (auto* window = dynamic_cast<Jtg2011Window*>(child)) return *window;
    }
    // A window of the main one's: it goes when the program ends.
    return *new Jtg2011Window(dialogs, owner);
}

// `window` is called when the command is triggered, not when the menu is built, so the window need
// not exist before. `dialogs` is held by reference and must outlive the action's use.
QAction* addJtg2011Command(QMenu* menu, QWidget* owner, Dialogs& dialogs, std::function<Jtg2011Window&()> window) {
    auto* action = menu->addAction(QStringLiteral("JTG D40-2011 验算…"));
    action->setObjectName(QStringLiteral("jtg2011Command"));
    QObject::connect(action, &QAction::triggered, owner, [&dialogs, window = std::move(window)] {
        runGuarded(dialogs, [&window] {
            Jtg2011Window& shown = window();
            shown.show();
            shown.raise();
            shown.activateWindow();
        });
    });
    return action;
}

}  // namespace korvane
