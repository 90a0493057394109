/*
 * Pins the text of the calculation sheet paragraph by paragraph. The tests have calculateDesign()
 * turn a DesignInput into a DesignResult, hand an input and a result to buildReport() and compare
 * its paragraphs with the expected texts. Because the typed texts and the calculated values are
 * separate arguments, a test can alter one and keep the other. Paragraphs are numbered from 1 but
 * indexed from 0, so paragraph 24 is paragraphs[23].
 */
#include "calc/CalculateDesign.h"
#include "calc/Numbers.h"
#include "input/DesignFields.h"
#include "report/ReportContent.h"
#include "report/ReportDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

// The whole sheet of the start-up run, paragraphs 1 to 61; the two lines of
// the footer after it are checked on their own.
// One paragraph to a line, numbered.
// clang-format off
const std::vector<std::string> startupParagraphs{
        "    水泥混凝土路面厚度计算书",  // 1
        "一、原始资料",  // 2
        "公路自然区划：      Ⅱ区",  // 3
        "公路等级：          二级公路",  // 4
        "路基土质：          粘质土",  // 5
        "路面宽度(m)：    9",  // 6
        "初期标准轴载：      2100",  // 7
        "交通量平均增长：    5",  // 8
        "板块厚度(m)：       0.22",  // 9
        "基层厚度(m)：       0.18",  // 10
        "垫层厚度(m)：       0.15",  // 11
        "板块宽度(m)：       4.5",  // 12
        "板块长度(m)：       5",  // 13
        "路基回弹模量：      30",  // 14
        "基层回弹模量：      1300",  // 15
        "垫层回弹模量：      600",  // 16
        "基层材料性质：      刚性和半刚性",  // 17
        "纵缝形式：          设拉杆平缝",  // 18
        "温度应力系数：      0.71",  // 19
        "计算类型：          普通水泥混凝土路面厚度计算",  // 20
        "",  // 21
        "二、交通分析",  // 22
        "    根据公路水泥混凝土路面设计规范(JTG D40-2000)P6表3.0.1《可靠度设计标准》，本道路的等级为二级公路，故设计基准期为20年，安全等级为三级。由公路水泥混凝土路面设计规范(JTG D40-2000)P38表A.2.2《车辆轮迹横向分布系数》，临界荷位处的车辆轮迹横向分布系数取0.39。，交通量的年增长率为5%。按公路水泥混凝土路面设计规范(JTG D40-2000)P38公式A.2.2计算得到设计基准期内设计车道标准荷载累计作用次数为：",  // 23
        "    Ne=Ns*[(1+gr)^t-1]*365*η/gr=9884571次",  // 24
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P7表3.0.5《交通分级》可确定轴载等级为：重交通等级。",  // 25
        "三、初拟路面结构",  // 26
        "    初拟水泥混凝土路面厚度为：0.22m，基层选用刚性和半刚性材料，厚度为0.18m，垫层厚度为0.15m。水泥混凝土面板长度为：5m，宽度为4.5m。纵缝为设拉杆平缝。",  // 27
        "四、路面材料参数确定",  // 28
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P8表3.0.6《混凝土弯拉强度标准值》可确定混凝土弯拉强度标准值为：5MPa。根据公路水泥混凝土路面设计规范(JTG D40-2000)P53表F.3《水泥混凝土弯拉弹性模量经验参考值》可确定弯拉弹性模量为31000MPa。",  // 29
        "    路基回弹模量选用：30MPa。基层回弹模量选用1300MPa。垫层回弹模量选用600MPa。",  // 30
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P40公式B.1.5计算基层顶面当量回弹模量如下：",  // 31
        "    Ex=(h1*h1*E1+h2*h2*E2)/(h1*h1+h2*h2)=1013(MPa)",  // 32
        "    Dx=E1*h1^3/12+E2*h2^3/12+(h1+h2)^2/4*(1/(E1*h1)+1/(E2*h2)^(-1))=2.57(MN-m)",  // 33
        "    hx=(12*Dx/Ex)^(1/3)=0.312(m)",  // 34
        "    a=6.22*[1-1.51*(Ex/Ed)^(-0.45)]=4.293",  // 35
        "    b=1-1.44*(Ex/E0)^(-0.55)=0.792",  // 36
        "    Et=a*hx^b*E0*(Ec/Et)^(1/3)=165(MPa)",  // 37
        "五、荷载疲劳应力计算",  // 38
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P39公式B.1.3-1计算标准轴载载临界处产生的荷载应力：",  // 39
        "    σps=0.077*r^0.6h^(-2)=1.259(MPa)",  // 40
        "    由于纵缝形式为设拉杆平缝故接缝传荷能力的应力折减系数为Kr=0.87。",  // 41
        "    设计基准年内荷载应力的累计疲劳作用的疲劳应力系数计算为：",  // 42
        "    kf=Ne^n=2.504451。",  // 43
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P39表B.1.2《综合系数Kc》确定偏载和动载等因素对路面疲劳影响的综合系数为kc=1.2",  // 44
        "    按公路水泥混凝土路面设计规范(JTG D40-2000)P39公式B.1.2计算荷载的疲劳应力3.292(MPa)",  // 45
        "六、温度疲劳应力计算",  // 46
        "    根据公路水泥混凝土路面设计规范(JTG D40-2000)P8表3.0.8《最大温度梯度标准值Tg》可确定最大温度梯度为88℃/m。由公路水泥混凝土路面设计规范(JTG D40-2000)P42图B.2.2可确定温度应力系数Bx为0.71，按公路水泥混凝土路面设计规范(JTG D40-2000)P41公式B.2.2可计算混凝土板的翘曲应力为：",  // 47
        "    σtm=σc*Ec*h*Tg*Bx/2=2.131(MPa)",  // 48
        "    根据公路水泥混凝土路面设计规范(JTG D40-2000)P42公式B.2.3计算温度疲劳应力系数为：",  // 49
        "    kt=fr/σtm*[a*(σtm/ct)^c-b]=0.532",  // 50
        "a,b,c为回归系数，由公路水泥混凝土路面设计规范(JTG D40-2000)P42表B.2.3确定。",  // 51
        "    由公路水泥混凝土路面设计规范(JTG D40-2000)P41公式B.2.1可计算温度疲劳应力为：",  // 52
        "    σtr=kt*σtm=1.134MPa",  // 53
        "    由公路水泥混凝土路面设计规范(JTG D40-2000)P6表3.0.1可确定本项目道路的安全等级为：三级，确定可靠度系数为1.13",  // 54
        "    计算综合应力为：",  // 55
        "    ν(σpr+σtr)=5.001(MPa)",  // 56
        " 因此，所选的混凝土面板厚度不能满足设计基准期内荷载应力和温度应力的综合疲劳作用。",  // 57
        "",  // 58
        "",  // 59
        "",  // 60
        "Korvane",  // 61
};
// clang-format on

