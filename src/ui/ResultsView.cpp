#include "ui/ResultsView.h"

#include "calc/CalculateDesign.h"
#include "calc/CalculationErrorMessage.h"
#include "calc/EngineeringNotation.h"
#include "calc/Numbers.h"
#include "calc/PlausibilityWarnings.h"
#include "calc/ResultFields.h"
#include "calc/StrengthMargin.h"
#include "fileio/FileReplacement.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "ui/CommandButton.h"
#include "ui/QtDialogs.h"
#include "ui/SaveDestination.h"
#include "ui/SvgChart.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace korvane {
namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The values an engineer reads first, in the order of the check.
constexpr std::array<std::string_view, 10> keyValues{
    "trafficClass", "Ne", "Et", "r", "sigmaPs", "sigmaPr", "sigmaTm", "sigmaTr", "combinedStress", "fr"};

const ResultFieldInfo& resultField(std::string_view name) {
    for (const ResultFieldInfo& field : resultFields()) {
        if (field.name == name) return field;
    }
    throw std::logic_error("no result field " + std::string(name));
}

// "荷载疲劳应力 σpr" is the meaning and its symbol; "交通等级" has none.
std::pair<std::string_view, std::string_view> meaningAndSymbol(std::string_view meaning) {
    const std::size_t blank = meaning.rfind(' ');
    if (blank == std::string_view::npos) return {meaning, {}};
    return {meaning.substr(0, blank), meaning.substr(blank + 1)};
}

constexpr std::string_view designColumns[] = {"板块厚度 h (m)",    "σpr (MPa)", "σtr (MPa)",
                                              "γr(σpr+σtr) (MPa)", "fr (MPa)",  "结论"};
constexpr int verdictColumn = 5;

const QColor adequateColour(0x1e, 0x84, 0x49);
const QColor inadequateColour(0xc0, 0x39, 0x2b);
const QColor thinnestBackground(0xd5, 0xf5, 0xe3);
const QColor outsideBackground(0xfd, 0xeb, 0xd0);
const QColor failedBackground(0xf2, 0xf2, 0xf2);

// A label whose text changes on every keystroke: of a fixed size, so that a
// new text repaints it without laying out the whole window again, and plain,
// without the text document a selectable label keeps.
QLabel* liveLabel(QWidget* parent, int width, const QFont& font, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setFixedSize(width, QFontMetrics(font).height() + 4);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* wrappedLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

ResultsView::ResultsView(DesignInputControls& controls, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), controls_(controls), dialogs_(dialogs) {
    setObjectName(QStringLiteral("resultsView"));
    setWindowTitle(QStringLiteral("计算结果与板厚设计"));
    auto* layout = new QHBoxLayout(this);
    auto* checkPanel = new QWidget(this);
    auto* designPanel = new QWidget(this);
    createCheckPanel(checkPanel);
    createDesignPanel(designPanel);
    layout->addWidget(checkPanel, 0);
    layout->addWidget(designPanel, 1);
    resize(1080, 680);
}

ResultsView::~ResultsView() = default;

void ResultsView::createCheckPanel(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);

    auto* check = new QGroupBox(QStringLiteral("当前输入的校核"), panel);
    auto* grid = new QGridLayout(check);
    grid->setHorizontalSpacing(10);
    int row = 0;
    for (const char* title : {"符号", "含义", "数值", "单位"}) {
        auto* header = new QLabel(QString::fromUtf8(title), check);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        grid->addWidget(header, 0, row++);
    }
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        const ResultFieldInfo& field = resultField(keyValues[i]);
        const auto [meaning, symbol] = meaningAndSymbol(field.meaning);
        const int line = static_cast<int>(i) + 1;
        grid->addWidget(new QLabel(qs(symbol), check), line, 0);
        auto* meaningLabel = new QLabel(qs(meaning), check);
        meaningLabel->setWordWrap(true);
        grid->addWidget(meaningLabel, line, 1);
        values_[i] = liveLabel(check, 84, check->font(), Qt::AlignRight);
        values_[i]->setObjectName(qs("value_" + std::string(field.name)));
        grid->addWidget(values_[i], line, 2);
        grid->addWidget(new QLabel(qs(field.unit), check), line, 3);
    }
    grid->setColumnStretch(1, 1);

    QFont large = check->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    constexpr int lineWidth = 356;
    verdict_ = liveLabel(check, lineWidth, large, Qt::AlignLeft);
    verdict_->setObjectName(QStringLiteral("verdict"));
    margin_ = liveLabel(check, lineWidth, check->font(), Qt::AlignLeft);
    margin_->setObjectName(QStringLiteral("margin"));
    calculationError_ = wrappedLabel(check);
    calculationError_->setObjectName(QStringLiteral("calculationError"));
    calculationError_->setStyleSheet(QStringLiteral("color: #c0392b"));
    const int below = static_cast<int>(keyValues.size()) + 1;
    grid->addWidget(verdict_, below, 0, 1, 4);
    grid->addWidget(margin_, below + 1, 0, 1, 4);
    grid->addWidget(calculationError_, below + 2, 0, 1, 4);
    column->addWidget(check);

    auto* plausibility = new QGroupBox(QStringLiteral("合理性提示"), panel);
    auto* warningsLayout = new QVBoxLayout(plausibility);
    warnings_ = wrappedLabel(plausibility);
    warnings_->setObjectName(QStringLiteral("warnings"));
    warningsLayout->addWidget(warnings_);
    column->addWidget(plausibility);
    column->addStretch(1);
    panel->setFixedWidth(380);
}

