/*
 * Runs the built korvane-check through a shell and judges it from outside, by exit status, the two
 * output streams and the files left in the scratch folder. A single check ends with 0 for an
 * adequate slab, 1 for an inadequate one and 2 when a setting, the calculation or a save fails.
 * Many expectations rest on the start-up design, whose 0.22 m slab reaches 5.001 against a
 * strength of 5, so a changed default or rounding shows up in several tests at once. Later tests
 * write a data file in one run and read it back in the next. The last test calls the JSON string
 * writer directly, without a process.
 */
#include "CheckerRun.h"

#include "cli/CheckerJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST_F(Checker, JsonOnTheStartUpValues) {
    const CheckerRun r = run({"--json"});
    EXPECT_EQ(r.status, 1) << "inadequate";
    // The parser throws on anything around the document, so this also proves that standard output
    // carries the JSON and nothing else.
    const json j = json::parse(r.out);
    // Calculated figures are compared as text, so their rounding is part of what is fixed here.
    // The verdict is a JSON boolean and steelFibre a JSON number.
    EXPECT_EQ(j["result"]["combinedStress"], "5.001");
    EXPECT_EQ(j["result"]["thicknessAdequate"], false);
    // The two sizes pin the set of keys: a field added to or dropped from the result or the input
    // has to be counted here as well.
    EXPECT_EQ(j["result"].size(), 30u);
    EXPECT_EQ(j["result"]["r"], "0.677");
    EXPECT_EQ(j["result"]["designPeriod"], "20");
    EXPECT_EQ(j["input"].size(), 21u);
    EXPECT_EQ(j["input"]["steelFibre"], 0);
    EXPECT_EQ(j["input"]["naturalZone"], "Ⅱ区");
}

TEST_F(Checker, SetChangesFieldsByName) {
    const CheckerRun motorway = run({"--json", "--set", "highwayGrade=高速公路"});
    EXPECT_EQ(json::parse(motorway.out)["result"]["Ne"], "1.120358E+07");

    const CheckerRun thicker = run({"--json", "--set", "slabThickness=0.24"});
    EXPECT_EQ(thicker.status, 0) << "adequate";
    EXPECT_EQ(json::parse(thicker.out)["result"]["thicknessAdequate"], true);

    // The same setting joined with = and without --json, so the verdict has to be looked for in
    // the Chinese text.
    const CheckerRun text = run({"--set=slabThickness=0.24"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("满足要求"), std::string::npos);
}

TEST_F(Checker, RefusesWrongSettingsWithStatus2) {
    // Each setting breaks a different rule: a name in the wrong case, a zone spelt with two Latin
    // letters instead of the single character Ⅱ, a number outside the accepted choices, a choice
    // not written as a whole number, and a setting without =. They are refused before any output,
    // hence the empty standard output.
    for (const char* setting : {"slabthickness=0.2", "naturalZone=II区", "steelFibre=3", "steelFibre=1.0", "nothing"}) {
        const CheckerRun r = run({"--set", setting});
        EXPECT_EQ(r.status, 2) << setting;
        EXPECT_NE(r.err, "") << setting;
        EXPECT_EQ(r.out, "") << setting;
    }
    EXPECT_EQ(run({"--bogus"}).status, 2);
}

TEST_F(Checker, ACalculationErrorIsReportedWithItsStage) {
    // "0.22m" passes as a setting because fields are held as text; it fails when the calculation
    // converts it. The error is therefore an answer on standard output, as JSON naming the stage,
    // unlike a refused setting, which leaves that stream empty.
    const CheckerRun r = run({"--json", "--set", "slabThickness=0.22m"});
    EXPECT_EQ(r.status, 2);
    const json j = json::parse(r.out);
    EXPECT_EQ(j["error"]["kind"], "conversion");
    EXPECT_EQ(j["error"]["stage"], "computeTemperatureFatigueStress");
    EXPECT_FALSE(j.contains("result"));

    const CheckerRun text = run({"--set", "growthRate="});
    EXPECT_EQ(text.status, 2);
    EXPECT_NE(text.out.find("交通分析"), std::string::npos) << text.out;
}

TEST_F(Checker, BatchAnswersEveryLineInTheJsonForm) {
    // Three independent designs: one with fibres, one whose calculation fails, and an empty object
    // that stands for the start-up values. The last must give 5.001 again, which shows that
    // nothing set by the first line carries over.
    const CheckerRun r = run({"--batch"},
                             "{\"slabThickness\": \"0.24\", \"steelFibre\": 1, \"fibreVolumeFraction\": \"0.008\","
                             " \"fibreLength\": \"60\", \"fibreDiameter\": \"1\"}\n"
                             "{\"growthRate\": \"0\"}\n"
                             "{}\n");
    EXPECT_EQ(r.status, 0) << "calculation errors and verdicts do not fail a batch";
    std::istringstream lines(r.out);
    std::string line;
    std::vector<json> answers;
    while (std::getline(lines, line)) answers.push_back(json::parse(line));
    // An ASSERT, because the indexing below would run past the vector if a line had gone
    // unanswered.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["input"]["steelFibre"], 1);
    EXPECT_EQ(answers[0]["result"]["fatigueExponent"], "0.04484");
    EXPECT_EQ(answers[1]["error"]["kind"], "invalid-operation");
    EXPECT_EQ(answers[1]["error"]["stage"], "analyseTraffic");
    EXPECT_EQ(answers[2]["result"]["combinedStress"], "5.001");
}

TEST_F(Checker, BatchGoesOnAfterABadLineAndFailsAtTheEnd) {
    // Five unusable lines and a good one: no JSON, a number where text is required, an unknown
    // zone, an array instead of an object, and a steelFibre out of range. They get the kind
    // "input" and turn the final status into 2, whereas a failed calculation in the test above
    // leaves it at 0.
    const CheckerRun r = run({"--batch"},
                             "not json\n{\"slabThickness\": 0.2}\n{\"naturalZone\": \"x\"}\n[1]\n"
                             "{\"steelFibre\": 7}\n{\"slabThickness\": \"0.3\"}\n");
    EXPECT_EQ(r.status, 2);
    std::istringstream lines(r.out);
    std::string line;
    std::vector<json> answers;
    while (std::getline(lines, line)) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 6u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[i]["error"]["kind"], "input") << i;
    EXPECT_EQ(answers[5]["input"]["slabThickness"], "0.3");
}

