/*
 * Runs byte strings and files through the axle load table reader, its writer and the survey
 * loader, and compares cells, file line numbers and reported faults with literal expectations. The
 * parsing tests work on strings in memory, while the fixture tests go through real paths in a
 * scratch folder, which also covers replacing a file and a missing one. Faults come back as an
 * exception holding a list of problems, and firstProblem reduces that list to the line and column
 * of its first entry. The example survey is also converted a second time with coefficients kept in
 * the test, so both calculations have to agree.
 */
#include "datafile/AxleLoadTable.h"

#include "calc/Numbers.h"
#include "support/GbkReference.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

const fs::path exampleSurvey = fs::path(KORVANE_EXAMPLES) / "mixed-traffic-survey.csv";

// Cells are compared as text: "19.40" must keep its trailing zero, and the unhyphenated 单轴双轮 must
// come through as spelled rather than in a standard form.
const std::vector<AxleGroupText> twoRows{{"解放CA10B", "单轴-单轮", "19.40", "320"},
                                         {"黄河JN150", "单轴双轮", "101.6", "260"}};

struct LineAndColumn {
    std::size_t line;
    // Empty when the fault belongs to a whole row or to the whole file rather than to one cell or
    // heading.
    std::optional<AxleLoadColumn> column;
};

LineAndColumn firstProblem(const std::function<void()>& read) {
    try {
        read();
    } catch (const AxleLoadTableError& error) {
        EXPECT_FALSE(error.problems().empty());
        // The error's text has to begin with the first problem's message; the cut to that length
        // lets more text follow it.
        EXPECT_EQ(error.problems().front().message,
                  std::string(error.what()).substr(0, error.problems().front().message.size()));
        return {error.problems().front().line, error.problems().front().column};
    }
    ADD_FAILURE() << "no error";
    return {};
}

TEST(AxleLoadTable, ReadsBothEncodingsAndBothHeaderLanguages) {
    const std::string chinese =
        "车型,轴型,轴载(kN),日作用次数\r\n解放CA10B,单轴-单轮,19.40,320\r\n黄河JN150,单轴双轮,101.6,260\r\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Every case must give the same two rows, so columns have to be found by heading in either
    // language, not by position. The second GBK case also ends without a line break, and the extra
    // 备注 column is dropped whether its cell is filled or empty.
    const Case cases[] = {
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + chinese},
        {"UTF-8 without one", chinese},
        {"GBK from a Chinese Windows spreadsheet", support::toGbk(chinese)},
        {"English names in another order, LF ends",
         "dailyCount,loadKN,vehicle,axleType\n320,19.40,解放CA10B,单轴-单轮\n260,101.6,黄河JN150,单轴双轮\n"},
        {"GBK with English names",
         support::toGbk("vehicle,axleType,loadKN,dailyCount\r\n解放CA10B,单轴-单轮,19.40,320\r\n"
                        "黄河JN150,单轴双轮,101.6,260")},
        {"mixed languages, blanks around names, an extra column",
         " 车型 "
         ",axleType,备注,轴载(kN),dailyCount\r\n解放CA10B,单轴-单轮,前轴,19.40,320\r\n黄河JN150,单轴双轮,,101.6,"
         "260\r\n"},
    };
    for (const Case& c : cases) {
        const AxleLoadTableFile table = parseAxleLoadTable(c.bytes);
        EXPECT_EQ(table.rows, twoRows) << c.name;
        EXPECT_EQ(table.lines, (std::vector<std::size_t>{2, 3})) << c.name;
    }
}

TEST(AxleLoadTable, ALiteralReplacementCharacterIsTextNotABadByte) {
    // U+FFFD is what a malformed byte decodes to; written out whole, it is a
    // character like any other, as a spreadsheet may have kept it.
    const std::string row =
        "解放\xEF\xBF\xBD"
        "CA10B,单轴-单轮,19.40,320\r\n";
    // With the mark the encoding is declared; without it the bytes alone must show that they are
    // UTF-8.
    for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
        const AxleLoadTableFile table = parseAxleLoadTable(prefix + std::string(axleLoadTableHeader) + "\r\n" + row);
        ASSERT_EQ(table.rows.size(), 1u) << "with a byte order mark: " << !prefix.empty();
        EXPECT_EQ(table.rows[0].vehicle,
                  "解放\xEF\xBF\xBD"
                  "CA10B")
            << "read as UTF-8, not as GB18030";
    }
}

