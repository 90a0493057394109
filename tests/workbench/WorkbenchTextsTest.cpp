// The workbench's texts with values in them: each value in its place, and the
// window's and the page's wording whatever the values.
#include "workbench/CheckViewTexts.h"
#include "workbench/DesignViewTexts.h"
#include "workbench/SurveyViewTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace korvane {
namespace {

// Builds a passing row with fixed r and L/r, whatever the thickness. The texts under test only
// carry these values, so they need not agree with h. Passing nullopt for lOverR stands for a row
// that has no L/r.
ThicknessRow row(std::string h, BxChoice bx, std::optional<double> lOverR = 7.07) {
    ThicknessRow r;
    r.slabThickness = std::move(h);
    r.bx = std::move(bx);
    r.outcome = ThicknessCheck{.thicknessAdequate = true, .r = 0.677f, .lOverR = lOverR};
    return r;
}

TEST(WorkbenchTexts, PutEachValueInItsPlace) {
    const ThicknessRow trial = row("0.23", {"0.71", BxSource::trial, "", ""});
    const ThicknessRow noLOverR = row("0.24", {"0.71", BxSource::trial, "", ""}, std::nullopt);
    ThicknessDesign design;
    design.rows = {row("0.16", {}), row("0.18", {})};
    // Taken before thinnestAdequate is set, because the same design serves both summaries: first
    // without an adequate row, then with one.
    const std::string noneAdequate = designSummary(design);
    // An index, so 1 means the second row, 0.18 m.
    design.thinnestAdequate = 1;
    AxleLoadTableConversion empty;
    empty.Ns = 0;  // an empty table converts to nothing; it has no Ns to adopt
    AxleLoadTableConversion faulty;
    // Two default faults are enough, since the expected text gives only their number.
    faulty.faults.resize(2);
    // Row numbers as the reader counts them, from 1; they appear in the text unchanged.
    const int rows[] = {1, 3, 4};

    // The texts are made while this table is built, so each entry sees the design as it stands at
    // this point. Where an extrapolated row has no L/r, the request leaves out the sentence that
    // would quote it.
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"inadequate outside the method", checkVerdict(false, true), "结论：不满足（超出适用范围）"},
        {"no L/r", lOverRTip(*noLOverR.check(), "5"), "r 为 0，没有 L/r"},
        {"thinnest with the trial Bx", thinnestVerdict(trial), "满足（最薄），Bx 沿用试算厚度的值"},
        {"thinnest with an extrapolated Bx", thinnestVerdict(row("0.26", {"0.78", BxSource::nearest, "0.23", "0.23"})),
         "满足（最薄），Bx 外推，取 h = 0.23 m 的读数"},
        {"range without an adequate thickness", noneAdequate, "板块厚度 0.16 m 至 0.18 m 范围内没有满足要求的厚度"},
        {"thinnest adequate thickness", designSummary(design), "最薄的满足要求的板块厚度 h = 0.18 m"},
        {"no design", designSummary({}), ""},
        {"unfinished readings", unfinishedBxReadings(rows), "Bx 读数表第 1、3、4 行未填完，未采用"},
        {"request for an extrapolated Bx without L/r",
         bxReadingRequest(row("0.26", {"0.78", BxSource::nearest, "0.23", "0.23"}, std::nullopt)),
         "板块厚度已设为 0.26 m。\n\n此厚度在 Bx 读数以外，Bx 0.78 取自 h = 0.23 m 的读数（外推），温度应力系数未改。\n"
         "请按图 B.2.2 由 L/r 和 h = 0.26 m 查取 Bx，填入 Bx 读数表中为此厚度添加的一行；"
         "再按采用此厚度，温度应力系数即取该读数。"},
        {"empty survey", surveyTotal(empty, 0), "Ns：表中还没有轴载"},
        {"bad cells", surveyTotal(faulty, 3), "Ns：有 2 个单元格有误（已标出，提示中有说明）"},
    };
    // The name goes into the failure message, as the texts alone would not tell which case broke.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

}  // namespace
}  // namespace korvane
