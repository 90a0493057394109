// korvane-check --edition 2011: the checker's answers are the engine's own
// numbers, bit for bit, by the issue's keys; and the 2002 checker is unchanged.
#include "CheckerRun.h"

#include "jtg2011/CalculateDesign.h"
#include "jtg2011/InputFields.h"
#include "jtg2011/ResultFields.h"
#include "support/Jtg2011Examples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

using nlohmann::json;

// Passes each field of the table, an empty one as "key=", so that none is left to a default of the
// checker. The key and its value are one argument after --set.
std::vector<std::string> setArguments(const jtg2011::DesignInput& input) {
    std::vector<std::string> args{"--edition", "2011"};
    for (const jtg2011::InputField& field : jtg2011::inputFields()) {
        args.push_back("--set");
        args.push_back(std::string(field.key) + "=" + input.*field.member);
    }
    return args;
}

// The values stay the texts of the input, not numbers, so the checker parses the same characters
// as the engine. dump() without an indent keeps the object on one line, which --batch needs.
json batchLine(const jtg2011::DesignInput& input) {
    json line = json::object();
    for (const jtg2011::InputField& field : jtg2011::inputFields()) line[std::string(field.key)] = input.*field.member;
    return line;
}

// Every result field the engine gives, and only those, at the same double.
void expectEngineResult(const json& answer, const jtg2011::DesignInput& input) {
    const jtg2011::DesignResult expected = jtg2011::calculateDesign(input);
    const json& result = answer.at("result");
    for (const jtg2011::ResultField& field : jtg2011::resultFields()) {
        const auto value = field.value(expected);
        // A field without a value must be absent from the JSON, not null or 0. This is an ASSERT
        // because at() below would throw on a missing key; it leaves only this helper, and the
        // calling test goes on.
        ASSERT_EQ(result.contains(field.key), value.has_value()) << field.key;
        if (value) {
            EXPECT_EQ(result.at(std::string(field.key)).get<double>(), *value) << field.key;
        }
    }
    EXPECT_EQ(result.at("thicknessAdequate").get<bool>(), expected.thicknessAdequate);
}

TEST_F(Checker, Edition2011JsonIsTheEnginesResultAtFullPrecision) {
    for (const jtg2011::DesignInput& input : {support::exampleB1(), support::exampleB2()}) {
        std::vector<std::string> args = setArguments(input);
        args.push_back("--json");
        const CheckerRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const json answer = json::parse(r.out);
        EXPECT_EQ(answer.at("edition"), "2011");
        EXPECT_EQ(answer.at("input").at("slabThickness"), input.slabThickness);
        expectEngineResult(answer, input);
    }
}

TEST_F(Checker, Edition2011TextShowsBothLimitStatesAndItsStatus) {
    jtg2011::DesignInput input = support::exampleB1();
    // Thin enough to fail: 1.04×(3.937+0.7085) is 4.831, above the 4.5 MPa of fr. The exit status
    // is then 1, which tells an inadequate slab from the 2 of refused input.
    input.slabThickness = "0.20";
    const CheckerRun r = run(setArguments(input));
    EXPECT_EQ(r.status, 1) << "inadequate";
    EXPECT_NE(r.out.find("按 JTG D40-2011 的方法验算（单层板）"), std::string::npos);
    EXPECT_NE(r.out.find("疲劳极限状态：γr(σpr+σtr) = 1.04×(3.937+0.7085) = 4.831 > fr = 4.5 MPa，不满足"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("结论：不满足疲劳极限状态、最重轴载极限状态"), std::string::npos) << r.out;
}

// Refused arguments exit with 2 and give the reason on the error stream. The zero thickness
// further down exits with 2 as well, but its reason is looked for on standard output.
TEST_F(Checker, Edition2011RefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : {
             Case{"an edition of its own", {"--edition", "2003"}, "--edition 只能是 2002 或 2011"},
             Case{"a 2002 key", {"--edition", "2011", "--set", "highwayGrade=高速公路"}, "没有名为“highwayGrade”"},
             Case{"the classic report", {"--edition", "2011", "--report"}, "没有经典计算书"},
             Case{"Bx readings", {"--edition", "2011", "--design", "--bx", "0.2:0.7"}, "无需温度应力系数读数"},
         }) {
        const CheckerRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    }
    std::vector<std::string> args = setArguments(support::exampleB1());
    // A second --set of a key that setArguments already gave: the later one has to win, or the
    // example's own adequate thickness would be checked.
    args.push_back("--set");
    args.push_back("slabThickness=0");
    const CheckerRun zero = run(args);
    EXPECT_EQ(zero.status, 2);
    EXPECT_NE(zero.out.find("面层板厚度 hc须大于 0"), std::string::npos) << zero.out;
}