class ReportContentTest : public ::testing::Test {
protected:
    // Google Test builds a new fixture for each test, so a test may change input without touching
    // the next one.
    DesignInput input = startupDesignInput();

    std::vector<std::string> paragraphsFor(const DesignInput& in) {
        return buildReport(in, calculateDesign(in)).paragraphs();
    }
    // Prints an altered result beside the fixture's own input without calculating again, so a
    // change to the result reaches the sheet as it is.
    std::vector<std::string> paragraphsFor(const DesignResult& result) {
        return buildReport(input, result).paragraphs();
    }
};

// The figures can be followed by hand: Ne is 2100 × (1.05^20 − 1) × 365 × 0.39 / 0.05 = 9884571,
// the load fatigue stress is 0.87 × 2.504451 × 1.2 × 1.259 = 3.292, and the combined stress is
// 1.13 × (3.292 + 1.134) = 5.001. That is above the strength of 5, hence the verdict in paragraph
// 57.
TEST_F(ReportContentTest, StartupRunGivesTheWholeSheet) {
    const ReportDocument report = buildReport(input, calculateDesign(input));
    const std::vector<std::string> paragraphs = report.paragraphs();
    // The 61 listed paragraphs and two footer lines make 63. ASSERT stops the test here, since the
    // loop would otherwise index past the end of a shorter sheet.
    ASSERT_EQ(paragraphs.size(), 63u);
    for (std::size_t i = 0; i < startupParagraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i], startupParagraphs[i]) << "paragraph " << i + 1;
    }
}

