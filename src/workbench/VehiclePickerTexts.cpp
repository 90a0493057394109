/*
 * Builds the question that shows which axle groups each spacing answer would give.
 */
#include "workbench/VehiclePickerTexts.h"

namespace korvane {

std::string rearAxleSpacingQuestion(const VehicleModel& model) {
    // model.unspaced is dereferenced, so it must be set.
    return "车型“" + model.name + "”" + unspacedRearAxlesText(*model.unspaced) +
           "，资料未给出后轴的间距。\n\n小于 3 m：" + vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::close)) +
           "\n3 m 及以上：" + vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::apart)) +
           "\n\n添加后可在表中修改。";
}

}  // namespace korvane
