// The workbench's views as a front end shows them: every cell, state and tip
// of a design written out as the engineer reads it, what 采用此厚度 sets and
// asks of each kind of Bx, the survey's rows as shown, the vehicle filter and
// the complete report's request.
#include "input/DesignFields.h"
#include "workbench/CheckView.h"
#include "workbench/DesignView.h"
#include "workbench/FormFields.h"
#include "workbench/FullReportRequest.h"
#include "workbench/SurveyView.h"
#include "workbench/VehicleFilter.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Steps of 0.01 m from 0.23 to 0.27 give five rows; the tests below index them as 0 to 4.
const DesignRangeTexts range{"0.23", "0.27", "0.01"};
// Readings at 0.24 m and 0.26 m: 0.23 m and 0.27 m lie beyond them, 0.25 m between.
const std::vector<BxReadingText> readings{{" 0.24", "0.80 "}, {"", ""}, {"0.26", "0.70"}, {"", ""}};

// What one table row is expected to show. bxAssumed is set for a Bx carried over from another
// thickness, not for one read or interpolated.
struct ShownRow {
    std::vector<std::string> cells;
    RowState state;
    bool bxAssumed;
    std::string tip;
    std::string bxTip;
};

TEST(WorkbenchViews, DesignTableAsShown) {
    // The readings carry stray spaces and two blank pairs. The spaces are trimmed and the blank
    // pairs skipped without a complaint, as the empty bxProblem shows.
    const DesignView view = designView(startupDesignInput(), range, readings);
    ASSERT_TRUE(view.shown);
    EXPECT_EQ(view.rangeError, "");
    EXPECT_EQ(view.bxProblem, "");
    const std::string extrapolated = "外推：此厚度在读数以外，取最近的 h = ";
    // The third cell is Bx: at 0.25 m, halfway between the readings, (0.80 + 0.70) / 2 = 0.750.
    // The sixth cell equals 1.13 times the sum of the two before it and is held against the 5
    // beside it. At 0.24 m, 1.13 × (2.913 + 1.556) = 5.05 fails; at 0.25 m, 1.13 × (2.751 + 1.502)
    // = 4.806 passes, which makes that row the thinnest.
    const ShownRow expected[] = {
        {{"0.23", "7.07", "0.80", "3.091", "1.458", "5.14", "5", "不满足，Bx 外推，取 h = 0.24 m 的读数"},
         RowState::inadequate,
         true,
         extrapolated + "0.24 m 的读数",
         extrapolated + "0.24 m 的读数"},
        {{"0.24", "6.78", "0.80", "2.913", "1.556", "5.05", "5", "不满足"},
         RowState::inadequate,
         false,
         "",
         "h = 0.24 m 的读数"},
        {{"0.25", "6.5", "0.750", "2.751", "1.502", "4.806", "5", "满足（最薄）"},
         RowState::thinnest,
         false,
         "最薄的满足要求的板块厚度",
         "由 h = 0.24 m 与 0.26 m 的读数按厚度线性插值"},
        {{"0.26", "6.25", "0.70", "2.604", "1.435", "4.564", "5", "满足"},
         RowState::adequate,
         false,
         "",
         "h = 0.26 m 的读数"},
        {{"0.27", "6.02", "0.70", "2.471", "1.518", "4.508", "5", "满足，Bx 外推，取 h = 0.26 m 的读数"},
         RowState::adequate,
         true,
         extrapolated + "0.26 m 的读数",
         extrapolated + "0.26 m 的读数"},
    };
    // Must stop the test on a mismatch, because the loop indexes expected by the view's row count.
    ASSERT_EQ(view.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        const DesignRowView& shown = view.rows[i];
        EXPECT_EQ(shown.cells, expected[i].cells) << i;
        EXPECT_EQ(shown.state, expected[i].state) << i;
        EXPECT_EQ(shown.bxAssumed, expected[i].bxAssumed) << i;
        EXPECT_EQ(shown.tip, expected[i].tip) << i;
        EXPECT_EQ(shown.bxTip, expected[i].bxTip) << i;
    }
    // 5 / 0.707 = 7.07, the second cell of the same row.
    EXPECT_EQ(view.rows[0].lOverRTip, "L/r = 板块长度 5 m ÷ 相对刚度半径 r 0.707 m；按图 B.2.2 由 L/r 和 h 查取 Bx");
    EXPECT_EQ(view.thinnest, 2u);
    EXPECT_EQ(view.summary, "最薄的满足要求的板块厚度 h = 0.25 m");
    EXPECT_EQ(view.bxSummary,
              "Bx 按 2 个读数（h = 0.24 m 至 0.26 m）随板厚线性插值，读数以外的厚度取最近的读数（外推）。");
    // True because the rows at 0.23 m and 0.27 m lie outside the readings.
    EXPECT_TRUE(view.bxSummaryAssumed);
}

