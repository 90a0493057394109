/*
 * Turns a survey that names vehicles into one that lists axle groups. The expandVehicleRows that
 * takes a callback loads the library and hands over to the other, which walks the table once: a
 * vehicle row is looked up, given a spacing where its model needs one, and written out as one row
 * per group, while other rows are copied. The rows, lines and models of the result grow together,
 * so an index means the same row in each. Rows that cannot be expanded are gathered and thrown
 * together after the walk.
 */
#include "datafile/VehicleSurvey.h"

#include "text/Utf8Text.h"

#include <algorithm>
#include <set>

namespace korvane {
namespace {

using Problem = AxleLoadTableError::Problem;

// Rows whose model cannot be expanded are listed up to this many, then
// counted: a survey of unknown models is one mistake, not a hundred thousand.
constexpr std::size_t listedVehicleProblems = 10;

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += "、";
        out += name;
    }
    return out;
}

std::string unknownModel(const VehicleLibrary& library, const std::string& name) {
    if (characterCount(trimBlanks(name)) > vehicleNameLengthLimit) {
        return "车型名称超过了 " + std::to_string(vehicleNameLengthLimit) + " 个字符的上限，车型库中没有这样的车型";
    }
    std::string message = "车型“" + visibleText(trimBlanks(name)) + "”不在车型库中";
    const std::vector<std::string> closest = library.closestNames(name, 3);
    if (!closest.empty()) message += "，最接近的有" + joinNames(closest);
    return message + "；或按轴组填写轴型和轴载";
}

// Call only for a model whose unspaced is set.
std::string unchosenSpacing(const VehicleModel& model) {
    const UnspacedRearAxles& axles = *model.unspaced;
    return "车型“" + model.name + "”" + unspacedRearAxlesText(axles) +
           "，资料未给出其间距，请按轴组填写：间距小于 3 m 时为" +
           vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::close)) + "，3 m 及以上时为" +
           vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::apart));
}

}  // namespace

bool isVehicleRow(const AxleGroupText& row) {
    // A row with a vehicle and only one of axle type and load is not a vehicle row, so expansion
    // passes it on unchanged.
    return !trimBlanks(row.vehicle).empty() && trimBlanks(row.axleType).empty() && trimBlanks(row.load).empty();
}

bool hasVehicleRows(std::span<const AxleGroupText> rows) { return std::any_of(rows.begin(), rows.end(), isVehicleRow); }

VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const VehicleLibrary& library,
                                    const RearAxleChoices& choices) {
    VehicleSurveyRows out;
    std::vector<Problem> problems;
    std::size_t unlisted = 0;
    // Takes the message as a callable so that the search for closest names runs only for rows that
    // get listed. With 13 such rows, ten are listed and unlisted ends at 3.
    const auto problem = [&](std::size_t line, AxleLoadColumn column, const auto& message) {
        if (problems.size() == listedVehicleProblems) {
            ++unlisted;
        } else {
            problems.push_back({line, column, "第" + std::to_string(line) + "行：" + message()});
        }
    };
    std::set<std::string_view> used;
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
            problem(line, AxleLoadColumn::vehicle, [&] { return unknownModel(library, row.vehicle); });
            continue;
        }
        std::optional<RearAxleSpacing> spacing;
        if (model->unspaced) {
            const auto choice = choices.find(model->name);
            if (choice == choices.end()) {
                problem(line, AxleLoadColumn::axleType, [&] { return unchosenSpacing(*model); });
                continue;
            }
            spacing = choice->second;
        }
        const std::vector<VehicleGroup> groups = vehicleGroups(*model, spacing);
        // Checked before the groups are added: at 2 rows below the limit, a model of 3 groups
        // throws here at once, and the problems gathered so far are not reported.
        if (out.table.rows.size() + groups.size() > axleLoadTableRowLimit) {
            throw AxleLoadTableError({{line, std::nullopt,
                                       "第" + std::to_string(line) + "行：按车型展开为轴组后，轴载表超过了 " +
                                           std::to_string(axleLoadTableRowLimit) + " 行的上限（每个轴组一行）"}});
        }
        for (const VehicleGroup& group : groups) {
            out.table.rows.push_back(
                {model->name, std::string(axleTypeInfo(group.type).name), group.load, row.dailyCount});
            out.table.lines.push_back(line);
            out.models.push_back(model->name);
        }
        // The views in used point at names inside library, which stays unchanged during the call;
        // insert succeeds only for a model's first row.
        if (used.insert(model->name).second) out.vehicles.push_back(*model);
    }
    if (unlisted > 0) {
        problems.push_back({0, std::nullopt, "另有 " + std::to_string(unlisted) + " 行的车型也无法展开，未一一列出"});
    }
    if (!problems.empty()) throw AxleLoadTableError(std::move(problems));
    return out;
}

VehicleSurveyRows expandVehicleRows(const AxleLoadTableFile& table, const std::function<VehicleLibrary()>& library) {
    // Without a callback loaded stays empty, and the survey passes only if it has no vehicle rows.
    // No choices are handed on, so a model with unspaced rear axles is reported as a problem.
    VehicleLibrary loaded;
    try {
        if (library) loaded = library();
    } catch (const VehicleLibraryError& error) {
        throw AxleLoadTableError({{0, std::nullopt, error.what()}});
    }
    return expandVehicleRows(table, loaded);
}

}  // namespace korvane