TEST(AxleLoadTable, QuotingAndBlankLinesKeepTheFileLines) {
    const std::string text =
        "车型,轴型,轴载(kN),日作用次数\r\n"
        "\r\n"
        ",,,\r\n"
        "\"太脱拉138, \"\"后轴\"\"\n两轴\",双轴-双轮组,\"160\",120\r\n"
        "   \r\n"
        "交通SH361,三轴双轮,x,90";
    // Lines as counted: heading 1, blank 2, commas only 3, quoted row 4 and 5, blanks 6, last row
    // 7. A row carries the line it starts on, hence 4 and 7.
    const AxleLoadTableFile table = parseAxleLoadTable(text);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].vehicle, "太脱拉138, \"后轴\"\n两轴");
    EXPECT_EQ(table.rows[0].load, "160");
    EXPECT_EQ(table.lines, (std::vector<std::size_t>{4, 7})) << "a line break inside quotes is a line of the file";
    EXPECT_EQ(table.rows[1].load, "x") << "cells are read, not checked";

    // Bare CR line ends, as an old Mac spreadsheet saves, around a quoted cell over three lines.
    const AxleLoadTableFile cr =
        parseAxleLoadTable("车型,轴型,轴载(kN),日作用次数\r\"a\rb\r\nc\",单轴-单轮,1,1\r\r交通SH361,三轴双轮,x,90\r");
    EXPECT_EQ(cr.lines, (std::vector<std::size_t>{2, 6}));
}

TEST(AxleLoadTable, FaultsOfTheFileNameItsLineAndColumn) {
    using C = AxleLoadColumn;
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t line;
        std::optional<C> column;
    };
    const std::string header = "车型,轴型,轴载(kN),日作用次数\r\n";
    const Case cases[] = {
        {"an empty file", "", 1, std::nullopt},
        {"only blank lines", "\r\n\r\n", 1, std::nullopt},
        {"a column missing", "\r\n车型,轴型,日作用次数\r\n", 2, C::load},
        {"a column twice", "车型,轴型,轴载(kN),loadKN,日作用次数\r\n", 1, C::load},
        {"a row too short", header + "a,单轴单轮,20,1\r\nb,单轴单轮,20\r\n", 3, C::dailyCount},
        {"a row too long", header + "a,单轴单轮,20,1,5\r\n", 2, std::nullopt},
        {"a quote never closed", header + "a,单轴单轮,20,1\r\n\"b,单轴单轮,20,1\r\n", 3, std::nullopt},
        {"text after a closing quote", header + "\"a\"b,单轴单轮,20,1\r\n", 2, std::nullopt},
        {"bytes of neither encoding", header + "\xFF\xFF,单轴单轮,20,1\r\n", 0, std::nullopt},
        {"a byte order mark before GBK", "\xEF\xBB\xBF" + support::toGbk(header), 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const LineAndColumn where = firstProblem([&] { parseAxleLoadTable(c.bytes); });
        EXPECT_EQ(where.line, c.line) << c.name;
        EXPECT_EQ(where.column, c.column) << c.name;
    }
}

class AxleLoadTableFiles : public ::testing::Test {
protected:
    fs::path write(const std::string& name, const std::string& bytes) {
        support::writeFile(dir_ / name, bytes);
        return dir_ / name;
    }

    // Must stay declared before dir_, because members are initialised in declaration order and
    // dir_ takes its path from this one.
    support::ScratchFolder scratch_{"korvane-axle"};
    const fs::path dir_ = scratch_.path();
};