void ResultsView::createDesignPanel(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("板厚设计"), panel);
    auto* inner = new QVBoxLayout(group);

    auto* range = new QHBoxLayout;
    auto field = [&](const char* name, std::string_view text) {
        auto* box = new QLineEdit(qs(text), group);
        box->setObjectName(QString::fromUtf8(name));
        box->setFixedWidth(64);
        connect(box, &QLineEdit::textChanged, this, [this] { refreshDesign(); });
        return box;
    };
    range->addWidget(new QLabel(QStringLiteral("板块厚度 自"), group));
    from_ = field("designFrom", ThicknessRange::defaultFrom);
    range->addWidget(from_);
    range->addWidget(new QLabel(QStringLiteral("m 至"), group));
    to_ = field("designTo", ThicknessRange::defaultTo);
    range->addWidget(to_);
    range->addWidget(new QLabel(QStringLiteral("m，步长"), group));
    step_ = field("designStep", ThicknessRange::defaultStep);
    range->addWidget(step_);
    range->addWidget(new QLabel(QStringLiteral("m"), group));
    range->addStretch(1);
    inner->addLayout(range);

    rangeError_ = wrappedLabel(group);
    rangeError_->setObjectName(QStringLiteral("rangeError"));
    rangeError_->setStyleSheet(QStringLiteral("color: #c0392b"));
    rangeError_->hide();
    inner->addWidget(rangeError_);
    designSummary_ = liveLabel(group, 420, group->font(), Qt::AlignLeft);
    designSummary_->setObjectName(QStringLiteral("designSummary"));
    inner->addWidget(designSummary_);

    table_ = new QTableWidget(0, static_cast<int>(std::size(designColumns)), group);
    table_->setObjectName(QStringLiteral("designTable"));
    QStringList headers;
    for (std::string_view title : designColumns) headers << qs(title);
    table_->setHorizontalHeaderLabels(headers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sized to the first design's contents, not again on every change.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumHeight(200);
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    inner->addWidget(table_, 2);

    chart_ = new SvgChart(group);
    chart_->setObjectName(QStringLiteral("designChart"));
    inner->addWidget(chart_, 3);

    auto* buttons = new QHBoxLayout;
    adopt_ = new CommandButton(QStringLiteral("采用此厚度"), group);
    adopt_->setObjectName(QStringLiteral("adoptThickness"));
    exportTable_ = new CommandButton(QStringLiteral("导出表格…"), group);
    exportTable_->setObjectName(QStringLiteral("exportTable"));
    exportChart_ = new CommandButton(QStringLiteral("导出图…"), group);
    exportChart_->setObjectName(QStringLiteral("exportChart"));
    connect(adopt_, &QPushButton::clicked, this, [this] { adoptThickness(); });
    connect(exportTable_, &QPushButton::clicked, this, [this] { exportTable(); });
    connect(exportChart_, &QPushButton::clicked, this, [this] { exportChart(); });
    buttons->addWidget(adopt_);
    buttons->addStretch(1);
    buttons->addWidget(exportTable_);
    buttons->addWidget(exportChart_);
    inner->addLayout(buttons);
    column->addWidget(group);
}

void ResultsView::refresh() {
    input_ = readDesignInput(controls_);
    refreshCheck(input_);
    refreshDesign();
}

