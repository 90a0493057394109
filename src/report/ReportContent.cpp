// The calculation sheet: the inputs restated, then each step of the design
// with the clause of the design code it cites, its formula and its value.
#include "report/ReportContent.h"

#include "calc/Numbers.h"
#include "input/DesignFields.h"
#include "text/Utf8Text.h"

#include <array>
#include <string_view>

namespace korvane {
namespace {

using namespace std::string_view_literals;

struct GroupWidth {
    FieldGroup group;
    int width;
};

// A data line is as wide as its label's frame on the form, counting every
// character as two columns: the structure frame is the wider one.
constexpr std::array groupWidths{
    GroupWidth{FieldGroup::basic, 20},
    GroupWidth{FieldGroup::pavement, 20},
    GroupWidth{FieldGroup::structure, 23},
    GroupWidth{FieldGroup::materials, 20},
};

// A group absent from the table falls back to 20, the width of three of the four listed.
int groupWidth(FieldGroup group) {
    for (const GroupWidth& width : groupWidths) {
        if (width.group == group) return width.width;
    }
    return 20;
}

// Pads to `width` columns: 5 characters in a frame of 20 need 20 - 2 * 5 = 10 spaces. A label
// wider than the frame gets none; the test before the cast matters, since a negative count would
// turn into a huge size.
std::string alignmentSpaces(std::string_view counted, int width) {
    const int spaces = width - 2 * static_cast<int>(characterCount(counted));
    return std::string(static_cast<std::size_t>(spaces > 0 ? spaces : 0), ' ');
}

// Values of one group start at the same column as long as their captions fit the group's width.
std::string alignedDataLine(const FieldInfo& field, const std::string& value) {
    std::string line(field.caption);
    line += alignmentSpaces(field.caption, groupWidth(field.group));
    line += value;
    return line;
}

// Held in one place so that all citations name the same edition.
constexpr std::string_view code = "公路水泥混凝土路面设计规范(JTG D40-2000)";

// Adds no spaces or punctuation: `before` carries the indent and leading word, `where` the page,
// the clause and whatever the sentence goes on with. `before` may be empty for a citation in
// mid-sentence.
std::string cite(std::string_view before, std::string_view where) {
    std::string text(before);
    text += code;
    text += where;
    return text;
}

}  // namespace

// The sentences mix values from `input` and `result`, so both must belong to the same calculation.
// Input texts go in as they stand, while computed numbers pass through formatNumber. The order of
// the calls is the order of the sheet.
ReportDocument buildReport(const DesignInput& input, const DesignResult& result) {
    ReportDocument report;
    auto& blocks = report.blocks;
    // 17 field lines and 22 other blocks make 39. The number only saves reallocation, but the
    // header states it too, so a new block has to be counted there as well.
    blocks.reserve(39);
    // Appends a block of one paragraph; paragraphs that belong together are pushed as one block
    // instead.
    const auto single = [&](std::string paragraph) { blocks.push_back({std::move(paragraph)}); };

    single("    水泥混凝土路面厚度计算书");
    single("一、原始资料");
    for (DesignField field : storedFieldOrder) {
        // Ends the list instead of skipping one field, so whatever follows steelFibre in
        // storedFieldOrder is left out too. The choice itself is restated in words as the
        // calculation type below.
        if (field == DesignField::steelFibre) break;
        single(alignedDataLine(fieldInfo(field), fieldText(input, field)));
    }
    const std::string_view calculationType =
        isSteelFibreSelected(input.steelFibre) ? "钢纤维水泥混凝土路面厚度计算"sv : "普通水泥混凝土路面厚度计算"sv;
    // The colon is not counted, so 18 is used for 20: 18 - 2 * 4 = 10 spaces, and label, colon and
    // spaces fill 8 + 2 + 10 = 20 columns, where the values of the 20-wide groups start. The empty
    // second paragraph leaves a blank line before the next section.
    blocks.push_back({"计算类型：" + alignmentSpaces("计算类型", 18) + std::string(calculationType), ""});

    single("二、交通分析");
    single(cite("    根据", "P6表3.0.1《可靠度设计标准》，本道路的等级为") + input.highwayGrade + "，故设计基准期为" +
           formatNumber(result.designPeriod) + "年，安全等级为" + result.safetyClass + "。" +
           cite("由", "P38表A.2.2《车辆轮迹横向分布系数》，临界荷位处的车辆轮迹横向分布系数取") +
           formatNumber(result.eta) + "。，交通量的年增长率为" + input.growthRate + "%。" +
           cite("按", "P38公式A.2.2计算得到设计基准期内设计车道标准荷载累计作用次数为："));
    // The formula is fixed text and only the value comes from `result`, here as in the later
    // sections, so a change to the calculation does not reach the wording by itself.
    single("    Ne=Ns*[(1+gr)^t-1]*365*η/gr=" + formatNumber(result.Ne) + "次");
    single(cite("    按", "P7表3.0.5《交通分级》可确定轴载等级为：") + result.trafficClass + "等级。");

    single("三、初拟路面结构");
    single("    初拟水泥混凝土路面厚度为：" + input.slabThickness + "m，基层选用" + input.baseMaterialKind +
           "材料，厚度为" + input.baseThickness + "m，垫层厚度为" + input.cushionThickness +
           "m。水泥混凝土面板长度为：" + input.slabLength + "m，宽度为" + input.slabWidth + "m。" + "纵缝为" +
           input.longitudinalJoint + "。");

    single("四、路面材料参数确定");
    single(cite("    按", "P8表3.0.6《混凝土弯拉强度标准值》可确定混凝土弯拉强度标准值为：") + formatNumber(result.fr) +
           "MPa。" + cite("根据", "P53表F.3《水泥混凝土弯拉弹性模量经验参考值》可确定弯拉弹性模量为") +
           formatNumber(result.Ec) + "MPa。");
    single("    路基回弹模量选用：" + input.subgradeModulus + "MPa。基层回弹模量选用" + input.baseModulus +
           "MPa。垫层回弹模量选用" + input.cushionModulus + "MPa。");
    // The lines follow the way the values build on each other: Ex and Dx give hx, Ex gives a and
    // b, and all of these lead to Et.
    blocks.push_back({
        cite("    按", "P40公式B.1.5计算基层顶面当量回弹模量如下："),
        "    Ex=(h1*h1*E1+h2*h2*E2)/(h1*h1+h2*h2)=" + formatNumber(result.Ex) + "(MPa)",
        "    Dx=E1*h1^3/12+E2*h2^3/12+(h1+h2)^2/4*(1/(E1*h1)+1/(E2*h2)^(-1))=" + formatNumber(result.Dx) + "(MN-m)",
        "    hx=(12*Dx/Ex)^(1/3)=" + formatNumber(result.hx) + "(m)",
        "    a=6.22*[1-1.51*(Ex/Ed)^(-0.45)]=" + formatNumber(result.a),
        "    b=1-1.44*(Ex/E0)^(-0.55)=" + formatNumber(result.b),
        "    Et=a*hx^b*E0*(Ec/Et)^(1/3)=" + formatNumber(result.Et) + "(MPa)",
    });

    single("五、荷载疲劳应力计算");
    blocks.push_back({
        cite("    按", "P39公式B.1.3-1计算标准轴载载临界处产生的荷载应力："),
        "    σps=0.077*r^0.6h^(-2)=" + formatNumber(result.sigmaPs) + "(MPa)",
        "    由于纵缝形式为" + input.longitudinalJoint + "故接缝传荷能力的应力折减系数为Kr=" + formatNumber(result.kr) +
            "。",
        "    设计基准年内荷载应力的累计疲劳作用的疲劳应力系数计算为：",
        "    kf=Ne^n=" + formatNumber(result.kf) + "。",
        cite("    按", "P39表B.1.2《综合系数Kc》确定偏载和动载等因素对路面疲劳影响的综合系数为kc=") +
            formatNumber(result.kc),
    });
    single(cite("    按", "P39公式B.1.2计算荷载的疲劳应力") + formatNumber(result.sigmaPr) + "(MPa)");

    single("六、温度疲劳应力计算");
    // Bx is quoted as entered, while Tg, σtm, kt and σtr come from `result`. σtr stands last
    // because it is the product of kt and σtm.
    blocks.push_back({
        cite("    根据", "P8表3.0.8《最大温度梯度标准值Tg》可确定最大温度梯度为") + formatNumber(result.Tg) +
            "℃/m。由" + cite("", "P42图B.2.2可确定温度应力系数Bx为") + input.tempStressCoefficient + "，按" +
            cite("", "P41公式B.2.2可计算混凝土板的翘曲应力为："),
        "    σtm=σc*Ec*h*Tg*Bx/2=" + formatNumber(result.sigmaTm) + "(MPa)",
        cite("    根据", "P42公式B.2.3计算温度疲劳应力系数为："),
        "    kt=fr/σtm*[a*(σtm/ct)^c-b]=" + formatNumber(result.kt),
        cite("a,b,c为回归系数，由", "P42表B.2.3确定。"),
        cite("    由", "P41公式B.2.1可计算温度疲劳应力为："),
        "    σtr=kt*σtm=" + formatNumber(result.sigmaTr) + "MPa",
    });

    // The verdict follows the flag in `result`; no stress is compared here. The three empty
    // paragraphs set the closing lines apart.
    blocks.push_back({
        cite("    由", "P6表3.0.1可确定本项目道路的安全等级为：") + result.safetyClass + "，" + "确定可靠度系数为" +
            formatNumber(result.gammaR),
        "    计算综合应力为：",
        "    ν(σpr+σtr)=" + formatNumber(result.combinedStress) + "(MPa)",
        result.thicknessAdequate
            ? " 因此，所选的混凝土面板厚度能够满足设计基准期内荷载应力和温度应力的综合疲劳作用，请重新确定厚度在计算。"
            : " 因此，所选的混凝土面板厚度不能满足设计基准期内荷载应力和温度应力的综合疲劳作用。",
        "",
        "",
        "",
    });

    single("Korvane");
    single("本计算书由Korvane水泥混凝土路面厚度计算程序生成，程序由Korvane开发团队编写。");
    single("对本程序感兴趣的读者，欢迎与Korvane开发团队联系交流。");
    return report;
}

}  // namespace korvane