TEST_F(AxleLoadTableFiles, TheWriterSavesWhatTheReaderReadsBack) {
    const std::vector<AxleGroupText> rows{{"解放, \"CA10B\"", "单轴-单轮", " 19.4", "320"},
                                          {"", "三轴-双轮组", "", ""}};
    // Only the cell holding a comma and quotes is quoted, with its inner quotes doubled. The
    // leading blank in " 19.4" is written bare.
    EXPECT_EQ(formatAxleLoadTable(rows),
              "\xEF\xBB\xBF车型,轴型,轴载(kN),日作用次数\r\n"
              "\"解放, \"\"CA10B\"\"\",单轴-单轮, 19.4,320\r\n"
              ",三轴-双轮组,,\r\n");
    const fs::path path = dir_ / "survey.csv";
    // Something already stands at the path, so the write has to replace it, not append to it.
    write("survey.csv", "old");
    writeAxleLoadTable(path.string(), rows);
    const AxleLoadTableFile read = readAxleLoadTable(path.string());
    EXPECT_EQ(read.rows, rows) << "blanks and empty cells come back as they were";
    // Skips the three bytes of the byte order mark.
    EXPECT_EQ(
        formatAxleLoadTable(twoRows).substr(3),
        std::string(axleLoadTableHeader) + "\r\n解放CA10B,单轴-单轮,19.40,320\r\n黄河JN150,单轴双轮,101.6,260\r\n");
}

TEST_F(AxleLoadTableFiles, TheExampleSurveyAgreesWithTheFormulaWrittenOut) {
    const AxleLoadSurvey survey = loadAxleLoadSurvey(exampleSurvey.string());
    ASSERT_EQ(survey.table.rows.size(), 12u);
    // Coefficient c and exponent e of the factor c * p^e for a load p in kN. 单轴-双轮组 with 1 and 0
    // has factor 1, so one such axle of 200 kN counts as 2^16 = 65536 standard axles. Looking up
    // any other spelling throws, so the example must use these four names.
    const std::map<std::string, std::pair<double, double>> delta{{"单轴-单轮", {2220, -0.43}},
                                                                 {"单轴-双轮组", {1, 0}},
                                                                 {"双轴-双轮组", {1.07e-5, -0.22}},
                                                                 {"三轴-双轮组", {2.24e-8, -0.22}}};
    double total = 0;
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) {
        const AxleGroupText& row = survey.table.rows[i];
        const double p = std::stod(row.load);
        const auto [coefficient, exponent] = delta.at(row.axleType);
        const double axles = coefficient * std::pow(p, exponent) * std::stod(row.dailyCount) * std::pow(p / 100, 16);
        // Comparing formatted text ignores differences too small to be printed.
        EXPECT_EQ(formatNumber(survey.conversion.rows[i].standardAxles), formatNumber(axles)) << row.vehicle;
        total += axles;
    }
    EXPECT_EQ(formatNumber(survey.conversion.Ns), formatNumber(total));
    EXPECT_EQ(formatNumber(survey.conversion.Ns), "2139.26916993732");
    EXPECT_EQ(initialAxleLoadsText(survey.conversion.Ns), "2139");
}

TEST_F(AxleLoadTableFiles, ASurveyWithBadCellsNamesEveryOneByItsFileLine) {
    const fs::path path = write("bad.csv", "车型,轴型,轴载(kN),日作用次数\r\n\r\na,单轴单轮,20,1\r\nb,五轴,-1,1\r\n");
    try {
        loadAxleLoadSurvey(path.string());
        FAIL();
    } catch (const AxleLoadTableError& error) {
        // Both faults sit in one row, the axle type first and then the load, so reading does not
        // stop at the first bad cell.
        ASSERT_EQ(error.problems().size(), 2u);
        EXPECT_EQ(error.problems()[0].line, 4u);
        EXPECT_EQ(error.problems()[0].column, AxleLoadColumn::axleType);
        EXPECT_EQ(error.problems()[1].column, AxleLoadColumn::load);
        EXPECT_EQ(error.problems()[1].message, "第4行：“轴载(kN)”的值“-1”不能为负数");
    }
    const fs::path empty = write("empty.csv", "vehicle,axleType,loadKN,dailyCount\r\n");
    EXPECT_THROW(loadAxleLoadSurvey(empty.string()), AxleLoadTableError) << "a header alone is no survey";
    EXPECT_THROW(loadAxleLoadSurvey((dir_ / "missing.csv").string()), AxleLoadTableError);
}

}  // namespace
}  // namespace korvane
