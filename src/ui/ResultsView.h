#pragma once

#include "calc/ThicknessDesign.h"
#include "input/DesignInputControls.h"
#include "ui/DesignPanel.h"
#include "ui/Dialogs.h"
#include "ui/ResultsLayout.h"
#include "workbench/DesignView.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace korvane {

class CheckPanel;

// 计算结果与板厚设计: a window beside the main one that follows its inputs.
// Its check panel shows the check of the inputs as they stand, its design
// panel the design over a range of slab thicknesses, laid out once for the
// screen. It changes an input only when told to adopt a row, and writes
// nothing to disk but what it is told to export.
class ResultsView : public QWidget {
public:
    ResultsView(DesignInputControls& controls, Dialogs& dialogs, ResultsLayout layout = ResultsLayout::sideBySide,
                QWidget* parent = nullptr);

    // Runs the check and the design on the window's inputs as they stand.
    void refresh();

    // The design panel's commands (DesignPanel).
    void adoptThickness();
    void exportTable();
    void exportChart();

    // The design panel's edits, for 撤销 (DesignPanel).
    void setEditObserver(std::function<void(PanelEdit)> observer);
    void restore(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings);

    bool inOneColumn() const { return layout_ == ResultsLayout::oneColumn; }

    const ThicknessDesign& design() const;
    // The range and the readings table's rows as typed, for the complete report.
    DesignRangeTexts range() const;
    std::vector<BxReadingText> bxReadingRows() const;
    void setRangeAndReadings(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings);

private:
    DesignInputControls& controls_;
    ResultsLayout layout_;
    CheckPanel* check_ = nullptr;
    DesignPanel* design_ = nullptr;
};

}  // namespace korvane