TEST_F(Checker, StartsFromADataFileAndWritesOne) {
    const std::string saved = (dir_ / "design.hd1").string();
    // Status 1 is the verdict on the design, not a failed save: writing the data file does not
    // replace the check.
    EXPECT_EQ(run({"--set", "naturalZone=Ⅶ区", "--set", "steelFibre=2", "--write-data-file", saved}).status, 1);
    const json reopened = json::parse(run({saved, "--json", "--set", "slabWidth=4"}).out);
    EXPECT_EQ(reopened["input"]["naturalZone"], "Ⅶ区");
    EXPECT_EQ(reopened["input"]["steelFibre"], 2);
    EXPECT_EQ(reopened["input"]["slabWidth"], "4") << "--set applies on top of the file";

    std::ofstream(dir_ / "bad.hd1", std::ios::binary) << "header\r\nII区\r\n";
    const CheckerRun bad = run({(dir_ / "bad.hd1").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("数据文件可能存在错误，请将数据文件发给软件作者解决。"), std::string::npos);
    EXPECT_NE(bad.err.find("第2行"), std::string::npos) << bad.err;

    // The folder "missing" is not created, so the save cannot succeed, and its status 2 overrides
    // the verdict of the check.
    const CheckerRun unwritable = run({"--write-data-file", (dir_ / "missing" / "x.hd1").string()});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("保存过程中发现未知的错误，请与作者联系！"), std::string::npos);
}

