/*
 * Builds full reports from design inputs and checks the block model, its inline markup and the RTF
 * written from it. The usual path is calculateDesign, then a FullReportSource, then
 * buildFullReport; the helpers pull the formula lines out of the blocks or flatten them to one
 * searchable text. Printed formulas are evaluated again from their own substituted numbers, while
 * other tests compare tables, conclusion and survey with the calculation or with fixed wording.
 * The RTF tests search the control words directly, so they depend on the order in which the writer
 * emits them.
 */
#include "calc/BaseEquivalentModulus.h"
#include "calc/CalculateDesign.h"
#include "calc/CombinedStressCheck.h"
#include "calc/DecimalText.h"
#include "calc/GradeAndTraffic.h"
#include "calc/LoadFatigueStress.h"
#include "calc/Numbers.h"
#include "calc/TemperatureFatigueStress.h"
#include "calc/ThicknessDesign.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"
#include "report/InlineMarkup.h"
#include "report/SurveyTableGroups.h"
#include "report/ThicknessTable.h"
#include "support/DesignCases.h"
#include "support/FormulaEvaluation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>

#include <string>
#include <vector>

namespace korvane {
namespace {

using support::designWith;
using support::FormulaEvaluator;

// Leaves typedInput and survey unset: the report then checks the input as typed and has no survey
// to show. Tests that need either fill a FullReportSource themselves.
FullReport reportFor(const DesignInput& input, std::optional<ThicknessDesign> design = {}) {
    FullReportSource source;
    source.input = input;
    source.result = calculateDesign(input);
    source.design = std::move(design);
    source.version = "0.9";
    source.footerName = "设计 计算书.pdf";
    return buildFullReport(source);
}

std::vector<SheetFormula> formulas(const FullReport& report) {
    std::vector<SheetFormula> out;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* f = std::get_if<SheetFormula>(&block)) out.push_back(*f);
    }
    return out;
}

// The marked text without its ~{kept} groups' marks: what the tests look for
// is the wording and the scripts, not where a line may break.
std::string withoutKeeps(std::string_view marked) {
    std::string out;
    std::vector<bool> keeps;  // per open brace: a ~{ group
    for (std::size_t i = 0; i < marked.size(); ++i) {
        const char c = marked[i];
        // An escaped character is copied together with its backslash and stepped over, so an
        // escaped brace neither opens nor closes a group.
        if (c == '\\' && i + 1 < marked.size()) {
            out.append(marked, i++, 2);
        } else if (c == '~' && i + 1 < marked.size() && marked[i + 1] == '{') {
            keeps.push_back(true);
            ++i;
        } else if (c == '{') {
            keeps.push_back(false);
            out += c;
        } else if (c == '}' && !keeps.empty()) {
            // The stack tells which kind of group this brace closes. In ~{E_{2} = 600 MPa} the
            // inner brace belongs to the subscript and stays, the outer one belongs to the kept
            // group and goes, which leaves E_{2} = 600 MPa. With no group open, a closing brace is
            // copied as plain text by the last branch.
            if (!keeps.back()) out += c;
            keeps.pop_back();
        } else {
            out += c;
        }
    }
    return out;
}

// Flattens the blocks in report order. Headings, paragraphs and formulas end with a line break,
// while each table cell ends with a bar and a row with nothing, so an expected text such as "|合计|"
// can run from one row into the next. Table headers are left out, and so are the structure and the
// chart.
std::string markedText(const FullReport& report) {
    std::string text;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* h = std::get_if<SheetHeading>(&block)) text += h->text + "\n";
        if (const auto* p = std::get_if<SheetParagraph>(&block)) text += p->text + "\n";
        if (const auto* f = std::get_if<SheetFormula>(&block)) {
            text += f->symbol + "=" + f->formula + "=" + f->substituted + "=" + f->result + f->unit + "\n";
        }
        if (const auto* t = std::get_if<SheetTable>(&block)) {
            for (const auto& row : t->rows) {
                for (const std::string& cell : row) text += cell + "|";
            }
        }
    }
    return text;
}

std::string allText(const FullReport& report) { return withoutKeeps(markedText(report)); }

// The inputs that the general tests run over. The order matters: the test of the printed forms
// takes the steel fibre case by its index, 2.
const std::vector<std::pair<const char*, DesignInput>>& cases() {
    static const std::vector<std::pair<const char*, DesignInput>> all{
        {"start-up", startupDesignInput()},
        {"expressway, Ne from 10^7 up", designWith({{"highwayGrade", "高速公路"}})},
        {"steel fibre",
         designWith(
             {{"steelFibre", "1"}, {"fibreVolumeFraction", "0.008"}, {"fibreLength", "60"}, {"fibreDiameter", "1"}})},
        {"negative growth", designWith({{"growthRate", "-5"}})},
        {"zone VII, light traffic", designWith({{"naturalZone", "Ⅶ区"}, {"initialAxleLoads", "5"}})},
        {"flexible base, thick slab", designWith({{"baseMaterialKind", "柔性"}, {"slabThickness", "0.30"}})},
        {"heavy expressway", designWith({{"highwayGrade", "高速公路"}, {"initialAxleLoads", "5000"}})},
    };
    return all;
}

// Each formula line, read back and evaluated from the numbers put into it,
// gives its printed result at the printed rounding: a wrong or missing
// substitution shows.
TEST(FullReportContent, EveryFormulaLineEvaluatesToItsPrintedResult) {
    for (const auto& [name, input] : cases()) {
        SCOPED_TRACE(name);
        const std::vector<SheetFormula> lines = formulas(reportFor(input));
        // There are sixteen stage forms when steel fibre is used and fewer lines without it. The
        // lower bound keeps the loop from passing on an empty or shortened report.
        ASSERT_GE(lines.size(), 14u);
        for (const SheetFormula& f : lines) {
            SCOPED_TRACE(plainText(f.symbol) + " = " + f.substituted + " = " + f.result);
            ASSERT_FALSE(f.substituted.empty());
            const double evaluated = FormulaEvaluator::evaluate(f.substituted);
            const double printed = FormulaEvaluator::evaluate(f.result);
            // The substituted numbers must reproduce the result to within half a unit of its last
            // place: for a printed 0.677 that is 0.0005. The small factor lets through a value
            // that sits on the rounding limit and misses it only by floating-point error.
            EXPECT_LE(std::abs(evaluated - printed), FormulaEvaluator::halfUnit(f.result) * (1 + 1e-9));
        }
    }
}