TEST(WorkbenchViews, UnfinishedAndBadReadings) {
    const DesignView unfinished =
        designView(startupDesignInput(), range, {{"0.24", "0.80"}, {"0.26", " "}, {"", "0.7"}});
    EXPECT_EQ(unfinished.bxProblem, "Bx 读数表第 2、3 行未填完，未采用");
    EXPECT_EQ(unfinished.bxProblemState, RowState::assumed);
    EXPECT_TRUE(unfinished.shown);
    // Row 3 is 0.26 m and cell 2 its Bx. With 0.24 m as the only complete reading, its 0.80 serves
    // here too.
    EXPECT_EQ(unfinished.rows[3].cells[2], "0.80");  // 0.26 m takes the one reading left

    // A reading that is no number is worse than an unfinished one: the state is failed, not
    // assumed, and the whole table is withheld.
    const DesignView bad = designView(startupDesignInput(), range, {{"0.24", "0.8x"}});
    EXPECT_EQ(bad.bxProblem, "厚度 0.24 m 的 Bx 读数“0.8x”不是一个数");
    EXPECT_EQ(bad.bxProblemState, RowState::failed);
    EXPECT_FALSE(bad.shown);
    EXPECT_TRUE(bad.rows.empty());
    EXPECT_EQ(bad.summary, "");

    // A range that runs backwards is reported in rangeError, apart from the problems of the
    // readings.
    const DesignView badRange = designView(startupDesignInput(), {"0.30", "0.20", "0.01"}, {});
    EXPECT_NE(badRange.rangeError, "");
    EXPECT_FALSE(badRange.shown);
}

