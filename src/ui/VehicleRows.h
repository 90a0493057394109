#pragma once

#include "calc/AxleLoadConversion.h"
#include "datafile/AxleLoadTable.h"
#include "ui/Dialogs.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// The axle-load dialog's side of the vehicle library. The library is read
// afresh each time, so that a model just saved is offered at once; a failure
// is shown to the engineer and yields nullopt, as a cancel does.
class VehicleRows {
public:
    explicit VehicleRows(Dialogs& dialogs) : dialogs_(dialogs) {}

    // 按车型添加: the groups of the chosen model as rows with its count.
    std::optional<std::vector<AxleGroupText>> pick();

    // An opened table with its rows by vehicle turned into groups; asks for
    // the spacing of each model whose sources do not state it.
    std::optional<std::vector<AxleGroupText>> expand(const AxleLoadTableFile& table, const std::string& title);

    // 存为车型: the rows named like row `row` as one model of the engineer's
    // own library.
    void save(const std::vector<AxleGroupText>& rows, std::size_t row);

private:
    std::optional<VehicleLibrary> load(const std::string& title);

    Dialogs& dialogs_;
};

}  // namespace korvane