// Each formula line is its stage's printed form, in the order of the stages.
TEST(FullReportContent, FormulaLinesAreTheStagesPrintedForms) {
    // The order is part of what is tested, since the lines are compared by index. A new stage has
    // to be entered at the place where the report prints it.
    const FormulaForm stages[] = {
        cumulativeAxleLoadsForm,
        equivalentModulusForm,
        equivalentBendingStiffnessForm,
        equivalentThicknessForm,
        regressionCoefficientAForm,
        regressionCoefficientBForm,
        baseTopModulusForm,
        relativeStiffnessRadiusForm,
        loadStressForm,
        steelFibreFatigueExponentForm,
        loadFatigueCoefficientForm,
        loadFatigueStressForm,
        warpingStressForm,
        temperatureFatigueCoefficientForm,
        temperatureFatigueStressForm,
        combinedStressForm,
    };
    const std::vector<SheetFormula> lines = formulas(reportFor(cases()[2].second));  // steel fibre: every formula
    // Must stop the test when the counts differ, because the loop uses the index of a line to read
    // the array of stages.
    ASSERT_EQ(lines.size(), std::size(stages));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].symbol);
        EXPECT_EQ(lines[i].symbol, stages[i].symbol);
        EXPECT_EQ(lines[i].formula, stages[i].notation);
        EXPECT_EQ(lines[i].unit, stages[i].unit);
        EXPECT_EQ(lines[i].clause, stages[i].clause);
    }
}

TEST(FullReportContent, ResultsAreTheCalculationsAsTheProgramRendersThem) {
    const DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    std::map<std::string, std::string> printed;
    // Keyed by the symbol without markup, so σ_{ps} is looked up as σps. If two lines had the same
    // symbol, the later would replace the earlier.
    for (const SheetFormula& f : formulas(reportFor(input))) printed[plainText(f.symbol)] = f.result;
    // The first seven are compared with formatNumber applied to the calculation; the rest are
    // fixed texts, which pin both the value and the number of places.
    const std::vector<std::pair<const char*, std::string>> expected{
        {"Ne", formatNumber(result.Ne)},
        {"Ex", formatNumber(result.Ex)},
        {"Dx", formatNumber(result.Dx)},
        {"hx", formatNumber(result.hx)},
        {"a", formatNumber(result.a)},
        {"b", formatNumber(result.b)},
        {"Et", formatNumber(result.Et)},
        {"r", "0.677"},
        {"σps", "1.259"},
        {"kf", "2.504451"},
        {"σpr", "3.292"},
        {"σtm", "2.131"},
        {"kt", "0.532"},
        {"σtr", "1.134"},
        {"γr(σpr+σtr)", "5.001"},
    };
    // A symbol the report lacks yields an empty text here, which differs from the expected value
    // and so fails.
    for (const auto& [symbol, value] : expected) EXPECT_EQ(printed[symbol], value) << symbol;
}

TEST(FullReportContent, CitesTheRightEditionAndWritesNoExponentNotation) {
    for (const auto& [name, input] : cases()) {
        SCOPED_TRACE(name);
        const std::string text = allText(reportFor(input));
        EXPECT_NE(text.find("JTG D40-2002"), std::string::npos);
        EXPECT_EQ(text.find("2000)"), std::string::npos);
        EXPECT_EQ(text.find("E+"), std::string::npos);
        EXPECT_EQ(text.find("E-"), std::string::npos);
        EXPECT_EQ(text.find("请重新确定"), std::string::npos);
    }
    // The expressway case exceeds ten million axle loads, where a power of ten is printed. The
    // braces are in the expected text because allText removes the marks of kept groups but not
    // those of scripts.
    EXPECT_NE(allText(reportFor(designWith({{"highwayGrade", "高速公路"}}))).find("1.120358×10^{7}"),
              std::string::npos);
}

// The sheet names the width only where η follows it, and the base only where
// kr does, as the calculation decides.
TEST(FullReportContent, NamesTheWidthAndTheBaseWhereTheyDecide) {
    struct Case {
        DesignInput input;
        const char* written;
        const char* notWritten;
    };
    // The first two rows lie on either side of the 7 m limit, the second exactly on it, where the
    // "at most" branch applies. In the third the grade alone decides η, so the width must not be
    // named.
    const Case cases[] = {
        {designWith({{"highwayGrade", "二级公路"}, {"pavementWidth", "9"}}), "η = 0.39（路面宽度 9 m > 7 m）", ""},
        {designWith({{"highwayGrade", "四级公路"}, {"pavementWidth", "7"}}), "η = 0.62（路面宽度 7 m ≤ 7 m）", ""},
        {designWith({{"highwayGrade", "一级公路"}, {"pavementWidth", "9"}}), "η = 0.22；", "路面宽度 "},
        {designWith({{"longitudinalJoint", "设拉杆平缝"}, {"baseMaterialKind", "柔性"}}),
         "纵缝为设拉杆平缝，基层为柔性，接缝", ""},
        {designWith({{"longitudinalJoint", "设拉杆企口缝"}}), "纵缝为设拉杆企口缝，接缝", "基层为"},
    };
    for (const Case& c : cases) {
        const std::string text = allText(reportFor(c.input));
        EXPECT_NE(text.find(c.written), std::string::npos) << c.written << "\n" << text;
        // An empty text means that nothing is excluded. Without this test the check would fail,
        // since an empty text is found in any text.
        if (*c.notWritten) {
            EXPECT_EQ(text.find(c.notWritten), std::string::npos) << c.notWritten;
        }
    }
}