// 采用此厚度 sets the Bx only where it was read or interpolated for the
// row's thickness; beyond the readings, or with the trial thickness's Bx,
// it asks for a reading and leaves Bx as it is.
TEST(WorkbenchViews, AdoptingSetsOnlyABxReadForTheThickness) {
    const DesignView view = designView(startupDesignInput(), range, readings);
    const DesignView withoutReadings = designView(startupDesignInput(), range, {});
    // Compared at the end with the adopted 0.750, so that adopting is seen to change the Bx and
    // not merely repeat the trial value.
    const std::string trialBx = startupDesignInput().tempStressCoefficient;
    // Each case holds a reference to one of the two views above, which must outlive the table.
    // Either a Bx is set or a reading is asked for, never both.
    const struct {
        const char* name;
        const DesignView& view;
        const char* selected;
        std::optional<std::string> bx;
        bool asks;
    } cases[] = {
        {"extrapolated below the readings", view, "0.23", std::nullopt, true},
        {"a reading", view, "0.24", "0.80", false},
        {"interpolated", view, "0.25", "0.750", false},
        {"extrapolated above the readings", view, "0.27", std::nullopt, true},
        {"nothing selected: the thinnest adequate", view, "", "0.750", false},
        {"the trial Bx at another thickness", withoutReadings, "0.23", std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Points into the rows of the view's own design, so it is valid only as long as that view.
        const ThicknessRow* row = rowToAdopt(c.view.design, c.selected);
        ASSERT_NE(row, nullptr) << c.name;
        const Adoption adopted = adoption(*row);
        // An empty selection falls back to the thinnest adequate row, 0.25 m in this range.
        EXPECT_EQ(adopted.slabThickness, *c.selected ? c.selected : "0.25") << c.name;
        EXPECT_EQ(adopted.tempStressCoefficient, c.bx) << c.name;
        EXPECT_EQ(adopted.readingRequest.has_value(), c.asks) << c.name;
        if (adopted.readingRequest) {
            EXPECT_EQ(adopted.readingRequest->title, "采用此厚度") << c.name;
        }
    }
    // Each value in its own place: the thickness, the Bx kept, the reading it
    // came from and L/r all differ.
    EXPECT_EQ(
        adoption(*rowToAdopt(view.design, "0.27")).readingRequest->text,
        "板块厚度已设为 0.27 m。\n\n此厚度在 Bx 读数以外，Bx 0.70 取自 h = 0.26 m 的读数（外推），温度应力系数未改。\n"
        "此厚度的 L/r = 6.02。请按图 B.2.2 由 L/r 和 h = 0.27 m 查取 Bx，填入 Bx 读数表中为此厚度添加的一行；"
        "再按采用此厚度，温度应力系数即取该读数。");
    // Without readings the row keeps the trial Bx, so the request says so and names no reading as
    // its source.
    EXPECT_EQ(adoption(*rowToAdopt(withoutReadings.design, "0.23")).readingRequest->text,
              "板块厚度已设为 0.23 m。\n\n此厚度的 Bx 0.71 沿用试算厚度的值，温度应力系数未改。\n"
              "此厚度的 L/r = 7.07。请按图 B.2.2 由 L/r 和 h = 0.23 m 查取 Bx，填入 Bx 读数表中为此厚度添加的一行；"
              "再按采用此厚度，温度应力系数即取该读数。");
    // The view carries what adopting does with the row selected.
    EXPECT_EQ(designView(startupDesignInput(), range, readings, "0.27").adoption,
              adoption(*rowToAdopt(view.design, "0.27")));
    // This view was made without a selection, so it carries the adoption of the thinnest row.
    EXPECT_EQ(view.adoption->tempStressCoefficient, "0.750");
    EXPECT_NE(trialBx, "0.750");
}

TEST(WorkbenchViews, NothingToAdoptWithoutAnAdequateRowOrSelection) {
    // No thickness in this range passes, so there is no row to fall back on.
    const DesignView view = designView(startupDesignInput(), {"0.16", "0.18", "0.01"}, {});
    ASSERT_FALSE(view.thinnest);
    EXPECT_EQ(rowToAdopt(view.design, ""), nullptr);
    EXPECT_FALSE(view.adoption);
    // An explicit selection is honoured even for a row that is not adequate. The addresses are
    // compared: the result must be the design's own second row, not a copy.
    EXPECT_EQ(rowToAdopt(view.design, "0.17"), &view.design.rows[1]);
}

TEST(WorkbenchViews, CheckAsShown) {
    const CheckView view = checkView(startupDesignInput());
    ASSERT_TRUE(view.computed);
    // One value per line and in the same order, so an index into checkLines also finds its value.
    // The fixed indices below depend on that order.
    ASSERT_EQ(view.values.size(), checkLines().size());
    EXPECT_EQ(checkLines()[1].field, "Ne");
    EXPECT_EQ(checkLines()[1].symbol, "Ne");
    EXPECT_TRUE(checkLines()[9].key);
    EXPECT_FALSE(checkLines()[10].key);
    EXPECT_EQ(view.values[1].shown, "9884571");
    EXPECT_EQ(view.values[1].full, "9884571");
    EXPECT_EQ(view.verdict, "结论：不满足");
    EXPECT_EQ(view.verdictState, RowState::inadequate);
    // Holds whether or not the startup design has warnings: the note stands only in place of an
    // empty list.
    EXPECT_EQ(view.noWarnings, view.warnings.empty() ? "无" : "");

    DesignInput blank = startupDesignInput();
    // A blank thickness makes the calculation fail. The values keep their places and show a dash,
    // and the warnings note says the calculation did not finish, so that it cannot be taken for a
    // clean result.
    blank.slabThickness = "";
    const CheckView failed = checkView(blank);
    EXPECT_FALSE(failed.computed);
    EXPECT_EQ(failed.verdict, "计算错误");
    EXPECT_EQ(failed.verdictState, RowState::failed);
    EXPECT_EQ(failed.values[1].shown, "—");
    EXPECT_EQ(failed.noWarnings, "无（计算未完成）");
    EXPECT_EQ(failed.errorBox.title, "计算错误");
    // The message must hold no carriage return and must name the input at fault.
    EXPECT_EQ(failed.error.find('\r'), std::string::npos);
    EXPECT_NE(failed.error.find("板块厚度"), std::string::npos);
}

TEST(WorkbenchViews, SurveyRowsAsShown) {
    const std::vector<AxleGroupText> rows{
        {"", "单轴-双轮组", "120", "350"}, {"", "单轴-双轮组", "9x", "10"}, {"", "单轴-单轮", "60.5", "1000"}};
    const SurveyView view = surveyView(rows);
    ASSERT_EQ(view.rows.size(), 3u);
    EXPECT_EQ(view.rows[0].delta, "1");
    EXPECT_EQ(view.rows[0].standardAxles, "6471");
    // 350 × (120 / 100)^16 = 350 × 18.4884 = 6470.949: the cell shows it rounded to 6471, the tip
    // in full.
    EXPECT_EQ(view.rows[0].standardAxlesTip, "6470.94906132627");
    EXPECT_EQ(view.rows[1].delta, "—");
    EXPECT_EQ(view.rows[1].standardAxles, "");
    ASSERT_EQ(view.faults.size(), 1u);
    // Counted from 0, so this is the row with "9x".
    EXPECT_EQ(view.faults[0].row, 1u);
    EXPECT_EQ(view.faults[0].column, AxleLoadColumn::load);
    EXPECT_EQ(view.total, "Ns：有 1 个单元格有误（已标出，提示中有说明）");
    // One bad cell withholds Ns and with it the adoption, though the other rows are converted.
    EXPECT_FALSE(view.initialAxleLoads);
    EXPECT_FALSE(adoptedSurvey(view));

    // The bad row is being typed: it is left out, not marked, and Ns waits for it.
    const SurveyView typing = surveyView(rows, 1);
    EXPECT_TRUE(typing.faults.empty());
    EXPECT_EQ(typing.rows[1].delta, "");
    EXPECT_EQ(typing.rows[2].delta, view.rows[2].delta);
    EXPECT_EQ(typing.total, "Ns：新行填完后计算");
    EXPECT_FALSE(typing.initialAxleLoads);

    // With the bad row gone the total exists and the survey can be adopted.
    const SurveyView good = surveyView({rows[0], rows[2]});
    ASSERT_TRUE(good.initialAxleLoads);
    const std::optional<TrafficSurvey> adopted = adoptedSurvey(good);
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->rows.size(), 2u);
    // The text offered to the form must be the one made from the adopted Ns, because the complete
    // report later compares the two.
    EXPECT_EQ(initialAxleLoadsText(adopted->conversion.Ns), *good.initialAxleLoads);
}

