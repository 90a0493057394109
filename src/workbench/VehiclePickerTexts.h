#pragma once

#include "calc/VehicleAxleGroups.h"

#include <array>
#include <string>
#include <string_view>

namespace korvane {

// What 按车型添加 says, and the question about rear axles whose spacing the
// sources do not state, in the window and on the page alike.

inline constexpr std::string_view vehiclePickerTitle = "按车型添加";
inline constexpr std::string_view vehiclePickerHint =
    "输入车型名称的一部分即可筛选。✔ 多源印证：两个及以上独立资料给出相同的轴载。"
    "后轴间距资料未给出的车型，添加时再选择轴组。";
inline constexpr std::string_view vehicleFilterPlaceholder = "筛选车型，如 解放、CA10";
inline constexpr std::array<std::string_view, 4> vehiclePickerColumns{"车型", "资料", "轴组（轴型 轴载 kN）", "来源"};
// Before the status of a model confirmed by two or more sources.
inline constexpr std::string_view vehicleConfirmedMark = "✔ ";
inline constexpr std::string_view vehicleCountCaption = "辆/日：";
inline constexpr std::string_view addVehicleCaption = "添加";

inline constexpr std::string_view rearAxleSpacingTitle = "后轴间距";
inline constexpr std::string_view closeRearAxlesAnswer = "小于 3 m";
inline constexpr std::string_view apartRearAxlesAnswer = "3 m 及以上";

// What the sources give of the model's unspaced rear axles and the groups
// each answer makes.
std::string rearAxleSpacingQuestion(const VehicleModel& model);

}  // namespace korvane
