/*
 * Builds the axle groups of a vehicle and renders them as text. vehicleGroups copies the groups
 * the model states and, only when the model leaves rear axles unspaced, appends what
 * rearAxleGroups makes of them under the chosen spacing. Loads travel as text; a number is parsed
 * and formatted back only where close axles merge into one total.
 */
#include "calc/VehicleAxleGroups.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"

#include <stdexcept>

namespace korvane {

std::vector<VehicleGroup> rearAxleGroups(int count, std::string_view load, RearAxleSpacing spacing) {
    if (count < 1 || count > 3) throw std::invalid_argument("rearAxleGroups: 1 to 3 rear axles");
    if (count == 1) return {{AxleType::singleAxleDualWheels, std::string(load)}};
    if (spacing == RearAxleSpacing::apart) {
        return std::vector<VehicleGroup>(static_cast<std::size_t>(count),
                                         {AxleType::singleAxleDualWheels, std::string(load)});
    }
    double each = 0;
    try {
        each = parseNumberStrict(load, "rearAxleGroups");
    } catch (const CalculationError&) {
        throw std::invalid_argument("rearAxleGroups: the load is not a number");
    }
    // The group's text is what the survey shows and converts, so a survey
    // that types this total gives the same Ns.
    const AxleType type = count == 2 ? AxleType::tandemAxleDualWheels : AxleType::tripleAxleDualWheels;
    // Two axles of 79.00 kN give one tandem group of 158 kN, three give a triple of 237 kN.
    return {{type, formatNumber(count * each)}};
}

std::vector<VehicleGroup> vehicleGroups(const VehicleModel& model, std::optional<RearAxleSpacing> spacing) {
    std::vector<VehicleGroup> groups = model.groups;
    if (model.unspaced) {
        if (!spacing) throw std::invalid_argument("vehicleGroups: the rear axles' spacing is not chosen");
        // The returned vector is a temporary that lives until the loop ends, so moving its groups
        // out is fine.
        for (VehicleGroup& group : rearAxleGroups(model.unspaced->count, model.unspaced->load, *spacing)) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

std::string unspacedRearAxlesText(const UnspacedRearAxles& axles) {
    return "后轴 " + std::to_string(axles.count) + " 根、各 " + axles.load + " kN";
}

std::string vehicleGroupsText(std::span<const VehicleGroup> groups) {
    std::string text;
    for (const VehicleGroup& group : groups) {
        // The separator goes before each group but the first; no groups give an empty text.
        if (!text.empty()) text += " + ";
        text += axleTypeInfo(group.type).name;
        text += ' ';
        text += group.load;
    }
    return text;
}

}  // namespace korvane
