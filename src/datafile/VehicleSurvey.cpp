/*
 * Replaces survey rows that name just a vehicle by one row per axle group from the library; other
 * rows pass through unchanged. Problems are gathered over the whole table and thrown as a single
 * AxleLoadTableError, so rows come back only when each one could be resolved. The overload that
 * takes a loader fetches the library first, then does the same work.
 */
#include "datafile/VehicleSurvey.h"

#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane {
namespace {

using Problem = AxleLoadTableError::Problem;

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += "、";
        out += name;
    }
    return out;
}

std::string unknownModel(const VehicleLibrary& library, const std::string& name) {
    std::string message = "车型“" + visibleText(trimBlanks(name)) + "”不在车型库中";
    const std::vector<std::string> closest = library.closestNames(name, 3);
    if (!closest.empty()) message += "，最接近的有" + joinNames(closest);
    return message + "；或按轴组填写轴型和轴载";
}

// model.unspaced must be set, as it is dereferenced unchecked; expandVehicleRows calls this only
// inside that test.
std::string unchosenSpacing(const VehicleModel& model) {
    const UnspacedRearAxles& axles = *model.unspaced;
    return "车型“" + model.name + "”" + unspacedRearAxlesText(axles) +
           "，资料未给出其间距，请按轴组填写：间距小于 3 m 时为" +
           vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::close)) + "，3 m 及以上时为" +
           vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::apart));
}

}  // namespace

// A row that names a vehicle but also fills in an axle type or load is not expanded; those entries
// stand as given.
bool isVehicleRow(const AxleGroupText& row) {
    return !trimBlanks(row.vehicle).empty() && trimBlanks(row.axleType).empty() && trimBlanks(row.load).empty();
}

bool hasVehicleRows(std::span<const AxleGroupText> rows) { return std::any_of(rows.begin(), rows.end(), isVehicleRow); }

VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const VehicleLibrary& library,
                                    const RearAxleChoices& choices) {
    // The table's rows and lines and `models` grow together, one entry each per output row, so one
    // index fits all three; a row not expanded gets an empty model name.
    VehicleSurveyRows out;
    std::vector<Problem> problems;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const AxleGroupText& row = table.rows[i];
        const std::size_t line = table.lines[i];
        if (!isVehicleRow(row)) {
            out.table.rows.push_back(row);
            out.table.lines.push_back(line);
            out.models.emplace_back();
            continue;
        }
        const VehicleModel* model = library.find(row.vehicle);
        if (!model) {
            problems.push_back({line, AxleLoadColumn::vehicle,
                                "第" + std::to_string(line) + "行：" + unknownModel(library, row.vehicle)});
            continue;
        }
        std::optional<RearAxleSpacing> spacing;
        if (model->unspaced) {
            const auto choice = choices.find(model->name);
            if (choice == choices.end()) {
                problems.push_back(
                    {line, AxleLoadColumn::axleType, "第" + std::to_string(line) + "行：" + unchosenSpacing(*model)});
                continue;
            }
            spacing = choice->second;
        }
        // Each group repeats the vehicle's daily count and source line: a model with three groups
        // and a count of 120 gives three rows of 120.
        for (const VehicleGroup& group : vehicleGroups(*model, spacing)) {
            out.table.rows.push_back(
                {model->name, std::string(axleTypeInfo(group.type).name), group.load, row.dailyCount});
            out.table.lines.push_back(line);
            out.models.push_back(model->name);
        }
        if (std::none_of(out.vehicles.begin(), out.vehicles.end(),
                         [&](const VehicleModel& m) { return m.name == model->name; })) {
            out.vehicles.push_back(*model);
        }
    }
    if (!problems.empty()) throw AxleLoadTableError(std::move(problems));
    return out;
}

VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const std::function<VehicleLibrary()>& library) {
    VehicleLibrary loaded;
    try {
        // An empty function leaves the library empty, so a vehicle row is then reported as
        // unknown.
        if (library) loaded = library();
    } catch (const VehicleLibraryError& error) {
        throw AxleLoadTableError({{0, std::nullopt, error.what()}});
    }
    return expandVehicleRows(table, loaded);
}

}  // namespace korvane
