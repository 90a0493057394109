/*
 * Lays out the numbers and verdicts of a DesignResult as two constant tables, so that a caller can
 * walk them or look a number up by key without naming the struct's members. A row pairs fixed
 * texts with a function that reads one value from the result passed to it; the tables themselves
 * hold no result. findResultField searches the table that resultFields hands out, and plainSymbol
 * strips the markup from symbols written as they are there. Nothing here changes at run time, so
 * the calls need no order.
 */
#include "jtg2011/ResultFields.h"

#include <algorithm>
#include <array>
#include <string>

namespace korvane::jtg2011 {
namespace {

using R = DesignResult;
using V = std::optional<double>;

// The functions return an optional: a plain double arrives filled, and an empty optional member
// stays empty. The count must match the rows, since one too high compiles and leaves a blank row
// whose value pointer is null. The two strengths at the end are read from the inputs the result
// carries.
constexpr std::array<ResultField, 30> fields{{
    {"Ne", "设计车道累计标准轴载作用次数", "N_{e}", "次", [](const R& r) -> V { return r.Ne; }},
    {"Ex", "粒料层的当量回弹模量", "E_{x}", "MPa", [](const R& r) -> V { return r.Ex; }},
    {"hx", "粒料层的总厚度", "h_{x}", "m", [](const R& r) -> V { return r.hx; }},
    {"alpha", "回归指数", "α", "", [](const R& r) -> V { return r.alpha; }},
    {"Et", "板底地基综合回弹模量", "E_{t}", "MPa", [](const R& r) -> V { return r.Et; }},
    {"Dc", "面层板的弯曲刚度", "D_{c}", "MN·m", [](const R& r) -> V { return r.Dc; }},
    {"Db", "基层的弯曲刚度", "D_{b}", "MN·m", [](const R& r) -> V { return r.Db; }},
    {"r", "相对刚度半径", "r", "m", [](const R& r) -> V { return r.r; }},
    {"rg", "双层板的相对刚度半径", "r_{g}", "m", [](const R& r) -> V { return r.rg; }},
    {"sigmaPs", "标准轴载的荷载应力", "σ_{ps}", "MPa", [](const R& r) -> V { return r.sigmaPs; }},
    {"sigmaPm", "最重轴载的荷载应力", "σ_{pm}", "MPa", [](const R& r) -> V { return r.sigmaPm; }},
    {"kf", "疲劳应力系数", "k_{f}", "", [](const R& r) -> V { return r.kf; }},
    {"sigmaPr", "荷载疲劳应力", "σ_{pr}", "MPa", [](const R& r) -> V { return r.sigmaPr; }},
    {"sigmaPmax", "最重轴载的最大荷载应力", "σ_{p,max}", "MPa", [](const R& r) -> V { return r.sigmaPmax; }},
    {"t", "翘曲参数", "t", "", [](const R& r) -> V { return r.t; }},
    {"kn", "层间接触刚度", "k_{n}", "MPa/m", [](const R& r) -> V { return r.kn; }},
    {"rBeta", "层间半径", "r_{β}", "m", [](const R& r) -> V { return r.rBeta; }},
    {"xi", "层间作用系数", "ξ", "", [](const R& r) -> V { return r.xi; }},
    {"CL", "翘曲变形系数", "C_{L}", "", [](const R& r) -> V { return r.CL; }},
    {"BL", "温度应力系数", "B_{L}", "", [](const R& r) -> V { return r.BL; }},
    {"sigmaTmax", "最大温度翘曲应力", "σ_{t,max}", "MPa", [](const R& r) -> V { return r.sigmaTmax; }},
    {"kt", "温度疲劳应力系数", "k_{t}", "", [](const R& r) -> V { return r.kt; }},
    {"sigmaTr", "温度疲劳应力", "σ_{tr}", "MPa", [](const R& r) -> V { return r.sigmaTr; }},
    {"fatigueStress", "疲劳极限状态的综合应力", "γ_{r}(σ_{pr}+σ_{tr})", "MPa",
     [](const R& r) -> V { return r.fatigueStress; }},
    {"extremeStress", "最重轴载极限状态的综合应力", "γ_{r}(σ_{p,max}+σ_{t,max})", "MPa",
     [](const R& r) -> V { return r.extremeStress; }},
    {"sigmaBps", "基层的荷载应力", "σ_{bps}", "MPa", [](const R& r) -> V { return r.sigmaBps; }},
    {"sigmaBpr", "基层的荷载疲劳应力", "σ_{bpr}", "MPa", [](const R& r) -> V { return r.sigmaBpr; }},
    {"baseStress", "基层的综合应力", "γ_{r}σ_{bpr}", "MPa", [](const R& r) -> V { return r.baseStress; }},
    {"fr", "混凝土弯拉强度标准值", "f_{r}", "MPa", [](const R& r) -> V { return r.inputs.fr; }},
    {"baseFr", "基层弯拉强度标准值", "f_{br}", "MPa", [](const R& r) -> V { return r.inputs.baseFr; }},
}};

using B = std::optional<bool>;
// The optional keeps a verdict that was not reached apart from one that is false, so test that it
// holds a value before reading it.
constexpr std::array<VerdictField, 4> verdicts{{
    {"fatigueAdequate", "疲劳极限状态", [](const R& r) -> B { return r.fatigueAdequate; }},
    {"extremeAdequate", "最重轴载极限状态", [](const R& r) -> B { return r.extremeAdequate; }},
    {"baseAdequate", "基层的疲劳极限状态", [](const R& r) -> B { return r.baseAdequate; }},
    {"thicknessAdequate", "面层板厚度", [](const R& r) -> B { return r.thicknessAdequate; }},
}};

}  // namespace

std::span<const ResultField> resultFields() { return fields; }

const ResultField* findResultField(std::string_view key) {
    const auto it = std::find_if(fields.begin(), fields.end(), [&](const ResultField& f) { return f.key == key; });
    // The match is exact, case included: "sigmaPr" is found, "sigmapr" gives null. The pointer
    // leads into the constant table, so it stays valid and the caller must not free it.
    return it == fields.end() ? nullptr : &*it;
}

std::span<const VerdictField> verdictFields() { return verdicts; }

// Works byte by byte, which is sound for UTF-8 because the bytes of a Greek letter never equal an
// ASCII mark. "γ_{r}σ_{bpr}" loses each "_{" and "}" and becomes "γrσbpr".
std::string plainSymbol(std::string_view symbol) {
    std::string plain;
    plain.reserve(symbol.size());
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        if ((symbol[i] == '_' || symbol[i] == '^') && i + 1 < symbol.size() && symbol[i + 1] == '{') {
            // Moves onto the brace, and the loop's own increment then passes it. A mark with no
            // brace after it is kept as text.
            ++i;
        } else if (symbol[i] != '}') {
            plain += symbol[i];
        }
    }
    return plain;
}

}  // namespace korvane::jtg2011
