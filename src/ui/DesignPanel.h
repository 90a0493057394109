#pragma once

#include "calc/ThicknessDesign.h"
#include "input/DesignInputControls.h"
#include "ui/Dialogs.h"
#include "ui/FileFolders.h"
#include "ui/ResultsLayout.h"
#include "workbench/DesignView.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace korvane {

class DesignChart;

// An edit of the engineer's in the panel, told to the window for 撤销: what
// was typed into a range box, a reading committed, and the bounds of a
// command whose several changes make one step.
enum class PanelEdit { typedFrom, typedTo, typedStep, reading, commandBegins, commandEnds };

// 板厚设计: the range with the Bx readings beside it, the table of the
// thicknesses, the chart, and the buttons that adopt a row or export the
// table and the chart, as the workbench's view of the design gives them.
// It changes an input only when told to adopt a row.
class DesignPanel : public QWidget {
public:
    DesignPanel(DesignInputControls& controls, Dialogs& dialogs, ResultsLayout layout, QWidget* parent = nullptr);
    ~DesignPanel() override;

    // The design of `input` over the range and the readings as typed.
    void refresh(const DesignInput& input);

    // Sets the slab thickness to the selected row, or to the thinnest adequate
    // one when no row is selected, and Bx with it when the row's Bx was read
    // or interpolated for its thickness. A row whose Bx was not asks for a
    // reading: the readings table gets a row for its thickness.
    void adoptThickness();
    void exportTable();
    void exportChart();

    void setEditObserver(std::function<void(PanelEdit)> observer) { observer_ = std::move(observer); }
    // Brings back a range and readings of the history; tells no observer.
    void restore(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings);

    const ThicknessDesign& design() const { return design_; }
    // The range and the readings table's rows as typed, for the complete report.
    DesignRangeTexts range() const;
    std::vector<BxReadingText> bxReadingRows() const;
    // A design of a project's section: its range and readings as typed, with
    // the row to type the next reading into after them. The design follows at
    // the next refresh, with the section's inputs.
    void setRangeAndReadings(const DesignRangeTexts& range, const std::vector<BxReadingText>& readings);
    // In one column the view places the chart below the panel's buttons.
    DesignChart* chart() const { return chart_; }

private:
    void refreshDesign();
    void bxReadingEdited(QTableWidgetItem* item);
    void askForBxReading(const std::string& thickness);
    void fillTable(std::vector<DesignRowView> rows);
    void tell(PanelEdit edit) const {
        if (observer_) observer_(edit);
    }
    void updateButtons();
    QString selectedThickness() const;
    template <class Write>
    void exportDesign(std::string_view title, std::string_view filter, FileKind kind, std::string& lastPath,
                      Write write);

    DesignInputControls& controls_;
    Dialogs& dialogs_;
    DesignInput input_;
    ThicknessDesign design_;
    bool designShown_ = false;  // the range and the readings are valid
    std::string lastTablePath_;
    std::string lastChartPath_;
    std::vector<DesignRowView> shownRows_;
    std::function<void(PanelEdit)> observer_;

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLabel* rangeError_ = nullptr;
    QTableWidget* bxReadings_ = nullptr;
    QLabel* bxProblem_ = nullptr;
    QLabel* designSummary_ = nullptr;
    QLabel* bxSummary_ = nullptr;
    QTableWidget* table_ = nullptr;
    DesignChart* chart_ = nullptr;
    QPushButton* adopt_ = nullptr;
    QPushButton* exportTable_ = nullptr;
    QPushButton* exportChart_ = nullptr;
};

}  // namespace korvane