TEST_F(ReportContentTest, FooterCreditsTheProgramAndItsTeam) {
    const auto paragraphs = paragraphsFor(input);
    ASSERT_EQ(paragraphs.size(), 63u);
    EXPECT_EQ(paragraphs[61], "本计算书由Korvane水泥混凝土路面厚度计算程序生成，程序由Korvane开发团队编写。");
    EXPECT_EQ(paragraphs[62], "对本程序感兴趣的读者，欢迎与Korvane开发团队联系交流。");
}

// Empty texts leave each data line as caption and spaces alone, which pins
// the space count of every line.
TEST_F(ReportContentTest, DataLinesAlignOnTheirFrameWidth) {
    struct Row {
        std::size_t paragraph;
        const char* caption;
        std::size_t spaces;
    };
    // Counting a full-width character as two columns, caption and spaces add up to 20: 公路等级： takes
    // 10 and gets 10 spaces, 板块厚度(m)： takes 13 and gets 7. Paragraph 6 differs with 13 and 4, so
    // the counts cannot be worked out from one width.
    const Row rows[] = {
        {3, "公路自然区划：", 6},  {4, "公路等级：", 10},      {5, "路基土质：", 10},     {6, "路面宽度(m)：", 4},
        {7, "初期标准轴载：", 6},  {8, "交通量平均增长：", 4}, {9, "板块厚度(m)：", 7},   {10, "基层厚度(m)：", 7},
        {11, "垫层厚度(m)：", 7},  {12, "板块宽度(m)：", 7},   {13, "板块长度(m)：", 7},  {14, "路基回弹模量：", 6},
        {15, "基层回弹模量：", 6}, {16, "垫层回弹模量：", 6},  {17, "基层材料性质：", 6}, {18, "纵缝形式：", 10},
        {19, "温度应力系数：", 6},
    };
    // The blank input supplies the texts and the start-up run the numbers, so nothing has to be
    // calculated from empty fields.
    DesignInput blank;
    const auto paragraphs = buildReport(blank, calculateDesign(input)).paragraphs();
    for (const Row& row : rows) {
        EXPECT_EQ(paragraphs[row.paragraph - 1], row.caption + std::string(row.spaces, ' '))
            << "paragraph " << row.paragraph;
    }
}

TEST_F(ReportContentTest, CalculationTypeFollowsOnlyACheckedBox) {
    const struct {
        int steelFibre;
        const char* type;
    } rows[] = {
        {0, "普通水泥混凝土路面厚度计算"}, {1, "钢纤维水泥混凝土路面厚度计算"}, {2, "普通水泥混凝土路面厚度计算"}};
    // The value 2 prints the ordinary type: 1 counts as checked, not just anything other than
    // zero.
    for (const auto& row : rows) {
        DesignInput in = input;
        in.steelFibre = row.steelFibre;
        const auto paragraphs = buildReport(in, calculateDesign(input)).paragraphs();
        EXPECT_EQ(paragraphs[19], std::string("计算类型：") + std::string(10, ' ') + row.type) << row.steelFibre;
        EXPECT_EQ(paragraphs[20], "");
    }
}

TEST_F(ReportContentTest, SteelFibreRunPrintsItsOwnFatigueValues) {
    input.steelFibre = 1;
    input.fibreVolumeFraction = "1";
    input.fibreLength = "35";
    input.fibreDiameter = "0.5";
    // The expected texts below are formatted from this same result, so they check that the sheet
    // prints it, not what the values are.
    const DesignResult result = calculateDesign(input);
    const auto paragraphs = buildReport(input, result).paragraphs();
    EXPECT_EQ(paragraphs[19], "计算类型：" + std::string(10, ' ') + "钢纤维水泥混凝土路面厚度计算");
    EXPECT_EQ(paragraphs[42], "    kf=Ne^n=" + formatNumber(result.kf) + "。");
    EXPECT_EQ(paragraphs[44], "    按公路水泥混凝土路面设计规范(JTG D40-2000)P39公式B.1.2计算荷载的疲劳应力" +
                                  formatNumber(result.sigmaPr) + "(MPa)");
    // Without this the test would also pass if the fibre fields had no effect on kf.
    EXPECT_NE(result.kf, calculateDesign(startupDesignInput()).kf);
}