void ResultsView::refreshCheck(const DesignInput& input) {
    std::optional<DesignResult> result;
    try {
        result = calculateDesign(input);
    } catch (const CalculationError& error) {
        for (QLabel* value : values_) value->setText(QStringLiteral("—"));
        verdict_->setText(QStringLiteral("计算错误"));
        verdict_->setStyleSheet(QStringLiteral("color: #c0392b"));
        margin_->clear();
        calculationError_->setText(messageBoxText(calculationErrorMessage(error, input, true)));
        calculationError_->show();
        warnings_->setText(QStringLiteral("无（计算未完成）"));
        return;
    }
    for (std::size_t i = 0; i < keyValues.size(); ++i) {
        // As engineers write it on screen; the full rendering in the tip.
        const std::string rendered = renderResultField(*result, resultField(keyValues[i]));
        values_[i]->setText(qs(engineeringNotation(rendered)));
        values_[i]->setToolTip(qs(rendered));
    }
    const bool adequate = result->thicknessAdequate;
    QString verdict = adequate ? QStringLiteral("结论：满足") : QStringLiteral("结论：不满足");
    QString colour = adequate ? QStringLiteral("color: #1e8449") : QStringLiteral("color: #c0392b");
    // The formulas still give a verdict, but it says nothing about a slab.
    if (isOutsideMethod(*result)) {
        verdict += QStringLiteral("（超出适用范围）");
        colour = QStringLiteral("color: #a04000");
    }
    verdict_->setText(verdict);
    verdict_->setStyleSheet(colour);
    margin_->setText(qs("富余 fr − γr(σpr+σtr) = " + formatNumber(strengthMargin(*result)) + " MPa"));
    calculationError_->clear();
    calculationError_->hide();

    QStringList lines;
    for (const PlausibilityWarning& warning : plausibilityWarnings(input, *result)) {
        lines << QStringLiteral("• ") + qs(warning.message);
    }
    warnings_->setText(lines.isEmpty() ? QStringLiteral("无") : lines.join(QLatin1Char('\n')));
}

void ResultsView::refreshDesign() {
    std::optional<ThicknessRange> range;
    try {
        range.emplace(from_->text().toStdString(), to_->text().toStdString(), step_->text().toStdString());
    } catch (const ThicknessRangeError& error) {
        rangeError_->setText(QString::fromStdString(error.what()));
        rangeError_->show();
    }
    rangeValid_ = range.has_value();
    if (rangeValid_) {
        rangeError_->hide();
        design_ = designSlabThickness(input_, *range);
    } else {
        design_ = {};
    }

    if (design_.thinnestAdequate) {
        const ThicknessRow& row = design_.rows[*design_.thinnestAdequate];
        designSummary_->setText(qs("最薄的满足要求的板块厚度 h = " + row.slabThickness + " m"));
    } else if (!design_.rows.empty()) {
        designSummary_->setText(qs("板块厚度 " + design_.rows.front().slabThickness + " m 至 " +
                                   design_.rows.back().slabThickness + " m 范围内没有满足要求的厚度"));
    } else {
        designSummary_->clear();
    }
    fillTable();
    chart_->setSvg(rangeValid_ ? renderThicknessChart(design_) : std::string());
    chart_->setVisible(rangeValid_);
    updateButtons();
}

// What one row of the design table shows.
struct ResultsView::TableRow {
    std::array<QString, 6> cells;
    QString tip;
    QColor background;
    QColor verdictColour;
    bool thinnest = false;

    bool operator==(const TableRow&) const = default;
};

