/*
 * Checks how a vehicle's rear axles become the axle groups used for loading. Axles close together
 * merge into one group that carries their total, axles far apart stay single, and a model that
 * does not state its spacing needs the caller to choose one.
 */
#include "calc/VehicleAxleGroups.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace korvane {
namespace {

constexpr AxleType single = AxleType::singleAxleDualWheels;
constexpr AxleType tandem = AxleType::tandemAxleDualWheels;
constexpr AxleType triple = AxleType::tripleAxleDualWheels;

TEST(VehicleAxleGroups, RearAxlesBecomeGroupsByTheirSpacing) {
    struct Case {
        const char* what;
        int count;
        const char* load;
        RearAxleSpacing spacing;
        std::vector<VehicleGroup> groups;
    };
    // A merged group carries the exact decimal total: 3 × 113.3 gives 339.9, with no binary
    // remainder in the text. Axles that stay apart keep the text as typed, so 100.0 does not
    // become 100.
    const Case cases[] = {
        {"one rear axle, whatever the spacing", 1, "60.85", RearAxleSpacing::close, {{single, "60.85"}}},
        {"two close together: one tandem at their total", 2, "80", RearAxleSpacing::close, {{tandem, "160"}}},
        {"three close together: one triple at their total", 3, "113.3", RearAxleSpacing::close, {{triple, "339.9"}}},
        {"two far apart: two single axles", 2, "72.6", RearAxleSpacing::apart, {{single, "72.6"}, {single, "72.6"}}},
        {"three far apart, the load as typed",
         3,
         "100.0",
         RearAxleSpacing::apart,
         {{single, "100.0"}, {single, "100.0"}, {single, "100.0"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(rearAxleGroups(c.count, c.load, c.spacing), c.groups) << c.what;
    // Four axles fit none of the group types, and a load that is not a number cannot be totalled.
    // Both are refused by exception.
    EXPECT_THROW(rearAxleGroups(4, "80", RearAxleSpacing::close), std::invalid_argument);
    EXPECT_THROW(rearAxleGroups(2, "八十", RearAxleSpacing::close), std::invalid_argument);
}

TEST(VehicleAxleGroups, UnstatedSpacingIsChosenNotGuessed) {
    // The rear entry means two axles of 79.00 each. Close together they print as the computed
    // total 158, and apart as the typed 79.00 twice.
    const VehicleModel model{
        "日野KF300D", {{AxleType::singleAxleSingleWheel, "40.75"}}, {{2, "79.00"}}, "V5", "单一来源"};
    EXPECT_THROW(vehicleGroups(model, std::nullopt), std::invalid_argument);
    EXPECT_EQ(vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::close)), "单轴-单轮 40.75 + 双轴-双轮组 158");
    EXPECT_EQ(vehicleGroupsText(vehicleGroups(model, RearAxleSpacing::apart)),
              "单轴-单轮 40.75 + 单轴-双轮组 79.00 + 单轴-双轮组 79.00");
}

}  // namespace
}  // namespace korvane