// The check writes the report of the trial thickness, at the path given or,
// without one, by the copy's rule: a copy outside an installation writes
// beside itself, as the README's `korvane-check 设计.hd1 --report` does.
TEST_F(Checker, ReportInCheckModeGoesToItsPathOrBesideTheCopy) {
    const fs::path named = dir_ / "报告" / "my.Doc";
    fs::create_directories(named.parent_path());
    const CheckerRun withPath = run({"--report", named.string()});
    EXPECT_EQ(withPath.status, 1) << withPath.err;
    EXPECT_NE(readFile(named).find("0.22m"), std::string::npos) << "the report of the trial thickness";
    EXPECT_NE(withPath.out.find("程序计算书生成完毕！计算书位于" + named.string() + "\n请打开查看计算结果\n"),
              std::string::npos)
        << withPath.out;

    // The program is copied to one folder and started from another, so that a report beside the
    // copy can be told from one in the working folder. Changing program_ makes the later runs of
    // this test use the copy.
    fs::create_directories(dir_ / "copy");
    fs::create_directories(dir_ / "work");
    fs::copy_file(KORVANE_CHECK, dir_ / "copy/korvane-check");
    program_ = (dir_ / "copy/korvane-check").string();
    // This text goes in front of the command, so the shell changes folder first and the relative
    // name 设计.hd1 is written to and read from "work".
    const std::string inWork = "cd " + shellQuoted((dir_ / "work").string()) + " &&";
    // 0.25 differs from the start-up 0.22, so finding "0.25m" in the later report proves that the
    // thickness came from the data file.
    ASSERT_EQ(run({"--set", "slabThickness=0.25", "--write-data-file", "设计.hd1"}, "", inWork).status, 0);
    const CheckerRun readme = run({"设计.hd1", "--report"}, "", inWork);
    EXPECT_EQ(readme.status, 0) << readme.err;
    const fs::path beside = dir_ / "copy/计算书.Doc";
    EXPECT_NE(readFile(beside).find("0.25m"), std::string::npos) << "the report of the design in the data file";
    EXPECT_NE(readme.out.find("计算书位于" + beside.string() + "\n"), std::string::npos) << readme.out;
    EXPECT_FALSE(fs::exists(dir_ / "work/计算书.Doc"));
}