TEST(FullReportContent, ConclusionWritesTheInequalityAndTheMargin) {
    // The start-up slab is 0.22 m thick and misses the limit by the smallest printed step, 5.001
    // against 5, so the wording for a failed check is tested right at its edge.
    const std::string inadequate = allText(reportFor(startupDesignInput()));
    EXPECT_NE(inadequate.find("γ_{r}(σ_{pr}+σ_{tr}) = 5.001 MPa > f_{r} = 5 MPa，超出 0.001 MPa。"), std::string::npos);
    EXPECT_NE(inadequate.find("不满足"), std::string::npos);

    const std::string adequate = allText(reportFor(designWith({{"slabThickness", "0.24"}})));
    const DesignResult result = calculateDesign(designWith({{"slabThickness", "0.24"}}));
    ASSERT_TRUE(result.thicknessAdequate);
    EXPECT_NE(adequate.find(" ≤ f_{r} = 5 MPa，余量 "), std::string::npos);
    EXPECT_NE(adequate.find("板厚 h = 0.24 m 满足设计基准期内荷载应力和温度应力综合疲劳作用的要求。"),
              std::string::npos);
    // The wording of a failed check must be wholly absent, since both conclusions name the
    // thickness and the inequality.
    EXPECT_EQ(adequate.find("不满足"), std::string::npos);
    EXPECT_EQ(adequate.find("重新验算"), std::string::npos);
}

TEST(FullReportContent, SurveyTableOnlyWhenItGaveTheLoadsUsed) {
    // The conversion is written by hand, not computed, so the expected texts depend on these
    // numbers alone. The second row has no δ and adds nothing to the total of 1500.4.
    AxleLoadConversion conversion{{{1.0, 1500.0}, {std::nullopt, 0.0}}, 1500.4};
    TrafficSurvey survey{{{"车甲", "单轴-双轮组", "100", "1500"}, {"车乙", "单轴-单轮", "0", "3"}}, conversion};
    FullReportSource source;
    // The report counts the survey as the source of the loads when the input equals the rounded
    // total: 1500.4 rounds to 1500. Further down 2100 is put in its place and the table has to
    // disappear.
    source.input = designWith({{"initialAxleLoads", "1500"}});
    source.result = calculateDesign(source.input);
    source.survey = survey;
    const std::string text = allText(buildFullReport(source));
    EXPECT_NE(
        text.find("按附录A.1 的 " + std::string(axleLoadConversionForm.symbol) + " = " +
                  std::string(axleLoadConversionForm.notation) + " 换算为 100 kN 标准轴载，各轴型的轴–轮型系数为 " +
                  "单轴-单轮 δ_{i} = 2220P_{i}^{−0.43}，单轴-双轮组 δ_{i} = 1："),
        std::string::npos);
    EXPECT_NE(text.find("车甲|单轴-双轮组|100|1500|1|1500.0|"), std::string::npos);
    EXPECT_NE(text.find("|合计|||||1500.4|"), std::string::npos) << "the table's sum, at four digits";
    EXPECT_NE(text.find("合计 N_{s} = 1500.4 次/日，取整为 N_{s} = 1500 次/日。"), std::string::npos);

    source.input.initialAxleLoads = "2100";  // typed over the survey's figure
    source.result = calculateDesign(source.input);
    const std::string typed = allText(buildFullReport(source));
    EXPECT_EQ(typed.find("车甲"), std::string::npos);
    EXPECT_NE(typed.find("按输入取 N_{s} = 2100 次/日"), std::string::npos);
}

// The survey's table in the report of a design whose loads it gave.
struct SurveySheet {
    SheetTable table;
    std::string text;
};
// Converts the rows, puts the rounded total into the input so that the report accepts the survey
// as its source, and returns the survey's table with the report's text. Every row must be
// convertible, because both the total and the single conversions are dereferenced unchecked.
SurveySheet surveySheet(const std::vector<AxleGroupText>& rows) {
    const AxleLoadTableConversion converted = convertAxleLoadTable(rows);
    TrafficSurvey survey{rows, {{}, *converted.Ns}};
    for (const auto& row : converted.rows) survey.conversion.rows.push_back(*row);
    FullReportSource source;
    // The text has to come from the same rounding the report compares with; a figure rounded
    // otherwise would look typed over and hide the table.
    const std::string loads = initialAxleLoadsText(*converted.Ns);
    source.input = designWith({{"initialAxleLoads", loads.c_str()}});
    source.result = calculateDesign(source.input);
    source.survey = survey;
    const FullReport report = buildFullReport(source);
    for (const SheetBlock& block : report.blocks) {
        const auto* table = std::get_if<SheetTable>(&block);
        // The survey's table is known by its first column heading. The table is copied, as the
        // report ends with this function.
        if (table && table->header.front() == "车型") return {*table, allText(report)};
    }
    ADD_FAILURE() << "no survey table";
    return {};
}

