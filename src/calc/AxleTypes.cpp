// Axle-wheel coefficients δ of JTG D40-2002's axle-load conversion for
// cement-concrete pavements, in the standard's order.
#include "calc/AxleTypes.h"

#include "text/Utf8Text.h"

namespace korvane {
namespace {

// The rows must stay in the order of the AxleType enumerators, because axleTypeInfo uses the enum
// value as the index.
constexpr std::array<AxleTypeInfo, 4> types{{
    {AxleType::singleAxleSingleWheel, "单轴-单轮", "单轴单轮", 2.22e3, -0.43},
    {AxleType::singleAxleDualWheels, "单轴-双轮组", "单轴双轮", 1.0, 0.0},
    {AxleType::tandemAxleDualWheels, "双轴-双轮组", "双轴双轮", 1.07e-5, -0.22},
    {AxleType::tripleAxleDualWheels, "三轴-双轮组", "三轴双轮", 2.24e-8, -0.22},
}};

}  // namespace

const std::array<AxleTypeInfo, 4>& axleTypes() { return types; }

// `type` must be one of the four enumerators; its value is used as the index as it is.
const AxleTypeInfo& axleTypeInfo(AxleType type) { return types[static_cast<std::size_t>(type)]; }

const AxleTypeInfo* findAxleType(std::string_view text) {
    const std::string_view name = trimBlanks(text);
    for (const AxleTypeInfo& info : types) {
        // The whole name must match. The pointer leads into the static table, so it stays valid
        // for the whole run.
        if (name == info.name || name == info.shortName) return &info;
    }
    return nullptr;
}

// Written out by hand, so a change to the full names in `types` has to be repeated here.
std::string_view axleTypeList() { return "单轴-单轮、单轴-双轮组、双轴-双轮组、三轴-双轮组"; }

}  // namespace korvane