TEST_F(Checker, DesignNamesTheThinnestAdequateThicknessAndShows022Failing) {
    const CheckerRun r = run({"--design"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The default range runs from 0.16 m to 0.40 m in steps of 0.01 m, which makes 25 rows.
    EXPECT_NE(r.out.find("共 25 个厚度"), std::string::npos) << r.out;
    // The row can be checked by hand: the stresses 3.292 and 1.134 add up to 4.426, and a factor
    // of about 1.13 gives 5.001, just over 5. At 0.23 m, 3.091 + 1.216 = 4.307 gives 4.867, the
    // first value below it. Column spacing is part of the comparison.
    EXPECT_NE(r.out.find("  0.22            7.39   0.71  3.292      1.134      5.001              5         不满足\n"),
              std::string::npos)
        << r.out;
    // Only the trial thickness has a Bx read for it: the others say so, and
    // so does the conclusion.
    EXPECT_NE(r.out.find("  0.23            7.07   0.71  3.091      1.216      4.867              5         "
                         "满足，Bx 沿用试算厚度的值\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n最薄的满足要求的板块厚度：0.23 m（γr(σpr+σtr) = 4.867 MPa ≤ fr = 5 MPa）。"
                         "请按图 B.2.2 查取该厚度的 Bx 后复核。\nBx 沿用试算厚度的值 0.71，未随板厚变化。\n"),
              std::string::npos)
        << r.out;
}

// The engineer's readings give each row its Bx; a row is then the single
// check at its thickness with that Bx, and says where its Bx came from.
TEST_F(Checker, DesignRowsTakeBxFromTheReadingsAndEqualTheSingleCheck) {
    const std::vector<std::string> road = {"--set", "highwayGrade=一级公路", "--set", "pavementWidth=7",
                                           "--set", "initialAxleLoads=3500"};
    std::vector<std::string> args = road;
    args.insert(args.end(), {"--design", "--json", "--bx", "0.20:0.78", "--bx", "0.30:0.45"});
    const CheckerRun r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    const json design = json::parse(r.out)["design"];
    EXPECT_EQ(design["bxReadings"], json::parse(R"([{"slabThickness":"0.20","tempStressCoefficient":"0.78"},
                                                    {"slabThickness":"0.30","tempStressCoefficient":"0.45"}])"));
    EXPECT_EQ(design["thinnestAdequate"], "0.26");
    // Row n is at 0.16 + 0.01n metres. Row 0 lies below the first reading and row 24, at 0.40,
    // above the last, so both take the nearest one; row 4 is exactly 0.20. Row 10 is 0.26, six
    // tenths of the way from 0.20 to 0.30: 0.78 - 0.6 × (0.78 - 0.45) = 0.582.
    const struct {
        std::size_t row;
        const char* bx;
        const char* source;
    } expected[] = {
        {0, "0.78", "nearest"}, {4, "0.78", "reading"}, {10, "0.582", "interpolated"}, {24, "0.45", "nearest"}};
    for (const auto& e : expected) {
        const json& row = design["rows"][e.row];
        EXPECT_EQ(row["tempStressCoefficient"], e.bx) << e.row;
        EXPECT_EQ(row["bxSource"], e.source) << e.row;
        std::vector<std::string> alone = road;
        // The single check receives the row's own thickness text and the expected Bx on the same
        // road, so a difference in the fields below can come only from the design's way of
        // calculating.
        alone.insert(alone.end(), {"--json", "--set", "slabThickness=" + row["slabThickness"].get<std::string>(),
                                   "--set", std::string("tempStressCoefficient=") + e.bx});
        const json check = json::parse(run(alone).out)["result"];
        for (const char* field : {"sigmaPr", "sigmaTr", "combinedStress", "fr", "thicknessAdequate"}) {
            EXPECT_EQ(row["result"][field], check[field]) << e.row << " " << field;
        }
    }
    // Row 6 is 0.22 m, and its ratio equals the one printed for the start-up design although Bx
    // and the road differ.
    EXPECT_EQ(design["rows"][6]["lOverR"], "7.39");

    // The road takes six arguments, so index 7 is --json, right after --design. Inserting an
    // argument before it would make this erase a different one.
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(road.size()) + 1);  // the table, not JSON
    const CheckerRun table = run(args);
    EXPECT_NE(
        table.out.find("  0.26            6.25   0.582  2.813      1.079      4.787              5         满足\n"),
        std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("不满足，Bx 外推，取 h = 0.20 m 的读数\n"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find(
                  "\nBx 按 2 个读数（h = 0.20 m 至 0.30 m）随板厚线性插值，读数以外的厚度取最近的读数（外推）。\n"),
              std::string::npos)
        << table.out;

    // The same road without readings: Bx stays at the trial 0.71 for each thickness and no row
    // passes, while the readings above made 0.26 m adequate.
    std::vector<std::string> trial = road;
    trial.insert(trial.end(), {"--design", "--json"});
    const json without = json::parse(run(trial).out)["design"];
    EXPECT_TRUE(without["thinnestAdequate"].is_null()) << "the trial Bx at every thickness finds none";
    for (const json& row : without["rows"]) {
        EXPECT_EQ(row["bxSource"], "trial");
        EXPECT_EQ(row["tempStressCoefficient"], "0.71");
    }
}

TEST_F(Checker, ADesignRowAgreesWithCheckingItsThicknessAlone) {
    // The upper end is deliberately off the grid: the rows are 0.20, 0.22, 0.24, 0.26, 0.28 and
    // 0.30, because the next step, 0.32, would pass 0.305. Row 2 is therefore 0.24.
    const CheckerRun r =
        run({"--design", "--json", "--set", "naturalZone=Ⅶ区", "--from", "0.2", "--to", "0.305", "--step", "0.02"});
    EXPECT_EQ(r.status, 0) << r.err;
    const json design = json::parse(r.out)["design"];
    EXPECT_EQ(design["step"], "0.02");
    ASSERT_EQ(design["rows"].size(), 6u) << "0.20 to 0.30: the last thickness not above 0.305";
    const json& row = design["rows"][2];
    ASSERT_EQ(row["slabThickness"], "0.24");
    const json alone = json::parse(run({"--json", "--set", "naturalZone=Ⅶ区", "--set", "slabThickness=0.24"}).out);
    for (const char* field : {"sigmaPr", "sigmaTr", "combinedStress", "fr", "thicknessAdequate"}) {
        EXPECT_EQ(row["result"][field], alone["result"][field]) << field;
    }
    // Rows run from thin to thick, so the first adequate one must be the thickness named as
    // thinnest; the loop stops there because later adequate rows say nothing about it.
    for (std::size_t i = 0; i < design["rows"].size(); ++i) {
        if (design["rows"][i]["result"]["thicknessAdequate"] == true) {
            EXPECT_EQ(design["thinnestAdequate"], design["rows"][i]["slabThickness"]);
            break;
        }
    }

    // A calculation that fails is reported inside its row, with the same kind and stage as in a
    // batch, and leaves no thickness to name.
    const json failing = json::parse(run({"--design", "--json", "--set", "growthRate=0"}).out)["design"];
    EXPECT_EQ(failing["rows"][0]["error"]["kind"], "invalid-operation");
    EXPECT_EQ(failing["rows"][0]["error"]["stage"], "analyseTraffic");
    EXPECT_TRUE(failing["thinnestAdequate"].is_null());
}

TEST_F(Checker, DesignRefusesBadRangesAndStrayOptionsWithStatus2) {
    // The ranges are reversed, do not advance, go backwards, would need some 20000 rows, or are
    // not numbers. Among the readings, "0.20" and "0.2" are the same thickness given twice, and
    // "0.20" alone has no Bx. --csv and --bx are refused without --design, and --design together
    // with --batch.
    const std::vector<std::vector<std::string>> refused = {
        {"--design", "--from", "0.3", "--to", "0.2"},
        {"--design", "--step", "0"},
        {"--design", "--step", "-0.01"},
        {"--design", "--from", "0.0001", "--to", "2", "--step", "0.0001"},
        {"--design", "--to", "abc"},
        {"--csv", (dir_ / "t.csv").string()},
        {"--design", "--batch"},
        {"--design", "--from"},
        {"--design", "--bx", "0.20:1.5"},
        {"--design", "--bx", "0.20:0.78,0.2:0.7"},
        {"--design", "--bx", "0.20"},
        {"--bx", "0.20:0.78"},
    };
    for (const auto& args : refused) {
        // Joined for the failure messages only; run() quotes the arguments itself.
        std::string command;
        for (const auto& a : args) command += a + " ";
        const CheckerRun r = run(args);
        EXPECT_EQ(r.status, 2) << command;
        EXPECT_EQ(r.out, "") << command;
        EXPECT_NE(r.err, "") << command;
    }
    EXPECT_FALSE(fs::exists(dir_ / "t.csv"));
}

TEST_F(Checker, DesignSavesTableChartAndTheReportOfTheThinnestAdequate) {
    const fs::path csv = dir_ / "design.csv", svg = dir_ / "design.svg", doc = dir_ / "report.Doc";
    const CheckerRun r = run({"--design", "--csv", csv.string(), "--chart", svg.string(), "--report", doc.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // rfind with position 0 tests for a prefix. The three bytes are the UTF-8 byte order mark, by
    // which spreadsheet programs recognise the encoding of the Chinese headings.
    EXPECT_EQ(readFile(csv).rfind("\xEF\xBB\xBF板块厚度 h (m),", 0), 0u);
    EXPECT_NE(readFile(csv).find("\r\n0.22,7.39,0.71,3.292,1.134,5.001,5,不满足\r\n"), std::string::npos);
    EXPECT_NE(readFile(svg).find("最薄满足要求厚度 h = 0.23 m"), std::string::npos);
    EXPECT_NE(readFile(doc).find("0.23m"), std::string::npos) << "the report is for 0.23, not the trial 0.22";
    EXPECT_EQ(readFile(doc).find("0.22m"), std::string::npos);
    EXPECT_NE(r.out.find(doc.string()), std::string::npos) << r.out;

    // The range ends at 0.22 m, where 5.001 still exceeds 5, so there is no design to report:
    // status 1, a message, and no file.
    const CheckerRun none = run({"--design", "--to", "0.22", "--report", doc.string() + "2"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("没有满足要求的板块厚度，未写出计算书。"), std::string::npos) << none.out;
    EXPECT_FALSE(fs::exists(doc.string() + "2"));

    const CheckerRun unwritable = run({"--design", "--csv", (dir_ / "missing" / "t.csv").string()});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_NE(unwritable.err.find("设计表未能保存"), std::string::npos) << unwritable.err;
}

// KORVANE_EXAMPLES has to be a string literal, since the two are joined at compile time. The
// figures in the axle load tests depend on the contents of this survey, so editing the example
// means recalculating them.
const std::string exampleSurvey = KORVANE_EXAMPLES "/mixed-traffic-survey.csv";

TEST_F(Checker, AxleLoadsPrintTheConversionThenTheCheck) {
    const CheckerRun r = run({"--axle-loads", exampleSurvey});
    EXPECT_EQ(r.status, 1) << r.err;
    // Positions in the output stand for its order: conversion rows, the total Ns, the inputs, the
    // verdict. The inputs must already show 2139, the whole number taken from Ns = 2139.269, as
    // the check runs on the converted value.
    const std::size_t conversion = r.out.find("黄河JN162 后轴 单轴-双轮组");
    const std::size_t ns = r.out.find("Ns = 2139.26916993732 次/日，初期标准轴载取 2139 次/日");
    const std::size_t inputs = r.out.find("初期标准轴载      “2139” 次/日");
    const std::size_t verdict = r.out.find("结论：");
    EXPECT_NE(conversion, std::string::npos) << r.out;
    EXPECT_LT(conversion, ns);
    EXPECT_LT(ns, inputs);
    EXPECT_LT(inputs, verdict);
}

TEST_F(Checker, AxleLoadsInJsonAndUnderSetDesignAndReport) {
    const json j = json::parse(run({"--axle-loads", exampleSurvey, "--json"}).out);
    EXPECT_EQ(j["input"]["initialAxleLoads"], "2139");
    EXPECT_EQ(j["axleLoads"]["Ns"], "2139.26916993732");
    EXPECT_EQ(j["axleLoads"]["initialAxleLoads"], "2139");
    ASSERT_EQ(j["axleLoads"]["rows"].size(), 12u);
    // The expected figure follows from the row: 320 × (60.85 / 100)^16 ≈ 0.11306, with delta 1.
    // The comparison covers the whole object, so an extra key fails it too.
    EXPECT_EQ(j["axleLoads"]["rows"][1], (json{{"vehicle", "解放CA10B 后轴"},
                                               {"axleType", "单轴-双轮组"},
                                               {"loadKN", "60.85"},
                                               {"delta", "1"},
                                               {"dailyCount", "320"},
                                               {"standardAxles", "0.113062686185544"}}));

    const json set = json::parse(run({"--axle-loads", exampleSurvey, "--set", "initialAxleLoads=2100", "--json"}).out);
    EXPECT_EQ(set["input"]["initialAxleLoads"], "2100") << "--set applies on top of the table";

    const fs::path doc = dir_ / "report.Doc";
    // Standard output is parsed as a whole below, so with --json no notice about the saved report
    // may be mixed into it.
    const CheckerRun design = run({"--axle-loads", exampleSurvey, "--design", "--json", "--report", doc.string()});
    EXPECT_EQ(design.status, 0) << design.err;
    const json d = json::parse(design.out);
    EXPECT_EQ(d["axleLoads"]["initialAxleLoads"], "2139");
    EXPECT_EQ(d["design"]["thinnestAdequate"], "0.23");
    EXPECT_NE(readFile(doc).find("2139"), std::string::npos) << "the report shows the converted initialAxleLoads";
}

TEST_F(Checker, ABadAxleLoadTableStopsWithStatus2) {
    const fs::path bad = dir_ / "bad.csv";
    std::ofstream(bad, std::ios::binary) << "车型,轴型,轴载(kN),日作用次数\r\n前轴,单轴单轮,二十,300\r\n";
    // The table is read before anything is calculated, so even with --json a bad or missing one
    // leaves standard output empty and explains itself on standard error.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--axle-loads", bad.string()},
                                                 {"--axle-loads", bad.string(), "--json"},
                                                 {"--axle-loads", (dir_ / "missing.csv").string()}}) {
        const CheckerRun r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("轴载表有误"), std::string::npos) << r.err;
    }
    EXPECT_NE(run({"--axle-loads", bad.string()}).err.find("第2行：“轴载(kN)”的值“二十”不是一个有效的数值"),
              std::string::npos);
    EXPECT_EQ(run({"--axle-loads", exampleSurvey, "--batch"}).status, 2)
        << "a batch line has no place for the conversion";
}

TEST_F(Checker, SavesNeverReplaceADataFileAndReportTakesOneAsTheDesign) {
    // Three copies of one design under names that do not give it away: no extension, an upper-case
    // one, and .pdf. A save has to recognise a data file by its contents.
    const std::string design = (dir_ / "mydesign").string(), upper = (dir_ / "DESIGN.HD1").string();
    ASSERT_EQ(run({"--set", "naturalZone=Ⅶ区", "--write-data-file", design}).status, 1);
    fs::copy_file(design, upper);
    const std::string pdfNamed = (dir_ / "design.pdf").string();
    fs::copy_file(design, pdfNamed);
    const std::string saved = readFile(design);

    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string named;
    } refused[] = {
        {"table over a data file without extension", {"--design", "--csv", design}, design},
        {"chart over an upper-case data file", {"--design", "--chart", upper}, upper},
        {"report named with =", {"--report=" + design}, design},
        {"full report over a data file named .pdf", {"--full-report", pdfNamed}, pdfNamed},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const CheckerRun r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("“" + c.named + "”：它是设计数据文件"), std::string::npos) << r.err;
    }
    // After a bare --report, a data file is taken as the design to read, whereas --report=file in
    // the table above names the target and is refused. The second --report sends the report to
    // standard output, so the JSON moves to standard error, where it is parsed from its first
    // brace.
    for (const std::string& file : {design, upper}) {
        const CheckerRun r = run({"--json", "--report", file, "--report", "-"});
        EXPECT_EQ(json::parse(r.err.substr(r.err.find('{')))["input"]["naturalZone"], "Ⅶ区") << "read as the design";
        EXPECT_EQ(r.out.rfind("{\\rtf1", 0), 0u) << "and its report on standard output";
        EXPECT_EQ(readFile(file), saved);
    }
}

