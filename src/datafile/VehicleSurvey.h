#pragma once

// A survey by vehicle: a row that gives only 车型 and 日作用次数 stands for
// the model's axle groups, each passing that many times a day.

#include "datafile/AxleLoadTable.h"
#include "datafile/VehicleLibrary.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// A row with a vehicle, and 轴型 and 轴载 both blank.
bool isVehicleRow(const AxleGroupText& row);
bool hasVehicleRows(std::span<const AxleGroupText> rows);

// The engineer's choice for models whose rear axles' spacing is not stated,
// by model name.
using RearAxleChoices = std::map<std::string, RearAxleSpacing, std::less<>>;

struct VehicleSurveyRows {
    AxleLoadTableFile table;
    std::vector<std::string> models;     // per row of `table`: the model it came from, or empty
    std::vector<VehicleModel> vehicles;  // each model used, in the order of its first row
};

// Each vehicle row becomes its model's groups, under the model's name and
// with the row's count, on the row's line; other rows stay as they are.
// Throws AxleLoadTableError naming the rows whose model is not in the
// library (with the closest names) or whose rear axles' spacing is not chosen,
// the first ten of them and a count of the rest, or the row at which the
// groups pass axleLoadTableRowLimit rows.
VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const VehicleLibrary& library,
                                    const RearAxleChoices& choices = {});

// The same with the library loaded only now; a library that cannot be read
// is an AxleLoadTableError too.
VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const std::function<VehicleLibrary()>& library);

}  // namespace korvane
