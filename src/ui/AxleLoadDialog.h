#pragma once

#include "report/FullReportContent.h"

#include "calc/AxleLoadConversion.h"
#include "input/DesignInputControls.h"
#include "ui/Dialogs.h"
#include "ui/VehicleRows.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace korvane {

// 轴载换算: the traffic survey as an editable table of axle groups, converted
// live to standard axles per day. 采用 puts Ns into the initial daily axle
// loads of the main window. Not modal, so that the inputs stay in reach.
class AxleLoadDialog : public QDialog {
public:
    AxleLoadDialog(DesignInputControls& controls, Dialogs& dialogs, QWidget* parent = nullptr);

    void addRow();
    void removeSelectedRow();
    void addVehicle();
    void saveVehicle();
    void openTable();
    // False when cancelled or failed.
    bool saveTable();
    void adopt();

    std::vector<AxleGroupText> rows() const;
    void setRows(const std::vector<AxleGroupText>& rows);
    // Only while no cell is bad.
    std::optional<double> Ns() const { return Ns_; }
    // The survey behind the Ns last adopted, for the complete report's
    // traffic analysis while the form still holds that Ns.
    const std::optional<TrafficSurvey>& adopted() const { return adopted_; }
    // A project's survey: its rows, kept with the project as if saved, and
    // the survey adopted from them when its Ns was.
    void setSurvey(const std::vector<AxleGroupText>& rows, bool adopted);

private:
    void convert();
    std::string surveyStartPath() const;

    DesignInputControls& controls_;
    Dialogs& dialogs_;
    VehicleRows vehicles_;
    std::string lastPath_;
    std::optional<double> Ns_;
    std::optional<TrafficSurvey> adopted_;
    std::vector<AxleGroupText> savedRows_;  // as last opened or saved
    int newRow_ = -1;                       // added and not yet left: not an error while typed
    bool converting_ = false;
    QTableWidget* table_ = nullptr;
    QLabel* total_ = nullptr;
    QPushButton* adopt_ = nullptr;
};

}  // namespace korvane