TEST_F(ReportContentTest, VerdictFollowsTheFlag) {
    const std::string adequate =
        " 因此，所选的混凝土面板厚度能够满足设计基准期内荷载应力和温度应力的综合疲劳作用，请重新确定厚度在计算。";
    const std::string inadequate = " 因此，所选的混凝土面板厚度不能满足设计基准期内荷载应力和温度应力的综合疲劳作用。";
    DesignResult result = calculateDesign(input);
    EXPECT_EQ(paragraphsFor(result)[56], inadequate);

    // A combined stress equal to the strength is adequate.
    result.combinedStress = result.fr;
    // The result is changed by hand after the calculation, so the flag must be set along with the
    // stress. The strength is 5, which prints without decimals.
    result.thicknessAdequate = true;
    const auto tie = paragraphsFor(result);
    EXPECT_EQ(tie[55], "    ν(σpr+σtr)=5(MPa)");
    EXPECT_EQ(tie[56], adequate);
}

TEST_F(ReportContentTest, HeavyTrafficPrintsNeInExponentForm) {
    DesignResult result = calculateDesign(input);
    // Eight digits before the point go to exponent form with at most seven significant digits, so
    // 12345679 becomes 1.234568E+07, while the seven digits of 9999999 still print in full. All
    // three values are exact as float, so no rounding comes in before the formatting.
    const struct {
        float Ne;
        const char* text;
    } rows[] = {{25000000.0f, "2.5E+07"}, {12345679.0f, "1.234568E+07"}, {9999999.0f, "9999999"}};
    for (const auto& row : rows) {
        result.Ne = row.Ne;
        EXPECT_EQ(paragraphsFor(result)[23], std::string("    Ne=Ns*[(1+gr)^t-1]*365*η/gr=") + row.text + "次");
    }

    input.highwayGrade = "高速公路";
    // This value is calculated, not set by hand: 30 years and a factor of 0.22 give 2100 ×
    // 3.321942 × 365 × 0.22 / 0.05, about 11203583, which rounds to 1.120358E+07.
    EXPECT_EQ(paragraphsFor(input)[23], "    Ne=Ns*[(1+gr)^t-1]*365*η/gr=1.120358E+07次");
}

// The sheet repeats what the engineer typed, while the values follow what
// the calculation read from it.
TEST_F(ReportContentTest, InputsStandAsTyped) {
    // These first three texts differ from the start-up ones but are read as the same numbers: the
    // spaces and trailing zeros make no difference, and 1300MPa counts as 1300.
    input.slabThickness = " 0.220 ";
    input.growthRate = "5.0";
    input.baseModulus = "1300MPa";
    input.slabLength = "";
    const auto paragraphs = paragraphsFor(input);
    const auto startup = paragraphsFor(startupDesignInput());

    EXPECT_EQ(paragraphs[8], "板块厚度(m)：" + std::string(7, ' ') + " 0.220 ");
    EXPECT_EQ(paragraphs[7], "交通量平均增长：" + std::string(4, ' ') + "5.0");
    EXPECT_EQ(paragraphs[14], "基层回弹模量：" + std::string(6, ' ') + "1300MPa");
    EXPECT_EQ(paragraphs[12], "板块长度(m)：" + std::string(7, ' '));
    EXPECT_NE(paragraphs[22].find("交通量的年增长率为5.0%。"), std::string::npos);
    EXPECT_EQ(paragraphs[26],
              "    初拟水泥混凝土路面厚度为： 0.220 m，基层选用刚性和半刚性材料，厚度为0.18m，垫层厚度为0.15m。"
              "水泥混凝土面板长度为：m，宽度为4.5m。纵缝为设拉杆平缝。");
    EXPECT_EQ(paragraphs[29], "    路基回弹模量选用：30MPa。基层回弹模量选用1300MPaMPa。垫层回弹模量选用600MPa。");
    // From paragraph 31 on none of the altered texts is repeated, so equality with the start-up
    // run shows that they were read as the same numbers and that the empty length changes nothing
    // there.
    for (std::size_t i = 30; i < 63; ++i) EXPECT_EQ(paragraphs[i], startup[i]) << "paragraph " << i + 1;
}

}  // namespace
}  // namespace korvane
