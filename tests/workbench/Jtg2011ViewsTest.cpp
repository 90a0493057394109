// The 2011 form, check and design views that the window and the page map.
#include "calc/Numbers.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/ResultFields.h"
#include "support/Jtg2011Examples.h"
#include "workbench/Jtg2011CheckView.h"
#include "workbench/Jtg2011DesignView.h"
#include "workbench/Jtg2011Form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace korvane::jtg2011 {
namespace {

// The set catches a key used twice in any group, and the count at the end then matches the boxes
// to the engine's input fields.
TEST(Jtg2011Form, EveryInputHasOneBoxAndEveryCoefficientSaysItIsReadFromTheStandard) {
    std::set<std::string_view> keys;
    for (const FormGroup& group : formGroups()) {
        for (const FormField& field : group.fields) {
            EXPECT_TRUE(keys.insert(field.key).second) << field.key;
            EXPECT_FALSE(field.tip.empty()) << field.key;
            // Tested both ways: a flagged field must open with this phrase, and an unflagged one
            // must not.
            EXPECT_EQ(field.fromStandard, field.tip.starts_with("设计人员按规范取用")) << field.key;
        }
    }
    EXPECT_EQ(keys.size(), inputFields().size());
    EXPECT_EQ(findFormField("combinedCoefficient")->caption, "综合系数 kc");
    EXPECT_EQ(findFormField("slabModel")->choices.size(), 2u);
    EXPECT_EQ(findFormField("slabThickness")->tip, "面层板的设计厚度；常用范围 0.12～0.5 m");
}

TEST(Jtg2011Form, StatesFollowTheModelAndMarkWhatDoesNotRead) {
    DesignInput input = support::exampleB1();
    input.slabThickness = "0.2x";
    std::vector<FormFieldState> states = formFieldStates(input);
    // Captures states by reference, so after the reassignment below it reads the new states. The
    // key must exist, because the result of find_if is dereferenced without a check.
    const auto state = [&](std::string_view key) {
        return *std::find_if(states.begin(), states.end(), [&](const FormFieldState& s) { return s.key == key; });
    };
    EXPECT_EQ(state("slabThickness").mark, "面层板厚度 hc“0.2x”不是一个有效的数值");
    EXPECT_FALSE(state("baseThickness").enabled);
    // A disabled box carries no mark even though it is blank; the same blank would be marked once
    // the two-layer model opens it.
    EXPECT_FALSE(state("baseThickness").mark);
    EXPECT_FALSE(state("growthRate").enabled);  // Ne is typed
    EXPECT_TRUE(state("cumulativeAxleLoads").enabled);
    // Only the thickness of the base is filled in, so the modulus box is now open, blank and
    // marked.
    input.slabModel = std::string("twoLayer");
    input.baseThickness = std::string("0.2");
    states = formFieldStates(input);
    EXPECT_TRUE(state("baseThickness").enabled);
    EXPECT_FALSE(state("baseThickness").mark);
    EXPECT_EQ(state("baseModulus").mark, "未填写基层弹性模量 Eb");
}

TEST(Jtg2011CheckView, ExampleB1ShowsBothLimitStatesAndTheTraffic) {
    DesignInput input = support::exampleB1();
    input.trafficClass = "中等交通";
    const CheckView view = checkView(input);
    ASSERT_TRUE(view.computed);
    EXPECT_EQ(view.verdictState, RowState::adequate);
    EXPECT_EQ(view.verdict, "结论：满足各极限状态");
    ASSERT_EQ(view.limitStates.size(), 2u);
    // From the figures shown, 3.283 + 0.4581 = 3.7411, and times 1.04 that is 3.891.
    EXPECT_EQ(view.limitStates[0].line, "γr(σpr+σtr) = 1.04×(3.283+0.4581) = 3.891 ≤ fr = 4.5 MPa");
    // The printed terms would give 1.04 × 3.964 = 4.1226, that is 4.123. The expected 4.122
    // therefore needs the product taken from unrounded values.
    EXPECT_EQ(view.limitStates[1].line, "γr(σp,max+σt,max) = 1.04×(2.681+1.283) = 4.122 ≤ fr = 4.5 MPa");
    EXPECT_EQ(view.traffic,
              "Ne = 2.8×10⁴ 次，小于 3×10⁴（各资料一致的交通等级界限）；交通荷载等级：中等交通（设计人员选定）");
    // A single-layer slab shows no value of the two-layer model.
    for (const CheckValue& value : view.values) EXPECT_NE(value.key, "rg");
    EXPECT_EQ(view.noWarnings, "无");
}

// The window and the page show these lines; the checker's JSON gives the
// engine's numbers: both come from one result.
TEST(Jtg2011CheckView, ValuesAreTheEnginesInFull) {
    for (const DesignInput& input : {support::exampleB1(), support::exampleB2()}) {
        const CheckView view = checkView(input);
        ASSERT_TRUE(view.result);
        // Counts only fields that have a value, so the view must list exactly those, in the
        // engine's order. The check after the loop rules out extra values at the end.
        std::size_t shown = 0;
        for (const ResultField& field : resultFields()) {
            const auto value = field.value(*view.result);
            if (!value) continue;
            // Stops before the indexing below could run past the view's values.
            ASSERT_LT(shown, view.values.size());
            EXPECT_EQ(view.values[shown].key, field.key);
            EXPECT_EQ(view.values[shown].full, formatNumber(*value)) << field.key;
            ++shown;
        }
        EXPECT_EQ(shown, view.values.size());
    }
}

TEST(Jtg2011CheckView, AFailureSaysWhyInChinese) {
    DesignInput input = support::exampleB1();
    // An empty text counts as not filled in, and the failure names the field; the error box puts
    // the method in front of the same message.
    input.reliabilityCoefficient.clear();
    const CheckView view = checkView(input);
    EXPECT_FALSE(view.computed);
    EXPECT_EQ(view.verdictState, RowState::failed);
    EXPECT_EQ(view.error, "未填写可靠度系数 γr");
    EXPECT_EQ(view.errorBox.text, "无法按 JTG D40-2011 的方法验算：未填写可靠度系数 γr");
}

TEST(Jtg2011DesignView, RowsMarkTheThinnestAndAdoptionTakesIt) {
    // The three texts are the first thickness, the last and the step.
    const DesignView view = designView(support::exampleB2(), {"0.20", "0.30", "0.01"});
    ASSERT_TRUE(view.shown);
    ASSERT_TRUE(view.thinnest);
    EXPECT_EQ(view.rows[*view.thinnest].state, RowState::thinnest);
    EXPECT_EQ(view.rows.front().cells.size(), designColumns().size());
    // With nothing selected, the thinnest adequate row is the one offered for adoption.
    EXPECT_EQ(view.adoption, view.design.rows[*view.thinnest].slabThickness);
    EXPECT_EQ(view.summary, "满足各极限状态的最薄厚度：" + *view.adoption + " m");
    // A selected thickness takes precedence over the thinnest.
    EXPECT_EQ(designView(support::exampleB2(), {"0.20", "0.30", "0.01"}, "0.28").adoption, "0.28");
    // A range that starts above its end gives no table.
    EXPECT_FALSE(designView(support::exampleB2(), {"0.30", "0.20", "0.01"}).shown);
}

}  // namespace
}  // namespace korvane::jtg2011
