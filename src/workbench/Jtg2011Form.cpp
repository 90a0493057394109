// The 2011 form's groups, captions and tips. The tables of JTG D40-2011 were
// not found in any source, so no tip names a table number it cannot vouch
// for: each says which table of the standard holds the value and by what it
// is read, and gives what the sources print only as a hint, with its source.
#include "workbench/Jtg2011Form.h"

#include "jtg2011/InputFields.h"
#include "jtg2011/PlausibilityWarnings.h"

#include <array>

namespace korvane::jtg2011 {
namespace {

// The first member is what the input stores, the second what the form shows. FormField::choices is
// a span onto this array, so the array has to outlive the form; at namespace scope it does.
constexpr std::array slabModels{FieldChoice{singleSlab, "单层板（粒料基层上）"},
                                FieldChoice{twoLayerSlab, "双层板（贫混凝土、碾压混凝土或水泥稳定基层上）"}};
// Given to each field of the flag domain, not to one key. A second flag field would show these
// same captions, kn included, unless makeGroups learns to tell them apart.
constexpr std::array separationChoices{FieldChoice{"0", "无"}, FieldChoice{"1", "有（kn 取 3000 MPa/m）"}};

// The key must be one that findInputField knows, since makeGroups dereferences the lookup without
// a test. The tip is only the middle part of what the form shows: makeGroups may put a sentence
// before it and a range after it.
struct FieldText {
    std::string_view key;
    std::string_view tip;
};

// `fields` does not own its entries; it views one of the arrays below, which must therefore stay
// at namespace scope.
struct GroupText {
    std::string_view title;
    std::span<const FieldText> fields;
};

// The order of entries in this and the following arrays is the order of the boxes on the form, and
// also the order of formFieldStates.
constexpr std::array slabTexts{
    FieldText{"slabModel",
              "单层板：面层板直接置于粒料层上；双层板：面层板与贫混凝土、碾压混凝土或水泥稳定基层共同受力"},
    FieldText{"slabThickness", "面层板的设计厚度"},
    FieldText{"slabLength", "横缝间距，即板长"},
};
constexpr std::array concreteTexts{
    FieldText{"concreteModulus",
              "按 JTG D40-2011 的混凝土弯拉弹性模量表由弯拉强度取用。资料所见（TCCS 39:2022，仅供参考）："
              "fr 4.0、4.5、5.0、5.5 MPa 对应 27、29、31、33 GPa"},
    FieldText{"concretePoisson", "资料所见：TCCS 39:2022 与 H1 算例均取 0.15"},
    FieldText{"flexuralStrength", "按 JTG D40-2011 的弯拉强度标准值表由交通荷载等级取用"},
    FieldText{"thermalExpansion",
              "按 JTG D40-2011 由粗集料的岩性取用。资料所见（TCCS 39:2022，仅供参考）："
              "石英岩或砂岩 12×10⁻⁶，砾石 11×10⁻⁶，花岗岩 10×10⁻⁶，石灰岩 7×10⁻⁶"},
};
constexpr std::array supportTexts{
    FieldText{"subgradeModulus", "路基顶面的回弹模量"},
    FieldText{"granularLayers",
              "计入 Ex 的各粒料层，自上而下写作“厚度:模量”，以逗号分隔，如 0.20:300,0.15:200；"
              "双层板的基层本身不计入"},
    FieldText{"baseThickness", "双层板的基层厚度"},
    FieldText{"baseModulus", "双层板基层的弹性模量"},
    FieldText{"basePoisson", "资料所见：TCCS 39:2022 与 H1 算例均取 0.20"},
    FieldText{"separationLayer", "面层板与基层之间设沥青隔离层时，层间接触刚度 kn 取 3000 MPa/m"},
    FieldText{"baseFlexuralStrength",
              "贫混凝土或碾压混凝土基层须验算其自身的荷载疲劳应力，填写其弯拉强度标准值；"
              "水泥稳定基层留空"},
};
constexpr std::array trafficTexts{
    FieldText{"trafficClass", "设计人员按 JTG D40-2011 选定的交通荷载等级，计算书照录"},
    FieldText{"heaviestAxleLoad", "设计交通中最重的单轴轴载，用于最重轴载极限状态"},
    FieldText{"cumulativeAxleLoads", "直接填写 Ne 时，不再由下面四项计算"},
    FieldText{"initialAxleLoads", "设计车道使用初期的日标准轴载作用次数"},
    FieldText{"growthRate", "设计基准期内交通量的年平均增长率，以百分数计，如 5 即 5 %"},
    FieldText{"designPeriod", "按 JTG D40-2011 由公路等级取用"},
    FieldText{"laneDistribution", "按 JTG D40-2011 的车辆轮迹横向分布系数表取用"},
};
constexpr std::array loadTexts{
    FieldText{"fatigueExponent", "资料所见（TCCS 39:2022）：普通混凝土 0.057，贫混凝土或碾压混凝土 0.065"},
    FieldText{"jointReduction",
              "按 JTG D40-2011 由纵缝与路肩的形式取用。资料所见（TCCS 39:2022，仅供参考）："
              "与板等厚的混凝土路肩或设拉杆的纵缝 0.87，较薄的混凝土路肩 0.92，柔性路肩 1.00"},
    FieldText{"combinedCoefficient",
              "按 JTG D40-2011 的综合系数表由公路等级取用。资料所见（TCCS 39:2022 按越南道路等级，"
              "并非我国公路等级，仅供参考）：1.15、1.10、1.05、1.00"},
    FieldText{"reliabilityCoefficient",
              "按 JTG D40-2011 的可靠度系数表由安全等级、目标可靠度和变异水平等级取用。"
              "资料所见（TCCS 39:2022，越南道路等级，中等变异水平，仅供参考）："
              "1.33～1.50、1.16～1.23、1.08～1.13、1.04～1.07"},
};
constexpr std::array temperatureTexts{
    FieldText{"temperatureGradient", "按 JTG D40-2011 的最大温度梯度表由公路自然区划取用"},
    FieldText{"tempRegressionA",
              "按 JTG D40-2011 的回归系数表由公路自然区划取用。资料所见（TCCS 39:2022，即 2002 版 Ⅳ、Ⅴ 区，"
              "2011 版的分区表未见，仅供参考）：0.841、0.871"},
    FieldText{"tempRegressionB", "回归式中的指数。资料所见（同上，仅供参考）：1.323、1.287"},
    FieldText{"tempRegressionC", "回归式中减去的常数。资料所见（同上，仅供参考）：0.058、0.071"},
};

// Sets the order of the groups. A text array that is not entered here never reaches the form, and
// findFormField returns null for its keys.
constexpr std::array groupTexts{
    GroupText{"面层板", slabTexts},  GroupText{"混凝土", concreteTexts},   GroupText{"地基与基层", supportTexts},
    GroupText{"交通", trafficTexts}, GroupText{"荷载应力系数", loadTexts}, GroupText{"温度应力", temperatureTexts},
};

// Slab model and flag both become a choice, and makeGroups must give each of them its list of
// choices. A domain not named here falls to the default and gets a number box.
FieldKind kindOf(Domain domain) {
    switch (domain) {
    case Domain::slabModel:
    case Domain::flag: return FieldKind::choice;
    case Domain::layers: return FieldKind::layers;
    case Domain::text: return FieldKind::text;
    default: return FieldKind::number;
    }
}

// Joins the texts above with the input fields: key, caption, unit and domain come from InputField,
// while grouping, order and tip come from here.
std::vector<FormGroup> makeGroups() {
    std::vector<FormGroup> groups;
    for (const GroupText& group : groupTexts) {
        // The reference holds only until `groups` grows again, so nothing may be added to `groups`
        // inside the inner loop.
        FormGroup& made = groups.emplace_back(FormGroup{group.title, {}});
        for (const FieldText& text : group.fields) {
            const InputField& input = *findInputField(text.key);
            FormField field{input.key, fieldCaption(input),   input.unit,        kindOf(input.domain),
                            {},        std::string(text.tip), input.fromStandard};
            if (input.domain == Domain::slabModel) field.choices = slabModels;
            if (input.domain == Domain::flag) field.choices = separationChoices;
            // The sentence goes in front and the range below goes at the end, so a full tip reads
            // "设计人员按规范取用。", then the text from the table, then "；" and the plausible range.
            if (input.fromStandard) field.tip = "设计人员按规范取用。" + field.tip;
            // Keys without a plausible range keep their tip as it is.
            if (const auto range = plausibleRange(input.key)) field.tip += "；" + range->text();
            made.fields.push_back(std::move(field));
        }
    }
    return groups;
}

// Whether the box takes input: the typed Ne always does (typing it is the
// choice), the base's strength with the rest of a two-layer slab's base.
bool takesInput(const DesignInput& input, const InputField& field) {
    switch (field.requirement) {
    // A field needed only to compute Ne closes once Ne is typed and opens again when it no longer
    // is.
    case Requirement::computedNe: return !neTyped(input);
    case Requirement::twoLayer:
    // The base's strength shares the rule of the other base fields, so its box is open for any
    // two-layer slab, including one where it is left blank.
    case Requirement::baseCheck: return isTwoLayer(input);
    default: return true;
    }
}

}  // namespace

// Built on the first call and kept until the program ends. This is what keeps the pointers from
// findFormField and the spans of choices usable between calls.
const std::vector<FormGroup>& formGroups() {
    static const std::vector<FormGroup> groups = makeGroups();
    return groups;
}

// Searches the groups in order and returns a pointer into the shared form, so the caller must not
// delete it. A key that appeared twice would give its first box.
const FormField* findFormField(std::string_view key) {
    for (const FormGroup& group : formGroups()) {
        for (const FormField& field : group.fields) {
            if (field.key == key) return &field;
        }
    }
    return nullptr;
}

// Worked out afresh from the inputs at each call, since one field can open or close others:
// changing the slab model alters the base's boxes.
std::vector<FormFieldState> formFieldStates(const DesignInput& input) {
    std::vector<FormFieldState> states;
    for (const FormGroup& group : formGroups()) {
        for (const FormField& field : group.fields) {
            const InputField& inputField = *findInputField(field.key);
            // inputProblem is asked for closed boxes too; `enabled` and `mark` are set
            // independently of each other.
            states.push_back({field.key, takesInput(input, inputField), inputProblem(input, inputField)});
        }
    }
    return states;
}

}  // namespace korvane::jtg2011
