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
// The public sources of the shipped library's axle loads, by the keys its
// 来源 column gives (as the checker's manual lists them, with their addresses).
inline constexpr std::array<std::string_view, 9> vehicleSources{
    "V1 各车辆轴载",
    "V2 路面结构设计计算书(有计算过程的)",
    "V3 道路工程课程设计计算书",
    "V4 路基路面工程课程设计",
    "V5 路基路面课程设计完整版",
    "V6 半刚性路面设计模量取值方法的研究，现代公路 2012 No.18",
    "V7 路面设计弯沉",
    "V8 标准轴载作用次数计算",
    "V9 沥青路面设计",
};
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
