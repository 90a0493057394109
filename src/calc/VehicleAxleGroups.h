#pragma once

// A vehicle model as the survey counts it: its axle groups, each with its
// type and load. Sources give rear axles one by one; whether two or three of
// them form one tandem or triple group depends on their spacing.

#include "calc/AxleTypes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One axle group of a model; `load` is the text in kN, a tandem's or triple's total.
struct VehicleGroup {
    AxleType type = AxleType::singleAxleDualWheels;
    std::string load;
    bool operator==(const VehicleGroup&) const = default;
};

// The hand calculations take rear axles under 3 m apart as one group, and
// axles 3 m or more apart as separate axles.
enum class RearAxleSpacing { close, apart };

// Rear axles whose spacing the sources do not state: `count` (2 or 3) dual-
// wheel axles of `load` each.
struct UnspacedRearAxles {
    int count = 2;
    std::string load;
    bool operator==(const UnspacedRearAxles&) const = default;
};

struct VehicleModel {
    std::string name;
    std::vector<VehicleGroup> groups;           // in axle order
    std::optional<UnspacedRearAxles> unspaced;  // after `groups`; the engineer chooses their spacing
    std::string sources;                        // source keys, e.g. "V1 V3 V9"
    std::string status;                         // vehicleConfirmed, vehicleSingleSource, or the engineer's own
    bool operator==(const VehicleModel&) const = default;
};

inline constexpr std::string_view vehicleConfirmed = "多源印证";
inline constexpr std::string_view vehicleSingleSource = "单一来源";
inline constexpr std::string_view vehicleOwn = "自定义";

// `count` dual-wheel rear axles of `load` each as groups: one axle is one
// 单轴-双轮组; two or three close together are one 双轴-/三轴-双轮组 at their
// total load; far apart they are that many 单轴-双轮组. Throws
// std::invalid_argument for a count outside 1 to 3 or a load that is not a number.
std::vector<VehicleGroup> rearAxleGroups(int count, std::string_view load, RearAxleSpacing spacing);

// The model's groups; `spacing` is needed only when the model has unspaced
// rear axles, and empty there throws std::invalid_argument.
std::vector<VehicleGroup> vehicleGroups(const VehicleModel& model, std::optional<RearAxleSpacing> spacing);

// "后轴 2 根、各 79.00 kN" and the like, for the question which groups to use.
std::string unspacedRearAxlesText(const UnspacedRearAxles& axles);

// The groups as a line: "单轴-单轮 19.40 + 单轴-双轮组 60.85".
std::string vehicleGroupsText(std::span<const VehicleGroup> groups);

}  // namespace korvane