TEST(WorkbenchViews, VehicleFilter) {
    const struct {
        // The filter is trimmed, ignores case and may match anywhere in the name; a blank one
        // lists every vehicle.
        const char* filter;
        bool listed;
    } cases[] = {{"", true}, {"  ", true}, {"ca10", true}, {" 解放CA ", true}, {"CA10C", false}, {"东风", false}};
    for (const auto& c : cases) EXPECT_EQ(vehicleListed("解放CA10B", c.filter), c.listed) << c.filter;
}

TEST(WorkbenchViews, FormFieldsTellHowTheyRead) {
    DesignInput input = startupDesignInput();
    input.initialAxleLoads = "2100x";
    input.fibreLength = "x";
    // Captures input by reference and builds the views anew on each call, so the later changes to
    // steelFibre take effect. A field without a view throws and fails the test.
    auto view = [&](DesignField field) {
        for (const FormFieldView& v : formFieldViews(input)) {
            if (v.field == field) return v;
        }
        throw std::logic_error("no view of the field");
    };
    // The leading number is used and the trailing x dropped, and the note tells the user which
    // value counts. A text that reads in full has no note.
    EXPECT_EQ(view(DesignField::initialAxleLoads).readingNote, "按 2100 计算");
    EXPECT_EQ(view(DesignField::slabThickness).readingNote, std::nullopt);
    EXPECT_NE(view(DesignField::slabThickness).tip.find("JTG D40-2002"), std::string::npos);
    // The steel-fibre inputs are neither read nor open while plain concrete is designed.
    EXPECT_FALSE(view(DesignField::fibreLength).enabled);
    EXPECT_EQ(view(DesignField::fibreLength).readingNote, std::nullopt);
    // The same "x" now gets a note, because the box is open and its text is read.
    input.steelFibre = 1;
    EXPECT_TRUE(view(DesignField::fibreLength).enabled);
    EXPECT_TRUE(view(DesignField::fibreLength).readingNote);
    input.steelFibre = 2;  // greyed by a data file: not selected
    EXPECT_FALSE(view(DesignField::fibreLength).enabled);
}

