/*
 * Joins a check panel and a design panel in one window and keeps both on the same inputs.
 * refresh() takes one reading of the controls and hands it to both. The constructor does not call
 * it, so the owner does, at first and after inputs change. The other calls pass straight to the
 * design panel, which holds the range, the readings and the design.
 */
#include "ui/ResultsView.h"

#include "ui/CheckPanel.h"
#include "ui/DesignChart.h"
#include "ui/DesignPanel.h"
#include "workbench/CheckView.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

ResultsView::ResultsView(DesignInputControls& controls, Dialogs& dialogs, ResultsLayout layout, QWidget* parent)
    : QWidget(parent, Qt::Window), controls_(controls), layout_(layout) {
    setObjectName(QStringLiteral("resultsView"));
    setWindowTitle(QStringLiteral("计算结果与板厚设计"));
    // Created without a parent; the layouts below give the panels one, and with it an owner.
    check_ = new CheckPanel(layout);
    design_ = new DesignPanel(controls, dialogs, layout);
    if (layout_ == ResultsLayout::sideBySide) {
        auto* row = new QHBoxLayout(this);
        row->addWidget(check_, 0);
        row->addWidget(design_, 1);
    } else {
        // One column: the check, the design, and the chart below its
        // buttons, reached by scrolling.
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->addWidget(check_);
        column->addWidget(design_, 1);
        // Adding the chart here moves it into this column, under the whole design panel.
        column->addWidget(design_->chart());
        auto* scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("resultsScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The content is resized to the viewport's width, so scrolling is vertical only.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(content);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
    }
    resize(1140, 700);
}

void ResultsView::refresh() {
    // Read once, so that the check and the design cannot show different states of the form.
    const DesignInput input = readDesignInput(controls_);
    check_->showCheck(checkView(input));
    design_->refresh(input);
}

void ResultsView::setEditObserver(std::function<void(PanelEdit)> observer) {
    design_->setEditObserver(std::move(observer));
}
void ResultsView::restore(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings) {
    design_->restore(range, readings);
}
void ResultsView::adoptThickness() { design_->adoptThickness(); }
void ResultsView::exportTable() { design_->exportTable(); }
void ResultsView::exportChart() { design_->exportChart(); }
const ThicknessDesign& ResultsView::design() const { return design_->design(); }
DesignRangeTexts ResultsView::range() const { return design_->range(); }
std::vector<BxReadingText> ResultsView::bxReadingRows() const { return design_->bxReadingRows(); }
void ResultsView::setRangeAndReadings(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings) {
    design_->setRangeAndReadings(range, readings);
}

}  // namespace korvane