void ResultsView::fillTable() {
    std::vector<TableRow> rows(design_.rows.size());
    for (std::size_t i = 0; i < design_.rows.size(); ++i) {
        const ThicknessRow& row = design_.rows[i];
        TableRow& shown = rows[i];
        shown.cells[0] = qs(row.slabThickness);
        shown.thinnest = design_.thinnestAdequate == i;
        if (const ThicknessCheck* check = row.check()) {
            shown.cells[1] = qs(formatNumber(check->sigmaPr));
            shown.cells[2] = qs(formatNumber(check->sigmaTr));
            shown.cells[3] = qs(formatNumber(check->combinedStress));
            shown.cells[4] = qs(formatNumber(check->fr));
            shown.cells[verdictColumn] = qs(verdictText(row));
            if (row.outsideMethod) {
                shown.tip = QStringLiteral("此厚度的计算结果超出设计方法的适用范围，结论不可信");
                shown.background = outsideBackground;
            } else {
                shown.verdictColour = check->thicknessAdequate ? adequateColour : inadequateColour;
            }
            if (shown.thinnest) {
                shown.cells[verdictColumn] = QStringLiteral("满足（最薄）");
                shown.tip = QStringLiteral("最薄的满足要求的板块厚度");
                shown.background = thinnestBackground;
            }
        } else {
            shown.cells[verdictColumn] = QStringLiteral("计算失败");
            shown.tip = qs("计算失败：" + std::string(row.error()->what()));
            shown.background = failedBackground;
        }
    }
    // While the slab thickness is typed, the design stays the same.
    if (rows == shownRows_) return;
    const bool first = shownRows_.empty();
    shownRows_ = std::move(rows);

    // The selection follows the thickness it was on, not its row number.
    QString selected;
    if (const QList<QTableWidgetItem*> items = table_->selectedItems(); !items.isEmpty()) {
        selected = table_->item(items.front()->row(), 0)->text();
    }
    table_->setUpdatesEnabled(false);
    table_->clearSelection();
    table_->setRowCount(static_cast<int>(shownRows_.size()));
    int selectedRow = -1;
    QFont plain = table_->font();
    QFont bold = plain;
    bold.setBold(true);
    for (int r = 0; r < static_cast<int>(shownRows_.size()); ++r) {
        const TableRow& shown = shownRows_[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(shown.cells.size()); ++c) {
            QTableWidgetItem* item = table_->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(c == verdictColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                          : Qt::AlignRight | Qt::AlignVCenter);
                table_->setItem(r, c, item);
            }
            // Only what changed: each change is a signal the view answers.
            const QBrush background = shown.background.isValid() ? QBrush(shown.background) : QBrush();
            const QBrush foreground =
                c == verdictColumn && shown.verdictColour.isValid() ? QBrush(shown.verdictColour) : QBrush();
            if (item->text() != shown.cells[c]) item->setText(shown.cells[c]);
            if (item->toolTip() != shown.tip) item->setToolTip(shown.tip);
            if (item->background() != background) item->setBackground(background);
            if (item->foreground() != foreground) item->setForeground(foreground);
            if (item->font().bold() != shown.thinnest) item->setFont(shown.thinnest ? bold : plain);
        }
        if (shown.cells[0] == selected) selectedRow = r;
    }
    if (first && !shownRows_.empty()) table_->resizeColumnsToContents();
    if (selectedRow >= 0) table_->selectRow(selectedRow);
    table_->setUpdatesEnabled(true);
    if (design_.thinnestAdequate && selectedRow < 0) {
        table_->scrollToItem(table_->item(static_cast<int>(*design_.thinnestAdequate), 0),
                             QAbstractItemView::PositionAtCenter);
    }
}

const ThicknessRow* ResultsView::rowToAdopt() const {
    if (const QList<QTableWidgetItem*> items = table_->selectedItems(); !items.isEmpty()) {
        const auto row = static_cast<std::size_t>(items.front()->row());
        if (row < design_.rows.size()) return &design_.rows[row];
    }
    return design_.thinnestAdequate ? &design_.rows[*design_.thinnestAdequate] : nullptr;
}

void ResultsView::updateButtons() {
    adopt_->setEnabled(rowToAdopt() != nullptr);
    exportTable_->setEnabled(rangeValid_);
    exportChart_->setEnabled(rangeValid_);
}

void ResultsView::adoptThickness() {
    const ThicknessRow* row = rowToAdopt();
    if (!row) return;
    // A copy: the change runs the view again, which rebuilds the rows.
    const std::string thickness = row->slabThickness;
    setDesignInputField(controls_, DesignField::slabThickness, thickness);
}

template <class Write>
void ResultsView::exportDesign(std::string_view title, std::string_view filter, std::string& lastPath, Write write) {
    const std::optional<std::string> path =
        chooseSaveDestination(dialogs_, {std::string(title), std::string(filter), lastPath});
    if (!path) return;
    lastPath = *path;
    try {
        write(*path, design_);
    } catch (const FileSaveError& error) {
        dialogs_.showMessage(error.what(), std::string(title));
    }
}

void ResultsView::exportTable() {
    exportDesign("导出板厚设计表格", "CSV 表格(*.csv)|*.csv", lastTablePath_, writeThicknessTableCsv);
}

void ResultsView::exportChart() {
    exportDesign("导出板厚设计图", "SVG 图(*.svg)|*.svg", lastChartPath_, writeThicknessChart);
}

}  // namespace korvane
