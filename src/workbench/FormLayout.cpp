/*
 * Holds the main window's controls as one constant table and answers lookups in it. Fields are
 * matched to controls through the field column, because the index of a label and of its input can
 * differ: Labcailiao(3) captions Comcailiao(0). Positions are relative to the frame, so
 * Txtjiegou(0) lies at 3360 + 1680 = 5040 twips from the client area's left edge. Rows are grouped
 * by frame and are not in tab order, so the keyboard order must be taken from the tab index.
 */
#include "workbench/FormLayout.h"

#include <cmath>

namespace korvane {
namespace {

using K = ControlKind;
using F = DesignField;

// The window as designed, in twips, with the field each text box, list and
// label shows. The tab indices give the keyboard order; frames and labels
// take no focus.
constexpr ControlLayout layout[] = {
    {"Frame1", -1, K::frame, "基本设定", "", 120, 120, 3135, 1455, 0},
    {"Labjiben", 0, K::label, "", "Frame1", 120, 240, 1455, 255, 1, F::naturalZone},
    {"Comjiben", 0, K::dropDown, "", "Frame1", 1680, 195, 1215, 300, 2, F::naturalZone},
    {"Labjiben", 1, K::label, "", "Frame1", 120, 645, 1455, 255, 3, F::highwayGrade},
    {"Comjiben", 1, K::dropDown, "", "Frame1", 1680, 600, 1215, 300, 4, F::highwayGrade},
    {"Labjiben", 2, K::label, "", "Frame1", 120, 1005, 1455, 255, 5, F::subgradeSoil},
    {"Comjiben", 2, K::dropDown, "", "Frame1", 1680, 960, 1215, 300, 6, F::subgradeSoil},
    {"Frame2", -1, K::frame, "路面数据", "", 120, 1680, 3135, 1455, 7},
    {"Lablumian", 0, K::label, "", "Frame2", 240, 340, 1335, 255, 8, F::pavementWidth},
    {"Txtlumian", 0, K::textBox, "", "Frame2", 1680, 280, 1215, 270, 9, F::pavementWidth},
    {"Lablumian", 1, K::label, "", "Frame2", 240, 760, 1335, 255, 10, F::initialAxleLoads},
    {"Txtlumian", 1, K::textBox, "", "Frame2", 1680, 700, 1215, 270, 11, F::initialAxleLoads},
    {"Lablumian", 2, K::label, "", "Frame2", 120, 1120, 1455, 255, 26, F::growthRate},
    {"Txtlumian", 2, K::textBox, "", "Frame2", 1680, 1060, 1215, 270, 25, F::growthRate},
    {"Frame5", -1, K::frame, "钢纤维混凝土", "", 120, 3240, 3135, 1935, 38},
    {"Check1", -1, K::checkBox, "钢纤维混凝土计算", "Frame5", 360, 360, 1935, 180, 39, F::steelFibre},
    {"Labgxw", 0, K::label, "", "Frame5", 240, 720, 1335, 255, 40, F::fibreVolumeFraction},
    {"Txtgxw", 0, K::textBox, "", "Frame5", 1680, 680, 1215, 270, 41, F::fibreVolumeFraction},
    {"Labgxw", 1, K::label, "", "Frame5", 240, 1125, 1335, 255, 42, F::fibreLength},
    {"Txtgxw", 1, K::textBox, "", "Frame5", 1680, 1080, 1215, 270, 43, F::fibreLength},
    {"Labgxw", 2, K::label, "", "Frame5", 240, 1485, 1335, 255, 44, F::fibreDiameter},
    {"Txtgxw", 2, K::textBox, "", "Frame5", 1680, 1440, 1215, 270, 45, F::fibreDiameter},
    {"Frame3", -1, K::frame, "初拟水泥路面结构", "", 3360, 120, 3135, 2295, 12},
    {"Labjiegou", 0, K::label, "", "Frame3", 120, 360, 1455, 255, 13, F::slabThickness},
    {"Txtjiegou", 0, K::textBox, "", "Frame3", 1680, 300, 1215, 270, 14, F::slabThickness},
    {"Labjiegou", 1, K::label, "", "Frame3", 120, 780, 1455, 255, 15, F::baseThickness},
    {"Txtjiegou", 1, K::textBox, "", "Frame3", 1680, 720, 1215, 270, 16, F::baseThickness},
    {"Labjiegou", 2, K::label, "", "Frame3", 120, 1140, 1455, 255, 17, F::cushionThickness},
    {"Txtjiegou", 2, K::textBox, "", "Frame3", 1680, 1080, 1215, 270, 18, F::cushionThickness},
    {"Labjiegou", 3, K::label, "", "Frame3", 120, 1500, 1455, 255, 19, F::slabWidth},
    {"Txtjiegou", 3, K::textBox, "", "Frame3", 1680, 1440, 1215, 270, 20, F::slabWidth},
    {"Labjiegou", 4, K::label, "", "Frame3", 120, 1860, 1455, 255, 21, F::slabLength},
    {"Txtjiegou", 4, K::textBox, "", "Frame3", 1680, 1800, 1215, 270, 22, F::slabLength},
    {"Frame4", -1, K::frame, "材料参数确定", "", 3360, 2520, 3135, 2655, 27},
    {"Labcailiao", 0, K::label, "", "Frame4", 360, 360, 1335, 255, 28, F::subgradeModulus},
    {"Txtcailiao", 0, K::textBox, "", "Frame4", 1800, 315, 1215, 270, 29, F::subgradeModulus},
    {"Labcailiao", 1, K::label, "", "Frame4", 360, 765, 1335, 255, 30, F::baseModulus},
    {"Txtcailiao", 1, K::textBox, "", "Frame4", 1800, 720, 1215, 270, 31, F::baseModulus},
    {"Labcailiao", 2, K::label, "", "Frame4", 360, 1125, 1335, 255, 32, F::cushionModulus},
    {"Txtcailiao", 2, K::textBox, "", "Frame4", 1800, 1080, 1215, 270, 33, F::cushionModulus},
    {"Labcailiao", 3, K::label, "", "Frame4", 240, 1485, 1455, 255, 34, F::baseMaterialKind},
    {"Comcailiao", 0, K::dropDown, "", "Frame4", 1800, 1440, 1215, 300, 35, F::baseMaterialKind},
    {"Labcailiao", 4, K::label, "", "Frame4", 240, 1845, 1455, 255, 37, F::longitudinalJoint},
    {"Comcailiao", 1, K::dropDown, "", "Frame4", 1800, 1800, 1215, 300, 36, F::longitudinalJoint},
    {"Labcailiao", 5, K::label, "", "Frame4", 360, 2205, 1335, 255, 47, F::tempStressCoefficient},
    {"Txtcailiao", 3, K::textBox, "", "Frame4", 1800, 2160, 1215, 270, 46, F::tempStressCoefficient},
    {"Command1", -1, K::button, "计 算", "", 240, 5280, 735, 255, 23, {}, FormCommand::calculate},
    {"Command3", -1, K::button, "保 存", "", 1200, 5280, 735, 255, 48, {}, FormCommand::save},
    {"Command4", -1, K::button, "打 开", "", 2160, 5280, 735, 255, 49, {}, FormCommand::open},
    {"Command5", -1, K::button, "关 于", "", 3120, 5280, 735, 255, 50, {}, FormCommand::about},
    {"Command2", -1, K::button, "退 出", "", 4080, 5280, 735, 255, 24, {}, FormCommand::exit},
    {"Label1", -1, K::creditLabel, "Korvane", "", 5400, 5280, 1095, 255, 51},
};

}  // namespace

// The table is constant and lives as long as the program, so the span, and the pointers and
// references returned below, stay valid throughout.
std::span<const ControlLayout> formLayout() { return layout; }

// Finds the first row showing the field whose kind is, or is not, a label. With label false, a
// text box, list or check box can match; frames, buttons and the credit label carry no field and
// so never do.
const ControlLayout* fieldControl(DesignField field, bool label) {
    for (const ControlLayout& c : layout) {
        if (c.field == field && (c.kind == ControlKind::label) == label) return &c;
    }
    // Reached for the steel-fibre field when a label is asked for, since its check box has no
    // label row.
    return nullptr;
}

// The result is dereferenced unchecked, so the table must hold a non-label row for each field
// passed in. A new field needs its row here before the form asks for its control.
const ControlLayout& inputControl(DesignField field) { return *fieldControl(field, false); }

// May be null, unlike inputControl, so callers have to test it before use.
const ControlLayout* captionLabel(DesignField field) { return fieldControl(field, true); }

// The parameter hides the table of the same name, so inside this function layout means the one
// control passed in.
std::string controlName(const ControlLayout& layout) {
    std::string name(layout.control);
    // Zero is a real array index, as in "Txtgxw(0)"; only a negative index marks a single control,
    // whose name stays bare.
    if (layout.index >= 0) {
        name += '(';
        name += std::to_string(layout.index);
        name += ')';
    }
    return name;
}

// Rounds to the nearest pixel, halves away from zero: a 1215-twip box is 81 pixels wide at 96 dpi,
// and 15 twips at 144 dpi are 1.5, giving 2. The division is done in floating point, so nothing is
// truncated before rounding.
int twipsToPixels(int twips, double logicalDpi) { return static_cast<int>(std::lround(twips * logicalDpi / 1440.0)); }

}  // namespace korvane