TEST(WorkbenchViews, CompleteReportRequest) {
    // The folder and the .hd1 ending, in either case, are dropped. Without a name only the word
    // for the report remains.
    EXPECT_EQ(fullReportBaseName("/home/w/路段一.hd1"), "路段一 计算书");
    EXPECT_EQ(fullReportBaseName("设计.HD1"), "设计 计算书");
    EXPECT_EQ(fullReportBaseName("/x/notes"), "notes 计算书");
    EXPECT_EQ(fullReportBaseName(""), "计算书");

    // std::tm counts years from 1900 and months from 0, so these values mean 2 January 2027.
    std::tm day{};
    day.tm_year = 2027 - 1900;
    day.tm_mon = 0;
    day.tm_mday = 2;
    EXPECT_EQ(coverWithDefaultDate({}, day).date, "2027-01-02");
    // A date already on the cover is kept; the day passed in fills only an empty one.
    CoverBlock dated;
    dated.date = "2026-12-31";
    EXPECT_EQ(coverWithDefaultDate(dated, day).date, "2026-12-31");
    EXPECT_EQ(defaultDesignRange(), (DesignRangeTexts{"0.16", "0.40", "0.01"}));

    FullReportRequest request;
    request.input = startupDesignInput();
    request.range = range;
    request.bxReadings = readings;
    request.survey = adoptedSurvey(surveyView({{"", "单轴-双轮组", "120", "350"}}));
    const auto source = fullReportSource(request);
    // Must hold before std::get, which throws when the request was answered with a message.
    ASSERT_TRUE(std::holds_alternative<FullReportSource>(source));
    const FullReportSource& report = std::get<FullReportSource>(source);
    ASSERT_TRUE(report.design);
    EXPECT_EQ(report.design->rows.size(), 5u);
    // The form does not hold the Ns the survey gave: the report leaves it out.
    EXPECT_FALSE(report.survey);
    // Once the form holds the very text made from the survey's Ns, the survey belongs to the
    // design and goes into the report.
    request.input.initialAxleLoads = initialAxleLoadsText(request.survey->conversion.Ns);
    EXPECT_TRUE(std::get<FullReportSource>(fullReportSource(request)).survey);

    // A cover from anywhere but the dialogs is refused beyond the cap, never cut.
    request.cover.checker = "1\n2\n3\n4\n5\n6";
    const auto tooLong = fullReportSource(request);
    ASSERT_TRUE(std::holds_alternative<Message>(tooLong));
    EXPECT_EQ(std::get<Message>(tooLong), (Message{"复核至多 100 个字符、5 行", "完整计算书"}));
    request.cover.checker = "1\n2\n3\n4\n5";
    EXPECT_TRUE(std::holds_alternative<FullReportSource>(fullReportSource(request)));

    // The cover is valid again by now, so the message can only come from the calculation, whose
    // failure is returned and not thrown.
    request.input.slabThickness = "";
    const auto refused = fullReportSource(request);
    ASSERT_TRUE(std::holds_alternative<Message>(refused));
    EXPECT_EQ(std::get<Message>(refused).title, "计算错误");
}

}  // namespace
}  // namespace korvane