TEST(FullReportContent, LongSurveyIsGroupedWithTheSameTotals) {
    // Two models by vehicle, each group on as many rows as the limit allows and one more.
    std::vector<AxleGroupText> rows;
    // With a limit of 60 this runs 61 times and gives 122 rows: 31 rounds for the first vehicle
    // and 30 for the second. The second vehicle's name sometimes has a leading blank and its load
    // is sometimes written 100.0, and such rows must still fall into one group.
    for (std::size_t i = 0; i < surveyTableRowLimit + 1; ++i) {
        rows.push_back({i % 2 ? "车乙" : "车甲", "单轴-单轮", "50", "10"});
        rows.push_back({i % 2 ? " 车乙" : "车甲", "单轴-双轮组", i % 2 ? "100.0" : "100", "20"});
    }
    // Exactly as many rows as the limit, which is still printed row by row and without the note.
    const std::vector<AxleGroupText> within(rows.begin(), rows.begin() + surveyTableRowLimit);
    const SurveySheet rowByRow = surveySheet(within);
    EXPECT_EQ(rowByRow.table.rows.size(), surveyTableRowLimit + 1) << "and the 合计 row";
    EXPECT_EQ(rowByRow.text.find("注："), std::string::npos);

    const SurveySheet grouped = surveySheet(rows);
    // Two vehicles with two axle types each make four groups, and the total is the fifth row.
    ASSERT_EQ(grouped.table.rows.size(), 5u);
    EXPECT_EQ(grouped.table.rows.back().front(), "合计");
    const AxleLoadTableConversion converted = convertAxleLoadTable(rows);
    double front = 0;  // 车甲's front axles, summed row by row
    // The rows repeat in fours: front and rear axle of the first vehicle, then of the second. A
    // step of 4 from the start therefore picks the first vehicle's front axles.
    for (std::size_t i = 0; i < rows.size(); i += 4) front += converted.rows[i]->standardAxles;
    // The 31 rows of 10 passes add up to 310. The standard axles are summed before rounding: 310 ×
    // 412.9 × 0.5^16 is about 1.953.
    EXPECT_EQ(grouped.table.rows[0], (std::vector<std::string>{"车甲", "单轴-单轮", "50.0", "310", "412.9", "1.953"}))
        << "loads in one format, δ and standard axles to four digits; the exact figures are "
        << formatNumber(*converted.rows[0]->delta) << " and " << formatNumber(front);
    EXPECT_EQ(grouped.table.rows[3][3], "600") << "车乙's rows under blanks and 100.0 too";
    EXPECT_NE(grouped.text.find("合计 N_{s} = " + fixedDecimals(*converted.Ns, 1) + " 次/日"), std::string::npos);
    EXPECT_NE(grouped.text.find("注：调查共 122 行，多于 60 行，表中车型、轴型和轴载都相同的行合为一行"),
              std::string::npos);

    // Each load of its own: the heaviest keep their rows, in survey order, and one row sums the rest.
    std::vector<AxleGroupText> distinct;
    // Odd indexes give the loads 100 to 199 and even ones 201 to 300, so the 200 loads are all
    // different and nothing can be merged. Light and heavy rows alternate, so the rows to keep are
    // scattered through the survey.
    for (int i = 0; i < 200; ++i) {
        distinct.push_back({"车丙", "单轴-双轮组", std::to_string(i % 2 ? 100 + i / 2 : 201 + i / 2), "1"});
    }
    const SurveySheet summed = surveySheet(distinct);
    // The 60 rows of the limit are 59 kept loads and one row for the rest, and the total comes on
    // top. The 59 heaviest loads are 242 to 300, which leaves 200 − 59 = 141 groups for the summed
    // row, at one pass each.
    ASSERT_EQ(summed.table.rows.size(), surveyTableRowLimit + 1);
    EXPECT_EQ(summed.table.rows.front()[2], "242");
    EXPECT_EQ(summed.table.rows[58][2], "300");
    const std::vector<std::string>& rest = summed.table.rows[surveyTableRowLimit - 1];
    EXPECT_EQ(rest[0], "其余 141 组");
    EXPECT_EQ(rest[3], "141");
    EXPECT_EQ(summed.table.rows.back()[0], "合计");
    EXPECT_NE(summed.text.find("标准轴载最小的 141 组合为合计前的一行"), std::string::npos);
}

TEST(FullReportContent, DesignSectionHasTheTableAndTheChart) {
    const DesignInput input = startupDesignInput();
    const FullReport report = reportFor(input, designSlabThickness(input, ThicknessRange("0.20", "0.26", "0.01")));
    // Both pointers lead into the report's blocks, so the report has to outlive them. They stay
    // null when the block is missing, which the assertions below catch before any use.
    const SheetTable* table = nullptr;
    const SheetChart* chart = nullptr;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* t = std::get_if<SheetTable>(&block); t && t->header.front() == "板厚 h (m)") table = t;
        if (const auto* c = std::get_if<SheetChart>(&block)) chart = c;
    }
    ASSERT_NE(table, nullptr);
    // From 0.20 to 0.26 in steps of 0.01, both ends included, makes seven rows.
    ASSERT_EQ(table->rows.size(), 7u);
    EXPECT_EQ(table->rows[0][0], "0.20");
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->model.shapes.empty());
    // Without readings every row keeps the trial Bx, and the thinnest adequate
    // one, not the trial thickness, asks for a reading.
    EXPECT_EQ(table->rows[0][2], "0.71") << "Bx as typed, as the text prints it";
    EXPECT_NE(allText(report).find("B_{x} 沿用试算厚度的值 0.71，未随板厚变化。"), std::string::npos);
    EXPECT_NE(allText(report).find("最薄的满足要求的板厚为 0.23 m。请按图 B.2.2 查取该厚度的 B_{x} 后复核。"),
              std::string::npos);
}

// At the 160 mm of text both writers set the chart across, its smallest
// type prints at 8 pt or more.
TEST(FullReportContent, ChartTypeIsAtLeastEightPointOnPaper) {
    const DesignInput input = startupDesignInput();
    const FullReport report = reportFor(input, designSlabThickness(input));
    // Converts 160 mm to points, about 453.5, at 72 points to the inch of 25.4 mm.
    constexpr double textWidthPt = 160 * 72 / 25.4;
    bool found = false;
    for (const SheetBlock& block : report.blocks) {
        const auto* chart = std::get_if<SheetChart>(&block);
        if (!chart) continue;
        found = true;
        // The chart is laid out in its own units and scaled to the width of the text. On a page
        // about 907 units wide the scale would be 0.5, and a label would need a size of 16 to
        // print at 8 pt.
        const double scale = textWidthPt / chart->model.page.width;
        for (const ChartShape& shape : chart->model.shapes) {
            if (const auto* label = std::get_if<ChartLabel>(&shape)) {
                // A label without a size of its own takes the page's font size, so both sources of
                // type size are covered.
                EXPECT_GE(label->size.value_or(chart->model.page.fontSize) * scale, 8) << label->text;
            }
        }
    }
    // Without this the test would pass on a report that has no chart.
    EXPECT_TRUE(found);
}

