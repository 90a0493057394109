/*
 * Builds the thickness design table and the texts around it. designView first reads the range, and
 * only a usable one goes on to designSlabThickness, whose rows rowView turns into cells, a state
 * and a tip. The summary and the thickness to adopt are then drawn from the same design, which
 * stays in the view for other users. The cells are matched to the column captions by position
 * alone, so the two must change together.
 */
#include "workbench/Jtg2011DesignView.h"

#include "workbench/EngineeringNotation.h"

#include <array>

namespace korvane::jtg2011 {
namespace {

constexpr std::array<std::string_view, 12> columns{
    "厚度 hc (m)",  "r 或 rg (m)",  "BL",
    "σpr (MPa)",    "σtr (MPa)",    "γr(σpr+σtr) (MPa)",
    "σp,max (MPa)", "σt,max (MPa)", "γr(σp,max+σt,max) (MPa)",
    "γrσbpr (MPa)", "fr (MPa)",     "结论",
};
constexpr std::string_view noValue = "—";

std::string shown(double value) { return significantDigits(value, 4); }

DesignRowView rowView(const ThicknessRow& row, bool thinnest) {
    DesignRowView view;
    view.cells.push_back(row.slabThickness);
    if (const CalculationError* error = row.error()) {
        // With 12 columns this pads to 11 cells, the thickness and ten dashes, and the verdict
        // below becomes the twelfth.
        view.cells.resize(columns.size() - 1, std::string(noValue));
        view.cells.push_back("计算错误");
        view.state = RowState::failed;
        view.tip = error->what();
        return view;
    }
    const DesignResult& r = *row.result();
    // Same order as columns 2 to 9. With the thickness before them and the base stress, fr and the
    // verdict after, a row comes to 12 cells.
    for (const double value :
         {r.radius(), r.BL, r.sigmaPr, r.sigmaTr, r.fatigueStress, r.sigmaPmax, r.sigmaTmax, r.extremeStress}) {
        view.cells.push_back(shown(value));
    }
    view.cells.push_back(r.baseStress ? shown(*r.baseStress) : std::string(noValue));
    view.cells.push_back(shown(r.inputs.fr));
    // Tested before adequacy, so a row outside the method never reads as adequate or inadequate.
    if (row.outsideMethod) {
        view.cells.push_back("超出适用范围");
        view.state = RowState::outsideMethod;
        view.tip = "计算结果超出设计方法的适用范围，验算结论不可信";
    } else if (r.thicknessAdequate) {
        view.cells.push_back(thinnest ? "满足（最薄）" : "满足");
        view.state = thinnest ? RowState::thinnest : RowState::adequate;
    } else {
        view.cells.push_back("不满足");
        view.state = RowState::inadequate;
        std::string failed;
        if (!r.fatigueAdequate) failed = "疲劳极限状态";
        if (!r.extremeAdequate) failed += (failed.empty() ? "" : "、") + std::string("最重轴载极限状态");
        // The first test asks whether the base was checked, the second whether it passed; an
        // unchecked base is not listed as failed.
        if (r.baseAdequate && !*r.baseAdequate)
            failed += (failed.empty() ? "" : "、") + std::string("基层的疲劳极限状态");
        view.tip = "不满足" + failed;
    }
    return view;
}

}  // namespace

std::span<const std::string_view> designColumns() { return columns; }

DesignView designView(const DesignInput& input, const DesignRangeTexts& range, std::string_view selectedThickness) {
    DesignView view;
    std::optional<ThicknessRange> thicknesses;
    try {
        thicknesses.emplace(range.from, range.to, range.step);
    } catch (const ThicknessRangeError& error) {
        // `shown` is still false here and no design has been run, so the view holds nothing but
        // the range error.
        view.rangeError = error.what();
        return view;
    }
    view.shown = true;
    view.design = designSlabThickness(input, *thicknesses);
    if (view.design.inputError) view.inputError = view.design.inputError->what();
    view.thinnest = view.design.thinnestAdequate;
    for (std::size_t i = 0; i < view.design.rows.size(); ++i) {
        // Comparing the optional with the index is false for every row when no thickness is
        // adequate.
        view.rows.push_back(rowView(view.design.rows[i], view.thinnest == i));
    }
    if (view.thinnest) {
        view.summary = "满足各极限状态的最薄厚度：" + view.design.rows[*view.thinnest].slabThickness + " m";
    } else if (view.inputError.empty()) {
        // The inputs read, but no thickness in the range was found adequate.
        view.summary = "范围内没有满足各极限状态的厚度";
    } else {
        view.summary = "无法计算：" + view.inputError;
    }
    for (const ThicknessRow& row : view.design.rows) {
        // The selection is matched as text, so "0.26" does not find a row written "0.260". A
        // matching row is adopted whatever its state, even an inadequate one.
        if (!selectedThickness.empty() && row.slabThickness == selectedThickness) view.adoption = row.slabThickness;
    }
    // Falls back to the thinnest adequate row when nothing matched; with neither, there is no
    // thickness to adopt.
    if (!view.adoption && view.thinnest) view.adoption = view.design.rows[*view.thinnest].slabThickness;
    return view;
}

}  // namespace korvane::jtg2011
