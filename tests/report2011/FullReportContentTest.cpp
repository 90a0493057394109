// The complete report by the 2011 method, as a reader checks a hand
// calculation: the typed coefficients named as the designer's, each formula
// with its numbers, both limit states, and the design's table and chart.
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "report/FullReportRtf.h"
#include "report2011/FullReportContent.h"
#include "support/Jtg2011Examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korvane::jtg2011 {
namespace {

// Runs the calculation on the typed input as the program would, but leaves the thickness design
// unset. A test that wants the design's table and chart assigns source.design itself before
// building the report.
FullReportSource sourceOf(const DesignInput& input) {
    FullReportSource source;
    source.input = input;
    source.result = calculateDesign(input);
    source.footerName = "计算书.pdf";
    return source;
}

// Only paragraph blocks are collected, in report order. Text inside tables, formulas and charts is
// skipped, so hasParagraph cannot be satisfied by a table cell.
std::vector<std::string> paragraphs(const FullReport& report) {
    std::vector<std::string> texts;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* p = std::get_if<SheetParagraph>(&block)) texts.push_back(p->text);
    }
    return texts;
}

// A substring match within one paragraph: a sentence spread over two blocks is not found.
bool hasParagraph(const FullReport& report, std::string_view part) {
    const auto texts = paragraphs(report);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

// Returns the first formula whose symbol matches exactly, markup included, or null when there is
// none. The pointer goes into report.blocks, so the report must be a named object that outlives
// it.
const SheetFormula* formulaOf(const FullReport& report, std::string_view symbol) {
    for (const SheetBlock& block : report.blocks) {
        if (const auto* f = std::get_if<SheetFormula>(&block); f && f->symbol == symbol) return f;
    }
    return nullptr;
}

TEST(Jtg2011FullReport, StatesTheMethodAndListsEveryTypedCoefficientAsTheDesigners) {
    DesignInput input = support::exampleB1();
    // exampleB1 leaves the traffic class out, so it is set here for the report to have one to
    // state.
    input.trafficClass = "中等交通";
    const FullReport report = buildFullReport(sourceOf(input));
    EXPECT_TRUE(hasParagraph(report, "按 JTG D40-2011 的方法计算"));
    EXPECT_TRUE(hasParagraph(report, "交通荷载等级：中等交通（设计人员选定）"));
    // The coefficients are looked for in the first table of the report, so a table placed before
    // them would break this test.
    const auto table = std::find_if(report.blocks.begin(), report.blocks.end(),
                                    [](const SheetBlock& b) { return std::holds_alternative<SheetTable>(b); });
    ASSERT_NE(table, report.blocks.end());
    std::size_t designers = 0;
    // Each comparison adds 0 or 1, counting the rows whose last cell names the designer as the
    // source.
    for (const auto& row : std::get<SheetTable>(*table).rows) designers += row.back() == "设计人员按规范取用";
    std::size_t typed = 0;
    // The expected count comes from the field list itself, so a new field marked fromStandard must
    // also get its row.
    for (const InputField& field : inputFields()) typed += field.fromStandard;
    EXPECT_EQ(designers, typed);
}

TEST(Jtg2011FullReport, EveryFormulaHasItsNumbersPutIn) {
    const FullReport b1 = buildFullReport(sourceOf(support::exampleB1()));
    const SheetFormula* sigmaPs = formulaOf(b1, "σ_{ps}");
    ASSERT_NE(sigmaPs, nullptr);
    // 0.23 is the typed slab thickness. The line works out as 0.00147 × 0.869 × 18.90 × 75.86 ≈
    // 1.831, the result checked next.
    EXPECT_EQ(sigmaPs->substituted, "1.47×10^{−3}×0.818^{0.70}×0.23^{−2}×100^{0.94}");
    EXPECT_EQ(sigmaPs->result, "1.831");
    EXPECT_EQ(sigmaPs->clause, "TCCS 39 式(11)");
    EXPECT_EQ(formulaOf(b1, "C_{L}")->substituted,
              "1−(sinh 1.834 cos 1.834+cosh 1.834 sin 1.834)÷(cos 1.834 sin 1.834+sinh 1.834 cosh 1.834)");
    const FullReport b2 = buildFullReport(sourceOf(support::exampleB2()));
    // The base thickness is typed as "0.20" but printed as 0.2: numbers are reformatted, not
    // copied from the input.
    EXPECT_EQ(formulaOf(b2, "k_{n}")->substituted, "½(0.26÷31000+0.2÷1300)^{−1}");
    EXPECT_EQ(formulaOf(b2, "ξ")->result, "0.1387");
    for (const SheetBlock& block : b2.blocks) {
        if (const auto* f = std::get_if<SheetFormula>(&block)) {
            EXPECT_FALSE(f->substituted.empty()) << f->symbol;
            // A symbol left in the line is a subscripted letter or a Greek one.
            for (std::string_view symbol : {"_{", "α", "β", "ξ", "λ", "η", "ν", "σ", "γ"}) {
                // Powers such as ^{−1} pass, since only the subscript mark "_{" is searched for.
                EXPECT_EQ(f->substituted.find(symbol), std::string::npos)
                    << f->symbol << " keeps a symbol: " << f->substituted;
            }
        }
    }
}

TEST(Jtg2011FullReport, WritesOutBothLimitStatesAndTheBasesOwn) {
    DesignInput input = support::exampleB2();
    // 0.1 lies below the base's stress of 0.1721 MPa, while both slab checks pass against 5 MPa.
    // The overall verdict therefore fails because of the base alone.
    input.baseFlexuralStrength = std::string("0.1");
    const FullReport report = buildFullReport(sourceOf(input));
    EXPECT_TRUE(hasParagraph(report, "γ_{r}(σ_{pr}+σ_{tr}) = 4.569 MPa ≤ f_{r} = 5 MPa，满足疲劳极限状态"));
    EXPECT_TRUE(hasParagraph(report, "γ_{r}(σ_{p,max}+σ_{t,max}) = 4.215 MPa ≤ f_{r} = 5 MPa，满足最重轴载极限状态"));
    EXPECT_TRUE(hasParagraph(report, "γ_{r}σ_{bpr} = 0.1721 MPa > f_{br} = 0.1 MPa，不满足基层的疲劳极限状态"));
    EXPECT_TRUE(hasParagraph(report, "不满足上述极限状态的要求"));
}

// Each lead-in ("…：") keeps with the formula it introduces, as the 2002
// report's do: no page ends with one.
TEST(Jtg2011FullReport, LeadInsKeepWithWhatTheyIntroduce) {
    DesignInput input = support::exampleB2();
    input.baseFlexuralStrength = std::string("0.1");
    const FullReport report = buildFullReport(sourceOf(input));
    std::size_t leadIns = 0;
    for (const SheetBlock& block : report.blocks) {
        const auto* p = std::get_if<SheetParagraph>(&block);
        if (!p) continue;
        // The equality works both ways: a paragraph ending in the full-width colon must keep with
        // the next block, and any other must not.
        EXPECT_EQ(p->keepWithNext, p->text.ends_with("：")) << p->text;
        leadIns += p->keepWithNext;
    }
    // Without a minimum, a report with no lead-ins at all would pass the loop.
    EXPECT_GE(leadIns, 4u);
}

TEST(Jtg2011FullReport, TheDesignBringsItsTableAndChart) {
    FullReportSource source = sourceOf(support::exampleB1());
    // The design starts from the same input as the result. 0.18 to 0.30 in steps of 0.01, both
    // ends included, gives 13 rows.
    source.design = designSlabThickness(source.input, ThicknessRange("0.18", "0.30", "0.01"));
    const FullReport report = buildFullReport(source);
    const auto chart = std::find_if(report.blocks.begin(), report.blocks.end(),
                                    [](const SheetBlock& b) { return std::holds_alternative<SheetChart>(b); });
    ASSERT_NE(chart, report.blocks.end());
    // Searching backwards from the chart finds the nearest table before it, not the coefficient
    // table at the front.
    const auto table = std::find_if(std::make_reverse_iterator(chart), report.blocks.rend(),
                                    [](const SheetBlock& b) { return std::holds_alternative<SheetTable>(b); });
    ASSERT_EQ(std::get<SheetTable>(*table).rows.size(), 13u);
    // Row 4 counts from zero: 0.18 + 4 × 0.01 = 0.22 m, the thickness the closing sentence names.
    EXPECT_EQ(std::get<SheetTable>(*table).rows[4].back(), "满足（最薄）");
    EXPECT_TRUE(hasParagraph(report, "满足各极限状态的最薄面层板厚度为 0.22 m。"));
    // The RTF writer takes the model as the 2002 report's: plain ASCII, the chart's caption kept.
    const std::string rtf = formatFullReportRtf(report, {});
    // Where char is signed, a byte of 0x80 or more is negative and would pass the comparison
    // without the cast.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
}

}  // namespace
}  // namespace korvane::jtg2011