TEST(FullReportContent, DesignRowsShowTheBxTheyWereComputedWith) {
    const DesignInput input = startupDesignInput();
    // Two readings bracket all the thicknesses in the range, so each Bx is either a reading or
    // interpolated. At 0.21 m, a tenth of the way from 0.78 to 0.45, it is 0.78 − 0.033 = 0.747.
    const ThicknessDesign design =
        designSlabThickness(input, ThicknessRange("0.20", "0.26", "0.01"), BxReadings::parse("0.20:0.78,0.30:0.45"));
    const FullReport report = reportFor(input, design);
    const SheetTable* table = nullptr;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* t = std::get_if<SheetTable>(&block); t && t->header.front() == "板厚 h (m)") table = t;
    }
    ASSERT_NE(table, nullptr);
    // The table's rows are expected in the order of the design's rows, one for one, so a single
    // index serves both.
    for (std::size_t i = 0; i < design.rows.size(); ++i) {
        EXPECT_EQ(table->rows[i][1], lOverRText(*design.rows[i].check())) << i;
        EXPECT_EQ(table->rows[i][2], design.rows[i].bx.text) << i;
        EXPECT_EQ(table->rows[i][4], fixedDecimals(design.rows[i].check()->sigmaTr, 3)) << "σtr at three decimals";
    }
    EXPECT_EQ(table->rows[0][2], "0.78") << "a reading as typed";
    EXPECT_EQ(table->rows[1][2], "0.747") << "interpolated, at three decimals";
    // The remark that the trial value was carried over belongs only to a design without readings.
    EXPECT_EQ(allText(report).find("沿用试算厚度"), std::string::npos);
}

// A quantity prints alike in the stage-by-stage check and in the design
// table: Bx as the row took it, the stresses at three decimals, where
// formatNumber would print a σtr of 1.2 as "1.2" beside a column of "1.16".
TEST(FullReportContent, TheTableAndTheTextPrintEachQuantityAlike) {
    DesignInput input = startupDesignInput();
    input.slabThickness = "0.25";  // σtr = 1.38
    // The range has to include the trial thickness of 0.25 m, so that one row of the table and the
    // formula lines describe the same slab.
    const ThicknessDesign design = designSlabThickness(input, ThicknessRange("0.22", "0.26", "0.01"));
    const FullReport report = reportFor(input, design);
    const SheetTable* table = nullptr;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* t = std::get_if<SheetTable>(&block); t && t->header.front() == "板厚 h (m)") table = t;
    }
    ASSERT_NE(table, nullptr);
    const auto row = std::find_if(table->rows.begin(), table->rows.end(), [](const auto& r) { return r[0] == "0.25"; });
    ASSERT_NE(row, table->rows.end());
    // Keyed by the symbol with its markup, unlike the map of printed results further up, so the
    // lookups below must write the braces.
    std::map<std::string, std::string> results;
    for (const SheetFormula& line : formulas(report)) results[line.symbol] = line.result;
    EXPECT_EQ((*row)[3], results["σ_{pr}"]);
    EXPECT_EQ((*row)[4], results["σ_{tr}"]);
    EXPECT_EQ((*row)[4], "1.380");
    EXPECT_EQ((*row)[5], results["γ_{r}(σ_{pr}+σ_{tr})"]);
    EXPECT_NE(allText(report).find("B_{x} = " + (*row)[2]), std::string::npos) << (*row)[2];
    for (const std::string& cell : {(*row)[3], (*row)[4], (*row)[5]}) {
        // Reading a cell and printing it again at three decimals must change nothing, which
        // catches a dropped zero: 1.38 would come back as 1.380.
        EXPECT_EQ(cell, fixedDecimals(readDecimal(cell), 3)) << cell;
    }
}