TEST_F(Checker, FullReportByTheNamesExtensionWithTheCover) {
    const std::string pdf = (dir_ / "路段 计算书.pdf").string(), word = (dir_ / "路段.DOC").string();
    const CheckerRun r = run({"--full-report", pdf, "--project-name", "某公路", "--designer", "张工"});
    EXPECT_EQ(r.status, 1) << "the check's own status: 5.001 > 5";
    EXPECT_NE(r.out.find("完整计算书已写到" + pdf), std::string::npos) << r.out;
    EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);
    // The extension chooses the format whatever its case: .DOC gives RTF. The status is 0 here
    // because the design finds an adequate thickness, while the check above ended with 1 on the
    // trial one.
    EXPECT_EQ(run({"--design", "--full-report", word}).status, 0);
    EXPECT_EQ(readFile(word).rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(run({"--design", "--bx", "0.20:0.78,0.30:0.45", "--full-report", word}).status, 0);
    // 0.747 is the Bx at 0.21 m, a tenth of the way between the readings: 0.78 - 0.1 × 0.33. It
    // also shows that one --bx takes several readings separated by commas.
    EXPECT_NE(readFile(word).find("0.747"), std::string::npos) << "the design's rows keep the Bx of the readings";
    EXPECT_EQ(run({"--full-report", "-"}).out.rfind("%PDF-", 0), 0u);

    const CheckerRun unknown = run({"--full-report", (dir_ / "report.txt").string()});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find(".pdf、.doc 或 .rtf"), std::string::npos);
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* why;
    } failures[] = {
        {"a failed calculation", {"--set", "growthRate=0"}, "korvane-check：计算未能完成，未写出完整计算书\n"},
        {"a bad range", {"--design", "--to", "0.1"}, "korvane-check：板厚设计的厚度范围有误，未写出完整计算书\n"},
        {"bad readings", {"--design", "--bx", "0.2"}, "korvane-check：温度应力系数读数有误，未写出完整计算书\n"},
    };
    for (const auto& c : failures) {
        std::vector<std::string> args = c.args;
        // The target is a name no earlier run has written, so its absence afterwards shows that
        // the failed run created nothing. The reason must be the last line on standard error,
        // after the error itself.
        args.insert(args.end(), {"--full-report", pdf + "2.pdf"});
        const CheckerRun failed = run(args);
        EXPECT_EQ(failed.status, 2) << c.name;
        EXPECT_TRUE(failed.err.ends_with(c.why)) << c.name << ": " << failed.err;
        EXPECT_FALSE(fs::exists(pdf + "2.pdf")) << c.name;
    }
}