TEST_F(Checker, BatchLinesNameTheirEdition) {
    const json line2011 = batchLine(support::exampleB2());
    json named2011 = line2011;
    named2011["edition"] = "2011";
    const std::string line2002 = R"({"slabThickness":"0.26"})";
    const std::string named2002 = R"({"edition":"2002","slabThickness":"0.26"})";
    const std::string input =
        named2011.dump() + "\n" + named2002 + "\n" + line2002 + "\n{\"edition\":\"2011\",\"x\":\"1\"}\n";
    // An edition named in a line outranks the option, so the first answer is the same in both
    // runs. The unnamed third line follows the option, which is why it is compared with the named
    // 2002 line only in the run without --edition.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--batch"}, std::vector<std::string>{"--edition", "2011", "--batch"}}) {
        const CheckerRun r = run(args, input);
        EXPECT_EQ(r.status, 2) << "the last line is no input";
        std::istringstream lines(r.out);
        std::string answer2011, answerNamed2002, answer2002, refused;
        std::getline(lines, answer2011);
        std::getline(lines, answerNamed2002);
        std::getline(lines, answer2002);
        std::getline(lines, refused);
        expectEngineResult(json::parse(answer2011), support::exampleB2());
        if (args.size() == 1) {
            EXPECT_EQ(answerNamed2002, answer2002) << "a 2002 line reads the same with its edition named";
        }
        EXPECT_EQ(json::parse(refused).at("error").at("message"), "没有名为“x”的 JTG D40-2011 输入项");
    }
    // Under --edition 2011 a line that names no edition is a 2011 line.
    const CheckerRun plain = run({"--edition", "2011", "--batch"}, line2011.dump() + "\n");
    EXPECT_EQ(plain.status, 0);
    expectEngineResult(json::parse(plain.out), support::exampleB2());
}

TEST_F(Checker, Edition2002IsTheDefault) {
    const CheckerRun named = run({"--edition", "2002", "--json", "--set", "slabThickness=0.25"});
    const CheckerRun plain = run({"--json", "--set", "slabThickness=0.25"});
    EXPECT_EQ(named.status, plain.status);
    EXPECT_EQ(named.out, plain.out);
}

TEST_F(Checker, Edition2011DesignNamesTheThinnestAndItsStatus) {
    std::vector<std::string> args = setArguments(support::exampleB1());
    for (const char* a : {"--design", "--from", "0.18", "--to", "0.30", "--json"}) args.push_back(a);
    const CheckerRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const json design = json::parse(r.out).at("design");
    // No --step is given, so the default of 0.01 m applies: 0.18 to 0.30 makes 12 steps and 13
    // rows.
    EXPECT_EQ(design.at("rows").size(), 13u);
    EXPECT_EQ(design.at("thinnestAdequate"), "0.22");
    EXPECT_EQ(design.at("rows").back().at("outsideMethod"), true) << "σtr below 0 at 0.30 m";
    // Replaces the --json at the end by a second --to, whose 0.20 has to win over the earlier
    // 0.30. The range then stops below the thinnest adequate 0.22, so no row passes. This relies
    // on --json being the last argument.
    args.back() = "--to";
    args.push_back("0.20");
    EXPECT_EQ(run(args).status, 1) << "none adequate up to 0.20 m";
}

