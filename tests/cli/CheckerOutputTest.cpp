/*
 * Runs the checker as a separate program and examines its exit status, its two output streams and
 * the files it writes. The Checker test class supplies the runs and the scratch folder dir_, and
 * the helpers here split batch output into JSON values or look for a fragment of text. In these
 * tests status 0 goes with an adequate design, 1 with a calculation that found none, and 2 with a
 * run that failed or whose output was lost. The last test calls displayWidth directly, without
 * starting the program.
 */
#include "CheckerRun.h"

#include "cli/CheckerText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_literals;

// Every line of the output has to be a JSON value of its own. json::parse throws on anything else,
// so a stray message among the answers fails the test.
std::vector<json> jsonLines(const std::string& out) {
    std::istringstream lines(out);
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// /dev/full accepts being opened but fails writes for lack of space, which imitates a full disk.
// Without the status a script would take truncated output for a finished run.
TEST_F(Checker, AnOutputThatDidNotArriveExitsWith2) {
    const std::string manyLines = [] {
        std::string lines;
        // Two thousand answers are more than a usual output buffer holds, so the write fails in
        // the middle of the batch and not just at the final flush.
        for (int i = 0; i < 2000; ++i) lines += "{\"slabThickness\": \"0.24\"}\n";
        return lines;
    }();
    // The adequate design would otherwise end with 0, so its 2 can come only from the lost output.
    // The last case loses the messages instead of the result, and that counts as a failure too.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        Redirects to;
    } cases[] = {
        {"the table", {}, "", {.out = "/dev/full"}},
        {"JSON of an adequate design", {"--json", "--set", "slabThickness=0.24"}, "", {.out = "/dev/full"}},
        {"the design table", {"--design"}, "", {.out = "/dev/full"}},
        {"a long batch", {"--batch"}, manyLines, {.out = "/dev/full"}},
        {"the save messages beside design JSON", {"--design", "--json", "--csv", "t.csv"}, "", {.err = "/dev/full"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        for (std::string& a : args) {
            // Moves the table into the scratch folder, so the run leaves no file in the working
            // directory.
            if (a == "t.csv") a = (dir_ / a).string();
        }
        const CheckerRun r = runRedirected(args, c.input, c.to);
        EXPECT_EQ(r.status, 2) << c.name;
        // The message can be read only when standard output is the stream that was lost. With
        // standard error full there is nowhere left to report it, and the status alone tells.
        if (c.to.out == "/dev/full") {
            EXPECT_TRUE(contains(r.err, "标准输出未能全部写出")) << c.name << ": " << r.err;
        }
    }
}

TEST_F(Checker, ABatchWhoseInputCannotBeReadExitsWith2) {
    // A folder can be opened for reading, but reading from it fails. A loop that just reads lines
    // would see no input and report an empty batch as a success.
    const CheckerRun r = runRedirected({"--batch"}, "", {.in = dir_.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(contains(r.err, "无法读取标准输入：它是一个文件夹")) << r.err;
}

TEST_F(Checker, ADesignWhoseRunsFailIsNotANoneAdequate) {
    // Status 2 keeps a design that could not be calculated apart from status 1, which says that
    // the thicknesses were calculated and none will do.
    const CheckerRun all = run({"--design", "--set", "growthRate=0"});
    EXPECT_EQ(all.status, 2);
    EXPECT_TRUE(contains(all.out,
                         "\n计算失败：板块厚度 0.16 m 至 0.40 m 的每个厚度都未能算出结果。第一个错误（0.16 m）："
                         "计算累计标准轴载作用次数 Ne时发生无效运算\n"))
        << all.out;
    EXPECT_EQ(run({"--design", "--json", "--set", "growthRate=0"}).status, 2);

    // The warping stress rounds to 0 below 0.04 m; the thicker runs are too weak.
    const CheckerRun some = run({"--design", "--set", "tempStressCoefficient=0.001", "--from", "0.01", "--to", "0.05"});
    EXPECT_EQ(some.status, 1);
    EXPECT_TRUE(contains(some.out, "范围内没有满足要求的厚度（3 个厚度计算失败，2 个厚度超出设计方法的适用范围）。"))
        << some.out;
}

TEST_F(Checker, WarningsStandBesideTheResultAndNeverChangeIt) {
    const CheckerRun plain = run({"--json"});
    EXPECT_FALSE(json::parse(plain.out).contains("warnings")) << "omitted when there are none";
    EXPECT_FALSE(contains(run({}).out, "注意："));

    const CheckerRun sliver = run({"--json", "--set", "slabThickness=0.0001"});
    EXPECT_EQ(sliver.status, 0) << "the verdict stays as calculated";
    const json j = json::parse(sliver.out);
    EXPECT_EQ(j["result"]["r"], "0");
    EXPECT_EQ(j["result"]["thicknessAdequate"], true);
    // Asserted before the elements are read, because indexing a const JSON array past its end is
    // undefined.
    ASSERT_EQ(j["warnings"].size(), 4u);
    // The whole object is compared, so an added or renamed key fails as well as a changed message.
    EXPECT_EQ(j["warnings"][0], json({{"subject", "slabThickness"},
                                      {"message", "板块厚度 0.0001 m 不在常用范围 0.12～0.5 m 内"},
                                      {"alwaysWarns", false}}));
    EXPECT_EQ(j["warnings"][1]["subject"], "r");
    EXPECT_EQ(j["warnings"][1]["alwaysWarns"], true);

    const CheckerRun table = run({"--set", "slabThickness=0.0001"});
    EXPECT_TRUE(contains(table.out,
                         "所选的混凝土面板厚度满足要求。\n\n注意：\n  板块厚度 0.0001 m 不在常用范围 0.12～0.5 m 内\n"))
        << table.out;

    // The second line is an empty object and so takes the start-up values. It must not inherit the
    // warning of the line before it.
    const std::vector<json> batch = jsonLines(run({"--batch"}, "{\"slabWidth\": \"6\"}\n{}\n").out);
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_EQ(batch[0]["warnings"][0]["subject"], "slabWidth");
    EXPECT_FALSE(batch[1].contains("warnings"));
}

// At 0.0001 m the stress check itself passes, so a search for the first passing row would name a
// useless slab. Such a row is shown and marked but passed over, which leaves no thickness to name
// and gives status 1.
TEST_F(Checker, TheDesignMarksRowsOutsideTheMethodAndNeverNamesThem) {
    const std::vector<std::string> args = {"--design", "--from", "0.0001", "--to", "0.0003", "--step", "0.0001"};
    const CheckerRun table = run(args);
    EXPECT_EQ(table.status, 1) << "0.0001 m passes the check but is no design";
    EXPECT_TRUE(contains(table.out,
                         "  0.0001                0.71  0          -0.205     -0.232             5         "
                         "满足（超出设计方法的适用范围），Bx 沿用试算厚度的值\n"))
        << table.out;

    std::vector<std::string> jsonArgs = args;
    jsonArgs.push_back("--json");
    const json design = json::parse(run(jsonArgs).out)["design"];
    EXPECT_EQ(design["rows"][0]["outsideMethod"], true);
    // The row keeps the verdict of the check. The separate outsideMethod flag is what excludes it,
    // and ordinary rows omit that key.
    EXPECT_EQ(design["rows"][0]["result"]["thicknessAdequate"], true);
    EXPECT_TRUE(design["rows"][0]["lOverR"].is_null()) << "r is 0";
    EXPECT_TRUE(design["thinnestAdequate"].is_null());
    EXPECT_FALSE(json::parse(run({"--design", "--json"}).out)["design"]["rows"][0].contains("outsideMethod"));
}

TEST_F(Checker, ControlCharactersReachTheTerminalAsVisibleEscapes) {
    // A saved design with an ESC sequence in a text and a NUL after a valid zone.
    const fs::path saved = dir_ / "design.hd1";
    // Status 1 is expected, since the start-up design is not adequate. The data file is written
    // all the same.
    ASSERT_EQ(run({"--write-data-file", saved.string()}).status, 1);
    std::string file = readFile(saved);
    // The match begins at a line break of two bytes, followed by the three of 4.5, so adding 5
    // lands right behind the number and before its own line end.
    const std::size_t slabWidth = file.find("\r\n4.5\r\n") + 5;
    file.insert(slabWidth, "\x1b]0;owned\x07");
    std::ofstream(dir_ / "hostile-text.hd1", std::ios::binary) << file;
    std::string zone = readFile(saved);
    // The s suffix gives the string its length, so the NUL and the x are both inserted. As a plain
    // literal it would end at the NUL and insert nothing.
    zone.insert(zone.find("\r\n") + 2 + 4, "\0x"s);  // after the zone's four GBK bytes
    std::ofstream(dir_ / "nul-zone.hd1", std::ios::binary) << zone;

    const CheckerRun text = run({(dir_ / "hostile-text.hd1").string()});
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(contains(text.out, "“4.5\\x1b]0;owned\\x07” m\n")) << text.out;

    const CheckerRun nul = run({(dir_ / "nul-zone.hd1").string()});
    EXPECT_EQ(nul.status, 2);
    EXPECT_TRUE(contains(nul.err, "“Ⅱ区\\0x”")) << nul.err;

    // The control characters arrive in a value, in the name of an input, in a number and in a
    // range bound, since each of these is quoted by a different message. The expected texts hold a
    // visible backslash sequence, not the character itself.
    const struct {
        std::vector<std::string> args;
        const char* shown;
    } settings[] = {
        {{"--set", "naturalZone=\x1b[2J"}, "“\\x1b[2J”不是公路自然区划的可选项"},
        {{"--set", "slab\x1b[2J=1"}, "没有名为“slab\\x1b[2J”的输入项"},
        {{"--set", "slabThickness=0.22\r\x1b[1A"}, "板块厚度(m)“0.22\\r\\x1b[1A”不是一个有效的数值"},
        {{"--design", "--from", "0.1\x1b[2J"}, "起始厚度“0.1\\x1b[2J”不是一个数"},
    };
    for (const auto& s : settings) {
        const CheckerRun r = run(s.args);
        EXPECT_EQ(r.status, 2) << s.shown;
        // Both streams are searched together, so a raw escape fails the test whichever of them
        // carries the message.
        EXPECT_EQ((r.out + r.err).find('\x1b'), std::string::npos) << s.shown;
        EXPECT_TRUE(contains(r.out + r.err, s.shown)) << r.out << r.err;
    }
}

// Cut at the NUL, the first line would be a complete object with a thickness of 0.3, and the zone
// of the second a valid one. Both must be refused whole, whether the NUL is a raw byte or a JSON
// escape.
TEST_F(Checker, ANulMakesABatchLineInvalidAndNeverCutsItsMessage) {
    const std::vector<json> answers =
        jsonLines(run({"--batch"}, "{\"slabThickness\": \"0.3\"}\0{\"x\"\n{\"naturalZone\": \"Ⅱ区\\u0000x\"}\n"s).out);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["error"]["kind"], "input");
    EXPECT_EQ(answers[0]["error"]["message"], "这一行含有 NUL 字符（\\0），不是一个 JSON 对象");
    EXPECT_EQ(answers[1]["error"]["message"], "“Ⅱ区\\0x”不是公路自然区划的可选项");
}

// Columns are neither bytes nor characters: Ⅱ区 is six bytes of UTF-8 and two characters but takes
// three columns, one for the numeral and two for the zone character. Padding by any other count
// would shift the table.
TEST(DisplayWidth, CountsTheColumnsATerminalGives) {
    const struct {
        const char* name;
        const char* text;
        std::size_t columns;
    } rows[] = {
        {"ASCII", "slabThickness", 13},
        {"Chinese characters are wide", "板块厚度", 8},
        {"Greek and the symbols of the method are narrow", "γr(σpr+σtr) ℃/m", 15},
        {"a Roman numeral is narrow, the zone character wide", "Ⅱ区", 3},
        {"full-width punctuation is wide", "，～", 4},
        {"half-width katakana and forms are narrow", "ｱｲ￨", 3},
        {"beyond the BMP, a CJK extension character is wide", "𠀀", 2},
        {"a combining mark takes no column", "e\u0301", 1},
    };
    for (const auto& row : rows) EXPECT_EQ(cli::displayWidth(row.text), row.columns) << row.name;
}

}  // namespace
}  // namespace korvane