TEST_F(Checker, SavesWriteToStandardOutputAndDevicesAndOpenOnlyFiles) {
    const CheckerRun csv = run({"--design", "--to", "0.23", "--csv", "-"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out.rfind("\xEF\xBB\xBF板块厚度 h (m),", 0), 0u) << "standard output holds the table alone";
    EXPECT_NE(csv.out.find("\r\n0.23,7.07,0.71,3.091,1.216,4.867,5,满足，Bx 沿用试算厚度的值\r\n"), std::string::npos);
    EXPECT_NE(csv.err.find("最薄的满足要求的板块厚度：0.23 m"), std::string::npos) << "the checker's text moves aside";

    const CheckerRun chart = run({"--design", "--chart", "/dev/null"});
    EXPECT_EQ(chart.status, 0) << chart.err;
    // A save that moved a finished file over the given name could replace the device by an
    // ordinary file; it has to be written to in place.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // Two saves cannot share standard output, and the refusal must come before either writes a
    // byte.
    const CheckerRun both = run({"--design", "--csv", "-", "--chart", "-"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.out, "");

    // Opening a pipe that has no writer would block, and /dev/zero would never end. The timeout
    // turns such a hang into status 124, so it shows as a failure instead of stopping the test
    // run.
    ASSERT_EQ(mkfifo((dir_ / "pipe.hd1").c_str(), 0600), 0);
    for (const std::string& special : {(dir_ / "pipe.hd1").string(), std::string("/dev/zero")}) {
        const CheckerRun r = run({special}, "", "timeout 20 ");
        EXPECT_EQ(r.status, 2) << special << " is refused at once";
        EXPECT_NE(r.err.find("不是数据文件"), std::string::npos) << r.err;
    }
}

TEST_F(Checker, AFileSizeLimitFailsTheSaveWithItsReasonAndKeepsTheOldFile) {
    const fs::path chart = dir_ / "chart.svg";
    std::ofstream(chart) << "old";
    // The limit is one block per file and also covers the redirected output, which two rows keep
    // short. Exceeding it raises SIGXFSZ, which by default ends the process, so status 2 with a
    // message shows that the checker survived to report the failure.
    const CheckerRun r =
        run({"--design", "--from", "0.22", "--to", "0.23", "--chart", chart.string()}, "", "ulimit -f 1; ");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("设计图未能保存：写入失败“" + chart.string() + "”：文件超出了允许的大小"), std::string::npos)
        << r.err;
    // The old chart must survive whole and no temporary file may stay behind, so a failed save has
    // to clean up before it reports.
    EXPECT_EQ(readFile(chart), "old");
    for (const auto& entry : fs::directory_iterator(dir_)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(Checker, TextsTheDataFileCannotHoldAreQuotedOrRefused) {
    const std::string file = (dir_ / "design.hd1").string();
    // A comma and a leading space would be lost or split a field if written bare, so both must
    // come back unchanged. Status 1 rather than 2 shows that the check itself ran with these
    // texts.
    EXPECT_EQ(run({"--set", "slabWidth=4,5", "--set", "slabLength= 5", "--write-data-file", file}).status, 1);
    const json reopened = json::parse(run({file, "--json"}).out);
    EXPECT_EQ(reopened["input"]["slabWidth"], "4,5");
    EXPECT_EQ(reopened["input"]["slabLength"], " 5");

    // A double quote cannot be stored, so the save is refused with the name of the field, and no
    // partial file is left.
    const CheckerRun quote = run({"--set", "slabWidth=4\"5", "--write-data-file", (dir_ / "quote.hd1").string()});
    EXPECT_EQ(quote.status, 2);
    EXPECT_NE(quote.err.find("板块宽度(m)的文字含有双引号或换行"), std::string::npos) << quote.err;
    EXPECT_FALSE(fs::exists(dir_ / "quote.hd1"));
}

TEST(CheckerJson, StringsStayValidJson) {
    std::string out;
    // The length is given explicitly: eleven bytes, the last of them invalid in UTF-8. The quote,
    // backslash and control characters are escaped, 中 passes through as it is, and the stray \xFF
    // becomes U+FFFD, so the result can still be parsed.
    cli::appendJsonString(out, std::string("a\"b\\c\n\x01\xE4\xB8\xAD\xFF", 11));
    EXPECT_EQ(out, "\"a\\\"b\\\\c\\n\\u0001中\xEF\xBF\xBD\"");
    EXPECT_EQ(json::parse(out).get<std::string>(), "a\"b\\c\n\x01中\xEF\xBF\xBD");
}

}  // namespace
}  // namespace korvane
