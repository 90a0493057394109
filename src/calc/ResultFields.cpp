/*
 * Prints the fields of a result by name, through one table that ties each name, meaning and unit
 * to a member pointer. renderResultField takes a row of that table and a DesignResult, and the
 * pointer type held in the row's variant selects the formatting.
 */
#include "calc/ResultFields.h"

#include "calc/Numbers.h"

namespace korvane {
namespace {

using R = DesignResult;

// A row too many fails to compile, but a missing one leaves a last row with an empty name and a
// null member pointer, which renderResultField must not follow.
const std::array<ResultFieldInfo, resultFieldCount> fields{{
    {"designPeriod", "设计基准期 t", "年", &R::designPeriod},
    {"safetyClass", "安全等级", "", &R::safetyClass},
    {"eta", "临界荷位处的车辆轮迹横向分布系数 η", "", &R::eta},
    {"kc", "综合系数 kc", "", &R::kc},
    {"gammaR", "可靠度系数 γr", "", &R::gammaR},
    {"Ne", "设计基准期内设计车道标准轴载累计作用次数 Ne", "次", &R::Ne},
    {"trafficClass", "交通等级", "", &R::trafficClass},
    {"fr", "混凝土弯拉强度标准值 fr", "MPa", &R::fr},
    {"Ec", "混凝土弯拉弹性模量 Ec", "MPa", &R::Ec},
    {"Ex", "基层和垫层的当量回弹模量 Ex", "MPa", &R::Ex},
    {"Dx", "基层和垫层的当量弯曲刚度 Dx", "MN-m", &R::Dx},
    {"hx", "基层和垫层的当量厚度 hx", "m", &R::hx},
    {"a", "回归系数 a", "", &R::a},
    {"b", "回归系数 b", "", &R::b},
    {"Et", "基层顶面当量回弹模量 Et", "MPa", &R::Et},
    {"r", "混凝土板的相对刚度半径 r", "m", &R::r},
    {"sigmaPs", "标准轴载在临界荷位处产生的荷载应力 σps", "MPa", &R::sigmaPs},
    {"kr", "接缝传荷能力的应力折减系数 kr", "", &R::kr},
    {"fatigueExponent", "疲劳指数 n", "", &R::fatigueExponent},
    {"kf", "荷载疲劳应力系数 kf", "", &R::kf},
    {"sigmaPr", "荷载疲劳应力 σpr", "MPa", &R::sigmaPr},
    {"Tg", "最大温度梯度 Tg", "℃/m", &R::Tg},
    {"tempA", "温度疲劳应力系数的回归系数 a", "", &R::tempA},
    {"tempB", "温度疲劳应力系数的回归系数 b", "", &R::tempB},
    {"tempC", "温度疲劳应力系数的回归系数 c", "", &R::tempC},
    {"sigmaTm", "最大温度梯度时的翘曲应力 σtm", "MPa", &R::sigmaTm},
    {"kt", "温度疲劳应力系数 kt", "", &R::kt},
    {"sigmaTr", "温度疲劳应力 σtr", "MPa", &R::sigmaTr},
    {"combinedStress", "综合应力 γr(σpr+σtr)", "MPa", &R::combinedStress},
    {"thicknessAdequate", "所选板厚满足要求", "", &R::thicknessAdequate},
}};

// Merges the call operators of several lambdas into one overload set; without the using line, a
// call would be ambiguous between the bases.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

const std::array<ResultFieldInfo, resultFieldCount>& resultFields() { return fields; }

std::string renderResultField(const DesignResult& result, const ResultFieldInfo& field) {
    // The string and bool lambdas win over the generic one on an exact match. The generic one
    // keeps the member's own type, so a float gets 7 significant digits and not the 15 of a
    // double.
    return std::visit(Overloaded{
                          [&](std::string R::*m) { return result.*m; },
                          [&](bool R::*m) { return std::string(result.*m ? "true" : "false"); },
                          [&](auto m) { return formatNumber(result.*m); },
                      },
                      field.member);
}

}  // namespace korvane
