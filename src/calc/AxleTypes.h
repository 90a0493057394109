#pragma once

// The four axle-wheel types of JTG D40-2002's axle-load conversion for
// cement-concrete pavements, with their axle-wheel coefficients δ.

#include <array>
#include <string_view>

namespace korvane {

enum class AxleType { singleAxleSingleWheel, singleAxleDualWheels, tandemAxleDualWheels, tripleAxleDualWheels };

// δ = coefficient · P^exponent, with P the group's total load in kN.
struct AxleTypeInfo {
    AxleType type;
    std::string_view name;       // e.g. "单轴-双轮组", as the table and the drop-down show it
    std::string_view shortName;  // e.g. "单轴双轮", also accepted when read
    double coefficient;
    double exponent;
};

// The four types in the standard's order, for a drop-down list.
const std::array<AxleTypeInfo, 4>& axleTypes();

const AxleTypeInfo& axleTypeInfo(AxleType type);

// The type named by its full or short name, blanks around it ignored; null
// for any other text.
const AxleTypeInfo* findAxleType(std::string_view text);

// "单轴-单轮、单轴-双轮组、双轴-双轮组、三轴-双轮组", for the message on an unknown type.
std::string_view axleTypeList();

}  // namespace korvane