TEST_F(Checker, Edition2011WritesTheCompleteReportAsPdfAndRtf) {
    std::vector<std::string> args = setArguments(support::exampleB2());
    for (const char* a : {"--design", "--from", "0.20", "--to", "0.30", "--project", "某高速公路"}) args.push_back(a);
    for (const char* name : {"计算书.pdf", "计算书.rtf"}) {
        std::vector<std::string> withReport = args;
        withReport.push_back("--full-report");
        withReport.push_back((dir_ / name).string());
        const CheckerRun r = run(withReport);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("完整计算书已写到"), std::string::npos) << r.out;
    }
    std::string text = pdfText(dir_ / "计算书.pdf");
    // Text taken from a PDF breaks where the page's lines break, which could split one of the
    // phrases below.
    std::erase(text, '\n');
    for (const char* part : {"按 JTG D40-2011 的方法计算", "设计人员按规范取用", "某高速公路", "双层板", "疲劳极限状态",
                             "最重轴载极限状态", "板厚设计"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    const std::string rtf = readFile(dir_ / "计算书.rtf");
    EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
    EXPECT_NE(rtf.find("\\pngblip"), std::string::npos) << "the design chart as a picture";
}

// Random designs through the batch: every answer is the engine's result, so
// that the checker, the window and the page (over the same views) agree.
TEST_F(Checker, Edition2011BatchAgreesWithTheEngineOnRandomDesigns) {
    // A fixed seed, so that a failure comes back with the same designs on the next run.
    std::mt19937 random(2011);
    // Draws whole steps of the last decimal and scales them back: pick(0.16, 0.40, 2) draws 16 to
    // 40, and 23 becomes "0.230000", as to_string writes six decimals. lround keeps a product such
    // as 0.16 × 100 from missing its whole number.
    const auto pick = [&](double low, double high, int decimals) {
        const double scale = std::pow(10.0, decimals);
        std::uniform_int_distribution<long> d(std::lround(low * scale), std::lround(high * scale));
        return std::to_string(static_cast<double>(d(random)) / scale);
    };
    std::vector<jtg2011::DesignInput> inputs;
    std::string lines;
    for (int i = 0; i < 200; ++i) {
        // Odd rounds start from the two-layer example, even ones from the single-layer one. The
        // conditions on 3 and 5 below meet both kinds; i % 4 == 1 is met by odd rounds only, so
        // the base strength varies just in two-layer designs.
        jtg2011::DesignInput input = i % 2 ? support::exampleB2() : support::exampleB1();
        input.slabThickness = pick(0.16, 0.40, 2);
        input.slabLength = pick(3.5, 6.0, 1);
        input.subgradeModulus = pick(20, 120, 0);
        input.granularLayers = pick(0.10, 0.30, 2) + ":" + pick(150, 400, 0);
        input.heaviestAxleLoad = pick(100, 250, 0);
        input.reliabilityCoefficient = pick(1.04, 1.50, 2);
        if (i % 3 == 0) {
            // The given total is emptied, so the traffic has to come from the four values set here
            // instead.
            input.cumulativeAxleLoads.clear();
            input.initialAxleLoads = pick(100, 20000, 0);
            input.growthRate = pick(0, 10, 1);
            input.designPeriod = pick(20, 30, 0);
            input.laneDistribution = pick(0.17, 0.22, 2);
        }
        if (i % 4 == 1) input.baseFlexuralStrength = pick(1.5, 3.0, 1);
        if (i % 5 == 1) input.separationLayer = "1";
        inputs.push_back(input);
        lines += batchLine(input).dump() + "\n";
    }
    // The status is not checked, since some random designs may be inadequate or refused; each
    // answer is judged on its own below.
    const CheckerRun r = run({"--edition", "2011", "--batch"}, lines);
    std::istringstream answers(r.out);
    std::string answer;
    for (const jtg2011::DesignInput& input : inputs) {
        ASSERT_TRUE(std::getline(answers, answer));
        const json parsed = json::parse(answer);
        if (parsed.contains("error")) {
            // A refusal counts as agreement only if the engine refuses the same input.
            EXPECT_THROW(jtg2011::calculateDesign(input), CalculationError);
        } else {
            expectEngineResult(parsed, input);
        }
    }
}

}  // namespace
}  // namespace korvane