// When the design chose another thickness than the one typed: the inputs
// table keeps the typed trial, the sections say which they check and where
// its Bx comes from, and the conclusion, last before the signatures, speaks of
// both.
TEST(FullReportContent, ChosenThicknessIsCheckedAndSaidSo) {
    FullReportSource source;
    source.typedInput = startupDesignInput();
    // The order of the assignments matters: the design needs the typed input, the input to check
    // comes from a row of the design, and the result from that input. The default range must
    // contain an adequate thickness, since the row's index is dereferenced in the next step.
    source.design = designSlabThickness(*source.typedInput, {}, BxReadings::parse("0.20:0.78,0.30:0.45"));
    source.input = designInputFor(*source.typedInput, source.design->rows[*source.design->thinnestAdequate]);
    source.result = calculateDesign(source.input);
    source.cover.designer = "张工";
    const FullReport report = buildFullReport(source);
    const std::string text = allText(report);
    // The figures hang together: at 0.23 m the reading is 0.78 − 0.3 × 0.33 = 0.681, and 5 / 0.707
    // gives 7.07. Some texts span several blocks, line breaks included, and so also fix the order
    // in which the blocks follow each other.
    for (const char* expected :
         {"板块厚度|h|0.22|m|", "温度应力系数|B_{x}|0.71||",
          "表中为试算厚度 h = 0.22 m（B_{x} = 0.71）；以下各节验算的是板厚设计所得最薄的满足要求的板厚 h = 0.23 m",
          "L/r = 5/0.707 = 7.07，h = 0.23 m，由图B.2.2 的两个读数（h = 0.20 m 时 B_{x} = 0.78；h = 0.30 m 时 "
          "B_{x} = 0.45）按板厚线性插值得 B_{x} = 0.681",
          "由表3.0.3（可靠度系数）取 γ_{r} = 1.13", "第3.0.3条的极限状态设计表达式 γ_{r}(σ_{pr}+σ_{tr}) ≤ f_{r}",
          "十二、结论\n试算厚度 h = 0.22 m 不满足要求。", "中最薄的满足要求的板厚为 h = 0.23 m。\n\n计算|张工|||"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
    EXPECT_EQ(text.find("由图B.2.2取"), std::string::npos);
    // The structure's drawing is of the typed trial.
    const SheetStructure* structure = nullptr;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* s = std::get_if<SheetStructure>(&block)) structure = s;
    }
    ASSERT_NE(structure, nullptr);
    ASSERT_EQ(structure->layers.size(), 4u);
    EXPECT_EQ(structure->layers[0].thickness, "0.22");
    EXPECT_EQ(structure->layers[1].name, "基层：刚性和半刚性");
    EXPECT_EQ(structure->layers[3].modulus, "~{E_{0} = 30 MPa}");
    const std::vector<double> heights = layerHeights(*structure, 120, 24, 34);
    // The three layers with a thickness share the height of 120 in proportion to it. Their sum is
    // 0.22 + 0.18 + 0.15 = 0.55 m, so the slab gets 48. The bottom layer takes its own height of
    // 34, outside that share.
    EXPECT_EQ(heights, (std::vector<double>{120 * 0.22 / 0.55, 120 * 0.18 / 0.55, 120 * 0.15 / 0.55, 34}));
    EXPECT_TRUE(std::holds_alternative<SheetTable>(report.blocks.back())) << "the signatures close the report";
}

TEST(InlineMarkup, SplitsScriptsAndKeepsStrayMarks) {
    const std::vector<TextRun> runs = textRuns("σ_{ps}=0.077r^{0.6}h^{−2} a^b_c");
    // The seven runs are σ, ps, =0.077r, 0.6, h, −2 and the rest. A caret or underscore without a
    // brace after it starts no script, so " a^b_c" stays one normal run.
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[1].text, "ps");
    EXPECT_EQ(runs[1].script, Script::subscript);
    EXPECT_EQ(runs[3].text, "0.6");
    EXPECT_EQ(runs[3].script, Script::superscript);
    EXPECT_EQ(runs[6].text, " a^b_c");
    EXPECT_EQ(plainText("E_{x}^{1/3}"), "Ex1/3");
    // A kept group keeps its scripts; its runs say they are kept.
    const std::vector<TextRun> kept = textRuns("取 ~{E_{2} = 600 MPa}，");
    // Before the group, three runs inside it because the subscript splits it, and the comma after
    // it: five in all.
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_FALSE(kept[0].unbroken);
    EXPECT_TRUE(kept[1].unbroken && kept[2].unbroken && kept[3].unbroken);
    EXPECT_EQ(kept[2].script, Script::subscript);
    EXPECT_EQ(kept[3].text, " = 600 MPa");
    EXPECT_FALSE(kept[4].unbroken) << "the group ends at its brace";
}

// Marked text reads back as exactly the text given to literalText, whatever
// markup characters it holds; only what has no printed form changes.
TEST(InlineMarkup, LiteralTextReadsBackAsTyped) {
    const struct {
        std::string typed;
        std::string printed;
    } cases[] = {
        {"A^{2}B_{x}C", "A^{2}B_{x}C"}, {"^{_{}}}", "^{_{}}}"},   {"a\\^{b}\\", "a\\^{b}\\"}, {"x_{", "x_{"},
        {"一\r\n二\n", "一\r\n二\n"},   {"tab\tend", "tab\tend"}, {"nul\0\x1b\x7f", "nul"},   {"bad\xff", "bad\uFFFD"},
        {"~{kept}", "~{kept}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<TextRun> runs = textRuns(literalText(c.typed));
        // A single normal run means that no typed character was taken for markup; an unescaped
        // brace pair would have split the text.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].script, Script::normal);
        EXPECT_EQ(runs[0].text, c.printed);
    }
    EXPECT_EQ(literalText("G15 沈海高速"), "G15 沈海高速") << "text without markup characters is left as it is";
}

// Every text the engineer typed reaches the model literally: the cover, the
// file name of the footer, the survey's vehicle names and cells, the inputs.
TEST(FullReportContent, UserTextEntersTheModelLiterally) {
    // Holds both a superscript and a subscript mark, so a place that forgets to escape it shows up
    // as several runs or as changed text.
    const std::string marked = "A^{2}B_{x}C";
    FullReportSource source;
    source.input = designWith({{"initialAxleLoads", "1500"}});
    source.result = calculateDesign(source.input);
    source.survey = TrafficSurvey{{{marked, "单轴-双轮组", "100", "1500"}}, {{{1.0, 1500.0}}, 1500.0}};
    for (const CoverField& field : coverBlockFields) source.cover.*field.member = marked;
    source.footerName = marked + ".pdf";
    const FullReport report = buildFullReport(source);
    // True only when the marked text reads as one normal run equal to what was typed.
    auto literal = [](const std::string& text, const std::string& typed) {
        const std::vector<TextRun> runs = textRuns(text);
        return runs.size() == 1 && runs[0].script == Script::normal && runs[0].text == typed;
    };
    for (const CoverField& field : coverBlockFields) EXPECT_TRUE(literal(report.cover.*field.member, marked));
    EXPECT_TRUE(literal(report.footerName, marked + ".pdf"));
    bool vehicleShown = false;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* t = std::get_if<SheetTable>(&block); t && t->header.front() == "车型") {
            // Checks the first cell of the first row, where the vehicle's name stands; the flag
            // also stays false if the table is missing.
            vehicleShown = literal(t->rows.at(0).at(0), marked);
        }
    }
    EXPECT_TRUE(vehicleShown);

    const std::string rtf = formatFullReportRtf(report, {});
    // RTF uses braces for its groups, so the writer has to put a backslash before each typed one.
    // The expected texts carry these backslashes.
    EXPECT_NE(rtf.find("A^\\{2\\}B_\\{x\\}C.pdf    "), std::string::npos) << "the footer";
    std::size_t cells = 0;
    for (std::size_t at = rtf.find("\\ql A^\\{2\\}B_\\{x\\}C\\cell"); at != std::string::npos;
         at = rtf.find("\\ql A^\\{2\\}B_\\{x\\}C\\cell", at + 1)) {
        ++cells;
    }
    // The three further names are cover fields printed a second time in the signature block. A new
    // cover field raises the first term by itself, but a new signature would need the 3 changed.
    EXPECT_EQ(cells, std::size(coverBlockFields) + 1 + 3)
        << "each cover field, the vehicle's cell and the signature block's three names";
}

