#pragma once

#include "calc/ThicknessDesign.h"
#include "input/DesignInputControls.h"
#include "ui/Dialogs.h"
#include "workbench/CheckView.h"
#include "workbench/DesignView.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace korvane {

class DesignChart;

// How the view lays out its check panel and its design panel, chosen once for
// the screen: side by side, or, where the screen beside the form is too
// narrow for that, in one column, the check's values in two halves, the design
// table under them, and the chart below the buttons, reached by scrolling.
// Widgets, names and behaviour are the same in both.
enum class ResultsLayout { sideBySide, oneColumn };

// 计算结果与板厚设计: a window beside the main one that follows its inputs.
// It shows the check of the inputs as they stand and the design over a range
// of slab thicknesses, and changes an input only when told to adopt a row.
// It writes nothing to disk but what it is told to export.
class ResultsView : public QWidget {
public:
    ResultsView(DesignInputControls& controls, Dialogs& dialogs, ResultsLayout layout = ResultsLayout::sideBySide,
                QWidget* parent = nullptr);
    ~ResultsView() override;

    // Runs the check and the design on the window's inputs as they stand.
    void refresh();

    // Sets the slab thickness to the selected row, or to the thinnest adequate
    // one when no row is selected, and Bx with it when the row's Bx was read
    // or interpolated for its thickness. A row whose Bx was not asks for a
    // reading: the readings table gets a row for its thickness.
    void adoptThickness();
    void exportTable();
    void exportChart();

    bool inOneColumn() const { return layout_ == ResultsLayout::oneColumn; }

    const ThicknessDesign& design() const { return design_; }
    // The range and the readings table's rows as typed, for the complete report.
    DesignRangeTexts range() const;
    std::vector<BxReadingText> bxReadingRows() const;

private:
    void createCheckPanel(QWidget* panel);
    void createDesignPanel(QWidget* panel);
    void refreshCheck(const DesignInput& input);
    void refreshDesign();
    void bxReadingEdited(QTableWidgetItem* item);
    void askForBxReading(const std::string& thickness);
    void fillTable(std::vector<DesignRowView> rows);
    void updateButtons();
    QString selectedThickness() const;
    template <class Write>
    void exportDesign(std::string_view title, std::string_view filter, std::string& lastPath, Write write);

    DesignInputControls& controls_;
    Dialogs& dialogs_;
    DesignInput input_;
    ThicknessDesign design_;
    bool designShown_ = false;  // the range and the readings are valid
    std::string lastTablePath_;
    std::string lastChartPath_;
    std::vector<DesignRowView> shownRows_;
    ResultsLayout layout_;

    std::vector<QLabel*> values_;  // the key values, the first lines of checkLines()
    QLabel* verdict_ = nullptr;
    QLabel* margin_ = nullptr;
    QLabel* calculationError_ = nullptr;
    QLabel* warnings_ = nullptr;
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
