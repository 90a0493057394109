/*
 * Turns one DesignInput into what the live check shows. checkView calls calculateDesign once; a
 * CalculationError ends it early with an error text, a message box and the failed verdict.
 * Otherwise the one DesignResult feeds the values, the limit-state lines, the warnings and the
 * traffic line. The limit states must be built before the verdict, because verdictText reads the
 * names of the failed ones from them. Adequacy is taken from the result and not worked out again
 * here.
 */
#include "workbench/Jtg2011CheckView.h"

#include "calc/Numbers.h"
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/PlausibilityWarnings.h"
#include "jtg2011/ResultFields.h"
#include "jtg2011/TrafficLoading.h"
#include "workbench/CheckViewTexts.h"
#include "workbench/EngineeringNotation.h"

#include <algorithm>

namespace korvane::jtg2011 {
namespace {

constexpr std::string_view errorBoxTitle = "JTG D40-2011 验算";

std::string shown(double value) { return significantDigits(value, 4); }

std::string withUnit(std::string text, std::string_view unit) {
    if (!unit.empty()) text.append(" ").append(unit);
    return text;
}

// The sign follows `adequate` and not the two printed numbers, so the line agrees with the result
// even where rounding hides the difference. A stress of 4.5001 against a strength of 4.5 prints as
// the same four digits on both sides, yet still reads " > ".
LimitStateView limitState(std::string_view key, std::string title, std::string line, double stress, double strength,
                          std::string_view strengthSymbol, bool adequate) {
    line += " = " + shown(stress) + (adequate ? " ≤ " : " > ") + std::string(strengthSymbol) + " = " +
            withUnit(shown(strength), "MPa");
    return {key, std::move(title), std::move(line), adequate, adequate ? RowState::adequate : RowState::inadequate};
}

std::vector<LimitStateView> limitStates(const DesignResult& r) {
    const InputNumbers& n = r.inputs;
    std::vector<LimitStateView> states;
    states.push_back(
        limitState("fatigueAdequate", "疲劳极限状态",
                   "γr(σpr+σtr) = " + shown(n.gammaR) + "×(" + shown(r.sigmaPr) + "+" + shown(r.sigmaTr) + ")",
                   r.fatigueStress, n.fr, "fr", r.fatigueAdequate));
    states.push_back(limitState(
        "extremeAdequate", "最重轴载极限状态",
        "γr(σp,max+σt,max) = " + shown(n.gammaR) + "×(" + shown(r.sigmaPmax) + "+" + shown(r.sigmaTmax) + ")",
        r.extremeStress, n.fr, "fr", r.extremeAdequate));
    // Asks whether the base has a verdict at all, not whether it is a good one. The base's stress
    // and strength are dereferenced without a further test, so they must be set whenever
    // baseAdequate is.
    if (r.baseAdequate) {
        states.push_back(limitState("baseAdequate", "基层的疲劳极限状态",
                                    "γrσbpr = " + shown(n.gammaR) + "×" + shown(*r.sigmaBpr), *r.baseStress, *n.baseFr,
                                    "fbr", *r.baseAdequate));
    }
    return states;
}

// Names the failed limit states in list order, joined by "、": with the first and third failed it
// gives "结论：不满足疲劳极限状态、基层的疲劳极限状态". The note on the method's scope is added to a good and a bad
// verdict alike.
std::string verdictText(const std::vector<LimitStateView>& states, bool outsideMethod) {
    std::string failed;
    for (const LimitStateView& state : states) {
        if (!state.adequate) failed += (failed.empty() ? "" : "、") + state.title;
    }
    std::string verdict = failed.empty() ? "结论：满足各极限状态" : "结论：不满足" + failed;
    if (outsideMethod) verdict += "（超出适用范围）";
    return verdict;
}

}  // namespace

std::string trafficLine(const DesignResult& result) {
    const TrafficBand band = trafficBand(result.Ne);
    std::string line = "Ne = " + shown(result.Ne) + " 次，";
    if (band.lower && band.upper) {
        line += "在 " + shown(*band.lower) + "～" + shown(*band.upper) + " 之间";
    } else if (band.lower) {
        line += "不小于 " + shown(*band.lower);
    } else {
        // Reached when there is no lower bound, so it relies on trafficBand giving at least one of
        // the two.
        line += "小于 " + shown(*band.upper);
    }
    line += "（各资料一致的交通等级界限）；交通荷载等级：";
    const std::string& chosen = result.inputs.trafficClass;
    // A class of nothing but spaces and tabs counts as not chosen; other text is printed as typed,
    // untrimmed.
    line += chosen.find_first_not_of(" \t") == std::string::npos ? "未选定" : chosen + "（设计人员选定）";
    return line;
}

CheckView checkView(const DesignInput& input) {
    CheckView view;
    try {
        view.result = calculateDesign(input);
    } catch (const CalculationError& error) {
        // `result` stays empty and `computed` false on this path, which is how fullReportSource
        // knows to hand back errorBox.
        view.error = error.what();
        view.errorBox = {"无法按 JTG D40-2011 的方法验算：" + view.error, std::string(errorBoxTitle)};
        view.verdict = checkFailedVerdict;
        view.noWarnings = checkNoWarningsWithoutResult;
        return view;
    }
    const DesignResult& r = *view.result;
    view.computed = true;
    for (const ResultField& field : resultFields()) {
        // A field with no value for this result is left out, so `values` can be shorter than
        // resultFields().
        if (const auto value = field.value(r)) {
            view.values.push_back({field.key, std::string(field.meaning) + " " + plainSymbol(field.symbol), field.unit,
                                   shown(*value), formatNumber(*value)});
        }
    }
    view.limitStates = limitStates(r);
    const auto warnings = plausibilityWarnings(r);
    // One warning with alwaysWarns set is enough to put the result outside the method; the others
    // are only listed.
    const bool outsideMethod =
        std::any_of(warnings.begin(), warnings.end(), [](const PlausibilityWarning& w) { return w.alwaysWarns; });
    for (const PlausibilityWarning& warning : warnings) view.warnings.push_back(warning.message);
    if (view.warnings.empty()) view.noWarnings = checkNoWarnings;
    view.adequate = r.thicknessAdequate;
    view.verdict = verdictText(view.limitStates, outsideMethod);
    // Being outside the method outranks adequacy here, while view.adequate keeps the plain result.
    // The two can therefore differ: adequate may be true with the state outsideMethod.
    view.verdictState = outsideMethod         ? RowState::outsideMethod
                        : r.thicknessAdequate ? RowState::adequate
                                              : RowState::inadequate;
    view.traffic = trafficLine(r);
    return view;
}

}  // namespace korvane::jtg2011
