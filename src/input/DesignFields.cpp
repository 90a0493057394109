/*
 * Holds one table row for each design input and answers lookups, list checks and startup values
 * from it. A row ties an enum value to its name, control, caption, startup text and a pointer to
 * the DesignInput member that holds the text. fieldInfo reaches a row by index, and fieldText and
 * isChoiceItem go through it, so rows must stay in enum order. The steel-fibre check state is an
 * int, so its row has no member pointer and it is set apart.
 */
#include "input/DesignFields.h"

#include <algorithm>

namespace korvane {
namespace {

using namespace std::string_view_literals;

// The zone items begin with the Roman numeral characters U+2161.., not Latin letters.
constexpr std::array naturalZoneItems{"Ⅱ区"sv, "Ⅲ区"sv, "Ⅳ区"sv, "Ⅴ区"sv, "Ⅵ区"sv, "Ⅶ区"sv};
// Table rows hold spans into these arrays, so the arrays must live as long as the table. A list's
// startup value in the table has to match one of its items exactly.
constexpr std::array highwayGradeItems{"高速公路"sv, "一级公路"sv, "二级公路"sv, "三级公路"sv, "四级公路"sv};
constexpr std::array subgradeSoilItems{"粉质土"sv, "粘质土"sv, "土质砂"sv};
constexpr std::array baseMaterialKindItems{"刚性和半刚性"sv, "柔性"sv};
constexpr std::array longitudinalJointItems{"不设拉杆平缝或自由边"sv, "设拉杆企口缝"sv, "设拉杆平缝"sv};

using F = DesignField;
using K = FieldKind;
using DI = DesignInput;

// One field to a line, as the form lists them.
// clang-format off
const std::array<FieldInfo, designFieldCount> fields{{
    {F::naturalZone, "naturalZone", K::choice, "Comjiben", 0, "Labjiben", 0, "公路自然区划：", "", "Ⅱ区", naturalZoneItems, &DI::naturalZone},
    {F::highwayGrade, "highwayGrade", K::choice, "Comjiben", 1, "Labjiben", 1, "公路等级：", "", "二级公路", highwayGradeItems, &DI::highwayGrade},
    {F::subgradeSoil, "subgradeSoil", K::choice, "Comjiben", 2, "Labjiben", 2, "路基土质：", "", "粘质土", subgradeSoilItems, &DI::subgradeSoil},
    {F::pavementWidth, "pavementWidth", K::text, "Txtlumian", 0, "Lablumian", 0, "路面宽度(m)：", "m", "9", {}, &DI::pavementWidth},
    {F::initialAxleLoads, "initialAxleLoads", K::text, "Txtlumian", 1, "Lablumian", 1, "初期标准轴载：", "次/日", "2100", {}, &DI::initialAxleLoads},
    {F::growthRate, "growthRate", K::text, "Txtlumian", 2, "Lablumian", 2, "交通量平均增长：", "%/年", "5", {}, &DI::growthRate},
    {F::slabThickness, "slabThickness", K::text, "Txtjiegou", 0, "Labjiegou", 0, "板块厚度(m)：", "m", "0.22", {}, &DI::slabThickness},
    {F::baseThickness, "baseThickness", K::text, "Txtjiegou", 1, "Labjiegou", 1, "基层厚度(m)：", "m", "0.18", {}, &DI::baseThickness},
    {F::cushionThickness, "cushionThickness", K::text, "Txtjiegou", 2, "Labjiegou", 2, "垫层厚度(m)：", "m", "0.15", {}, &DI::cushionThickness},
    {F::slabWidth, "slabWidth", K::text, "Txtjiegou", 3, "Labjiegou", 3, "板块宽度(m)：", "m", "4.5", {}, &DI::slabWidth},
    {F::slabLength, "slabLength", K::text, "Txtjiegou", 4, "Labjiegou", 4, "板块长度(m)：", "m", "5", {}, &DI::slabLength},
    {F::subgradeModulus, "subgradeModulus", K::text, "Txtcailiao", 0, "Labcailiao", 0, "路基回弹模量：", "MPa", "30", {}, &DI::subgradeModulus},
    {F::baseModulus, "baseModulus", K::text, "Txtcailiao", 1, "Labcailiao", 1, "基层回弹模量：", "MPa", "1300", {}, &DI::baseModulus},
    {F::cushionModulus, "cushionModulus", K::text, "Txtcailiao", 2, "Labcailiao", 2, "垫层回弹模量：", "MPa", "600", {}, &DI::cushionModulus},
    {F::tempStressCoefficient, "tempStressCoefficient", K::text, "Txtcailiao", 3, "Labcailiao", 5, "温度应力系数：", "", "0.71", {}, &DI::tempStressCoefficient},
    {F::baseMaterialKind, "baseMaterialKind", K::choice, "Comcailiao", 0, "Labcailiao", 3, "基层材料性质：", "", "刚性和半刚性", baseMaterialKindItems, &DI::baseMaterialKind},
    {F::longitudinalJoint, "longitudinalJoint", K::choice, "Comcailiao", 1, "Labcailiao", 4, "纵缝形式：", "", "设拉杆平缝", longitudinalJointItems, &DI::longitudinalJoint},
    {F::steelFibre, "steelFibre", K::checkState, "Check1", -1, "", -1, "钢纤维混凝土计算", "", "0", {}, nullptr},
    {F::fibreVolumeFraction, "fibreVolumeFraction", K::text, "Txtgxw", 0, "Labgxw", 0, "钢纤维体积率：", "", "0", {}, &DI::fibreVolumeFraction},
    {F::fibreLength, "fibreLength", K::text, "Txtgxw", 1, "Labgxw", 1, "钢纤维长度：", "", "0", {}, &DI::fibreLength},
    {F::fibreDiameter, "fibreDiameter", K::text, "Txtgxw", 2, "Labgxw", 2, "钢纤维直径：", "", "0", {}, &DI::fibreDiameter},
}};
// clang-format on

}  // namespace

// Rows come in enum order, not stored order: tempStressCoefficient is at index 14 here but at 16
// in storedFieldOrder.
const std::array<FieldInfo, designFieldCount>& designFields() { return fields; }

// The enum value is the index, unchecked: slabThickness is 6 and reads the seventh row. A new
// field needs its row at the matching place and a larger designFieldCount.
const FieldInfo& fieldInfo(DesignField field) { return fields[static_cast<std::size_t>(field)]; }

// Matches the whole name, including case, so "slabthickness" finds nothing.
std::optional<DesignField> findDesignField(std::string_view name) {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == name; });
    if (it == fields.end()) return std::nullopt;
    return it->field;
}