// A line break in a cover field is one in the RTF, in the same cell.
TEST(FullReportRtf, CoverLineBreaksStayLineBreaks) {
    FullReportSource source;
    source.input = startupDesignInput();
    source.result = calculateDesign(source.input);
    // Mixes the three forms of line break: a line feed, a carriage return with a line feed, and a
    // carriage return alone. The pair must give one \line, not two.
    source.cover.section = "K1+000～K2+000\nK3+000～K4+000\r\nK5\rK6";
    const std::string rtf = formatFullReportRtf(buildFullReport(source), {});
    // RTF writes a character beyond ASCII as a signed 16-bit number with a fallback after it: the
    // wave dash is 65374, and 65374 − 65536 = −162.
    EXPECT_NE(rtf.find("K2+000\\line K3+000\\u-162\\'a1\\'abK4+000\\line K5\\line K6\\cell"), std::string::npos);
}

// The cap counts characters, not bytes, and lines; a remembered text beyond
// it is cut to the cap, never beyond, and a text within it is kept whole.
TEST(CoverFieldCap, CountsCharactersAndLines) {
    const auto repeat = [](std::string_view piece, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += piece;
        return out;
    };
    // The rows show the cap as 100 characters and five lines. 国 takes three bytes and 𠀀 four, yet
    // both count as one. A carriage return with a line feed is one line break but two characters:
    // 98 letters and the pair make 100, so the b after them is cut.
    const struct {
        std::string text;
        bool fits;
        std::string kept;
    } cases[] = {
        {repeat("国", 100), true, repeat("国", 100)},
        {repeat("国", 101), false, repeat("国", 100)},
        {repeat("𠀀", 100), true, repeat("𠀀", 100)},
        {repeat("a\n", 4) + "a", true, repeat("a\n", 4) + "a"},
        {repeat("a\n", 5) + "a", false, repeat("a\n", 4) + "a"},
        {repeat("a\r\n", 5), false, repeat("a\r\n", 4) + "a"},
        {repeat("a", 98) + "\r\nb", false, repeat("a", 98) + "\r\n"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(coverFieldFits(c.text), c.fits);
        EXPECT_EQ(coverFieldCut(c.text), c.kept);
        // Cutting must give a text that fits, also where the cut falls at a line break.
        EXPECT_TRUE(coverFieldFits(coverFieldCut(c.text)));
    }
}

// The RTF carries real tables, the footer's page fields, A4 and the picture.
TEST(FullReportRtf, TablesFooterPaperAndPicture) {
    const DesignInput input = startupDesignInput();
    const FullReport report = reportFor(input, designSlabThickness(input, ThicknessRange("0.20", "0.26", "0.01")));
    // The length is given explicitly and the bytes need not form a real image: the test looks for
    // them as the hexadecimal text 89504e470d0a and for the size 10 by 7.
    const ChartPicture picture{std::string("\x89PNG\r\n", 6), 10, 7};
    const std::string rtf = formatFullReportRtf(report, std::span(&picture, 1));
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
    EXPECT_NE(rtf.find("\\trowd"), std::string::npos);
    EXPECT_NE(rtf.find("{\\field{\\*\\fldinst PAGE}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\field{\\*\\fldinst NUMPAGES}"), std::string::npos);
    EXPECT_NE(rtf.find("{\\pict\\pngblip\\picw10\\pich7"), std::string::npos);
    EXPECT_NE(rtf.find("89504e470d0a"), std::string::npos);
    // RTF is kept to 7-bit characters. Reading them as unsigned matters, since a signed char would
    // make a high byte negative and let it pass.
    for (unsigned char c : rtf) ASSERT_LT(c, 0x80);
    // The report still holds its chart, but without a picture for it no picture group may be
    // written.
    EXPECT_EQ(formatFullReportRtf(report, {}).find("\\pict"), std::string::npos);
    // Every table's header row repeats on each page it runs on (Word honours
    // \trhdr): its first row, with the columns of the rows under it.
    const auto cellEdges = [](const std::string& row) {
        std::string edges;
        for (std::size_t at = row.find("\\cellx"); at != std::string::npos; at = row.find("\\cellx", at + 1)) {
            edges += row.substr(at, row.find_first_not_of("0123456789", at + 6) - at);
        }
        return edges;
    };
    std::size_t headers = 0;
    for (std::size_t at = rtf.find("\\trhdr"); at != std::string::npos; at = rtf.find("\\trhdr", at + 1)) {
        ++headers;
        // The header mark stands inside its row, so the row's start is searched backwards and the
        // next row's start forwards. Each row is taken up to its line break, which relies on the
        // writer putting one row on one line.
        const std::size_t start = rtf.rfind("\\trowd", at);
        const std::size_t next = rtf.find("\\trowd", start + 1);
        ASSERT_NE(next, std::string::npos);
        const std::string header = rtf.substr(start, rtf.find('\n', start) - start);
        const std::string body = rtf.substr(next, rtf.find('\n', next) - next);
        EXPECT_EQ(body.find("\\trhdr"), std::string::npos);
        EXPECT_EQ(cellEdges(header), cellEdges(body));
    }
    EXPECT_GE(headers, 3u) << "inputs, design table, signatures";
}

// Every lead-in ("…计算：") keeps with what it introduces, and a paragraph
// that holds a quantity is not justified, in the model and in the RTF.
TEST(FullReportRtf, LeadInsKeepWithNextAndQuantitiesAreNotJustified) {
    const DesignInput input = startupDesignInput();
    const FullReport report = reportFor(input, designSlabThickness(input));
    std::size_t leadIns = 0;
    for (const SheetBlock& block : report.blocks) {
        const auto* p = std::get_if<SheetParagraph>(&block);
        if (!p) continue;
        if (p->text.ends_with("：")) {
            ++leadIns;
            EXPECT_TRUE(p->keepWithNext) << p->text;
        }
        // Must hold in both directions: a paragraph with a kept group is set ragged, as its
        // unbreakable part would stretch the blanks of a justified line, and one without is
        // justified.
        EXPECT_EQ(p->justified, p->text.find("~{") == std::string::npos) << p->text;
    }
    EXPECT_GE(leadIns, 10u);
    const std::string rtf = formatFullReportRtf(report, {});
    std::size_t kept = 0;
    // Paragraphs of both alignments can be lead-ins, so both starts are counted. Other paragraphs
    // may keep with the next too, hence the lower bound and not an equal count.
    for (const char* start : {"\\fi480\\ql\\keepn", "\\fi480\\qj\\keepn"}) {
        for (std::size_t at = rtf.find(start); at != std::string::npos; at = rtf.find(start, at + 1)) ++kept;
    }
    EXPECT_GE(kept, leadIns) << "each lead-in paragraph with \\keepn";
    EXPECT_NE(rtf.find("\\trkeep"), std::string::npos) << "no row breaks across a page";
}

// A formula is one paragraph kept whole, its lines joined by line breaks:
// a word processor moves it to the next page entire, where it would break a
// chain of paragraphs kept with the next, and so split a formula, once the
// chain runs long. No formula keeps with the next, so no chain runs on. The
// signatures keep together; the paragraph that must close the document
// after them is as thin as a paragraph can be: a table that fills the page
// leaves it no page alone.
TEST(FullReportRtf, FormulasAndSignaturesKeptWholeAndTheLastParagraphThin) {
    const DesignInput input = startupDesignInput();
    const FullReport report = reportFor(input, designSlabThickness(input));
    const std::size_t formulas = std::count_if(report.blocks.begin(), report.blocks.end(), [](const SheetBlock& b) {
        return std::holds_alternative<SheetFormula>(b);
    });
    const std::string rtf = formatFullReportRtf(report, {});
    std::size_t paragraphs = 0, broken = 0;
    for (std::size_t at = rtf.find("\\pard"); at != std::string::npos;) {
        const std::size_t next = rtf.find("\\pard", at + 1);
        // After the last \pard, next is npos: the length then reaches to the end of the document,
        // and the loop stops on the value assigned below.
        const std::string paragraph = rtf.substr(at, next - at);
        at = next;
        // A right-aligned tab stop marks a formula's paragraph. The count is compared with the
        // model's formulas at the end, so a formula split into two paragraphs would show.
        if (paragraph.find("\\tqr\\tx") == std::string::npos) continue;
        ++paragraphs;
        // The control words before the first blank are the paragraph's formatting; the search must
        // not reach into its text.
        const std::string formatting = paragraph.substr(0, paragraph.find(' '));
        EXPECT_EQ(formatting.find("\\keepn"), std::string::npos) << paragraph.substr(0, 200);
        if (paragraph.find("\\line ") == std::string::npos) continue;
        ++broken;
        // This search would also match \keepn, but the check above has already ruled that out, so
        // a match here means \keep itself.
        EXPECT_NE(formatting.find("\\keep"), std::string::npos) << paragraph.substr(0, 200);
    }
    EXPECT_EQ(paragraphs, formulas);
    EXPECT_GE(broken, 8u) << "formulas set on their hand calculation's lines";
    // The signatures, the last table, stand together on one page.
    ASSERT_TRUE(std::holds_alternative<SheetTable>(report.blocks.back()));
    // The last header mark belongs to the signatures, as they are the last table. From that row
    // on, the pieces are split at each \trowd, and the last piece also holds the end of the
    // document.
    const std::size_t signatures = rtf.rfind("\\trhdr");
    std::vector<std::string> rows;
    for (std::size_t at = rtf.rfind("\\trowd", signatures); at != std::string::npos;) {
        const std::size_t next = rtf.find("\\trowd", at + 1);
        rows.push_back(rtf.substr(at, next - at));
        at = next;
    }
    // The header and three rows for names.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Each row but the last is tied to the one after it. A tie on the last row would bind the
        // table to the closing paragraph.
        EXPECT_EQ(rows[r].find("\\trkeepfollow") != std::string::npos, r + 1 < rows.size()) << r;
        // Under the header, each row is tall enough to sign in.
        EXPECT_EQ(rows[r].find("\\trrh560") != std::string::npos, r > 0) << r;
    }
    // The ending is compared exactly. A negative \sl sets an exact line height, here one twentieth
    // of a point, and \fs counts half points, so the paragraph's type is 1 pt.
    EXPECT_TRUE(rtf.ends_with("\\row\n\\pard\\plain\\f0\\fs24\\sl360\\slmult1\\sl-1\\slmult0\\fs2 \\par\n}\n"))
        << rtf.substr(rtf.size() - 200);
}

}  // namespace
}  // namespace korvane