// The colon is one character but three bytes in UTF-8, so its length comes from the literal. A
// caption without it, such as the check box's, comes back whole. The result is a view into the
// caller's text.
std::string_view captionWithoutColon(std::string_view caption) {
    constexpr std::string_view colon = "：";
    return caption.ends_with(colon) ? caption.substr(0, caption.size() - colon.size()) : caption;
}

// False for steelFibre itself, which is the box and not one of its inputs.
bool isFibreField(DesignField field) {
    return field == DesignField::fibreVolumeFraction || field == DesignField::fibreLength ||
           field == DesignField::fibreDiameter;
}

// Text fields and the check box have no choices, so for them the answer is false whatever the
// text.
bool isChoiceItem(DesignField field, std::string_view text) {
    const auto& choices = fieldInfo(field).choices;
    return std::find(choices.begin(), choices.end(), text) != choices.end();
}

DesignInput startupDesignInput() {
    DesignInput input;
    for (const FieldInfo& f : fields) {
        // Skips the check state, whose null member pointer must not be followed.
        if (f.member) input.*f.member = std::string(f.startupValue);
    }
    input.steelFibre = 0;
    return input;
}

// Not for steelFibre, which has no text member to refer to; the reference is valid only as long as
// the input.
const std::string& fieldText(const DesignInput& input, DesignField field) { return input.*fieldInfo(field).member; }

std::string& fieldText(DesignInput& input, DesignField field) { return input.*fieldInfo(field).member; }

}  // namespace korvane
