/*
 * Checks the conversion of axle groups into daily counts of standard axles along its two routes.
 * convertAxleLoads takes groups that are already numbers and throws AxleLoadError for one it
 * cannot use. convertAxleLoadTable takes the cells as typed, keeps the results of the good rows,
 * and returns the faults in a list instead of throwing. A fault holds its row counted from 0 and
 * its column, while the message counts rows from 1. The last test covers the rounding of a total
 * to the whole number shown as text.
 */
#include "calc/AxleLoadConversion.h"

#include "calc/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Fixes the vehicle cell, so that a case differs from its neighbours in type, load and count
// alone.
AxleGroupText row(std::string type, std::string load, std::string count) {
    return {"车", std::move(type), std::move(load), std::move(count)};
}

// Pins δ to 15 significant digits for the four axle types. For a single axle with single wheels at
// 50 kN, 2.22e3·50^-0.43 = 412.853406715513; the single axle with dual wheels has δ = 1 whatever
// the load.
TEST(AxleTypes, CoefficientsFollowTheFourFormulas) {
    struct Case {
        AxleType type;
        double load;
        const char* delta;  // 2.22e3·P^-0.43, 1, 1.07e-5·P^-0.22, 2.24e-8·P^-0.22
    };
    const Case cases[] = {
        {AxleType::singleAxleSingleWheel, 50, "412.853406715513"},
        {AxleType::singleAxleSingleWheel, 19.4, "620.2949287441"},
        {AxleType::singleAxleDualWheels, 70, "1"},
        {AxleType::tandemAxleDualWheels, 160, "3.50330042280907E-06"},
        {AxleType::tripleAxleDualWheels, 300, "6.38677096537443E-09"},
    };
    for (const Case& c : cases) {
        // The loads in the table are all above zero, so δ is present and may be dereferenced. A
        // zero load would leave it empty for the types whose δ depends on P.
        const std::vector<AxleGroup> groups{{"", c.type, c.load, 1}};
        EXPECT_EQ(formatNumber(*convertAxleLoads(groups).rows[0].delta), c.delta) << axleTypeInfo(c.type).name;
    }
}

TEST(AxleTypes, FullAndShortNamesFindTheType) {
    // Stops the test if the table has another size, so that the loop below cannot pass by visiting
    // nothing.
    ASSERT_EQ(axleTypes().size(), 4u);
    for (const AxleTypeInfo& info : axleTypes()) {
        // Compares addresses: the lookup has to return the entry of axleTypes() itself, not an
        // equal copy.
        EXPECT_EQ(findAxleType(info.name), &info);
        EXPECT_EQ(findAxleType(info.shortName), &info);
        EXPECT_EQ(findAxleType(" " + std::string(info.name) + "\t"), &info) << "blanks around a cell";
    }
    // Blanks around a name are dropped, but the rest must match a listed name: the full name
    // 单轴-双轮组 without its hyphen is not found.
    EXPECT_EQ(findAxleType("单轴双轮组"), nullptr);
    EXPECT_EQ(findAxleType(""), nullptr);
}

TEST(ConvertAxleLoads, WorkedRowOfTheCourseDesign) {
    // Rear single axle with dual wheels, 70 kN, 1561 a day: 1561 × 0.7^16 = 5.188.
    const std::vector<AxleGroup> groups{{"后轴", AxleType::singleAxleDualWheels, 70, 1561}};
    const AxleLoadConversion conversion = convertAxleLoads(groups);
    EXPECT_EQ(formatNumber(roundHalfEven(conversion.Ns, 3)), "5.188");
    // Exact equality on purpose: the conversion has to reach the same last bit as this expression,
    // so regrouping the product or replacing std::pow may break it. The rounding to 5.188 above is
    // for display and does not enter Ns.
    EXPECT_EQ(conversion.Ns, 1561 * std::pow(0.7, 16));
    EXPECT_EQ(conversion.rows[0].standardAxles, conversion.Ns);
}

// At 100 kN the load ratio is 1 and 1^16 = 1, so 2100 passes stay 2100. At zero load a negative
// exponent would make δ infinite, and infinity times zero is NaN; the conversion has to give a
// plain 0 instead.
TEST(ConvertAxleLoads, AStandardAxleCountsOnceAndAZeroLoadNothing) {
    const std::vector<AxleGroup> standard{{"", AxleType::singleAxleDualWheels, 100, 2100}};
    EXPECT_EQ(convertAxleLoads(standard).Ns, 2100);

    for (const AxleTypeInfo& type : axleTypes()) {
        // Negative zero compares equal to zero, so it passes a check for negative loads and needs
        // its own run.
        for (double zero : {0.0, -0.0}) {
            const std::vector<AxleGroup> groups{{"", type.type, zero, 500}};
            const AxleLoadConversion conversion = convertAxleLoads(groups);
            EXPECT_EQ(conversion.Ns, 0) << type.name;
            // EXPECT_EQ cannot tell -0.0 from 0.0, hence the separate look at the sign.
            EXPECT_FALSE(std::signbit(conversion.Ns)) << type.name;
            // δ is left out at zero load unless the exponent is 0, where it does not depend on P
            // and still has a value.
            EXPECT_EQ(conversion.rows[0].delta.has_value(), type.exponent == 0) << type.name;
        }
    }
    const std::vector<AxleGroupText> typed{row("单轴单轮", "0", "500")};
    EXPECT_EQ(convertAxleLoadTable(typed).Ns, 0.0);
}

// An infinite number counts as overflow and NaN as not a number. The load of 1e30 kN is a finite
// double, but its ratio 1e28 to the 16th power is 1e448, far beyond about 1.8e308, and the fault
// is put on the load column.
TEST(ConvertAxleLoads, NumbersThatAreNoLoadOrCountAreRefused) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        AxleGroup group;
        AxleLoadFault::Kind kind;
        AxleLoadColumn column;
    };
    const Case cases[] = {
        {"negative load",
         {"", AxleType::singleAxleDualWheels, -1, 1},
         AxleLoadFault::Kind::negative,
         AxleLoadColumn::load},
        {"negative count",
         {"", AxleType::singleAxleDualWheels, 1, -1},
         AxleLoadFault::Kind::negative,
         AxleLoadColumn::dailyCount},
        {"NaN load",
         {"", AxleType::singleAxleDualWheels, std::nan(""), 1},
         AxleLoadFault::Kind::notANumber,
         AxleLoadColumn::load},
        {"infinite count",
         {"", AxleType::singleAxleDualWheels, 1, inf},
         AxleLoadFault::Kind::overflow,
         AxleLoadColumn::dailyCount},
        {"a load whose 16th power overflows",
         {"", AxleType::singleAxleDualWheels, 1e30, 1},
         AxleLoadFault::Kind::overflow,
         AxleLoadColumn::load},
    };
    for (const Case& c : cases) {
        // A good group goes first, so that the expected row is 1 and a row index left at 0 would
        // be noticed.
        const std::vector<AxleGroup> groups{{"", AxleType::singleAxleDualWheels, 100, 1}, c.group};
        try {
            convertAxleLoads(groups);
            ADD_FAILURE() << c.name;
        } catch (const AxleLoadError& error) {
            EXPECT_EQ(error.faults().size(), 1u) << c.name;
            // Leaves this case before faults()[0] is read, since the list may be empty when its
            // size is wrong.
            if (error.faults().size() != 1u) continue;
            EXPECT_EQ(error.faults()[0].kind, c.kind) << c.name;
            EXPECT_EQ(error.faults()[0].column, c.column) << c.name;
            EXPECT_EQ(error.faults()[0].row, 1u) << c.name;
            // The message counts from 1, so the fault with row index 1 speaks of row 2.
            EXPECT_TRUE(std::string(error.what()).starts_with("第2行：")) << error.what();
        }
    }
}

// One pass over the table collects the faults of a row together, in the order type, load, count,
// and a bad row does not cost the others their results. The total is withheld as soon as a row is
// bad, because a sum over part of the table would look like a valid one.
TEST(ConvertAxleLoadTable, EveryBadCellIsReportedAtItsRowAndColumn) {
    using K = AxleLoadFault::Kind;
    using C = AxleLoadColumn;
    struct Case {
        const char* name;
        AxleGroupText text;
        std::vector<std::pair<K, C>> faults;
        // Null where the wording is not pinned; the check of the message is then skipped.
        const char* firstMessage;
    };
    const Case cases[] = {
        {"letters as load",
         row("单轴-双轮组", "七十", "1561"),
         {{K::notANumber, C::load}},
         "“轴载(kN)”的值“七十”不是一个有效的数值"},
        {"unit after the load", row("单轴-双轮组", "70kN", "1561"), {{K::notANumber, C::load}}, nullptr},
        {"empty count", row("单轴-双轮组", "70", ""), {{K::notANumber, C::dailyCount}}, nullptr},
        {"negative count",
         row("单轴-双轮组", "70", "-5"),
         {{K::negative, C::dailyCount}},
         "“日作用次数”的值“-5”不能为负数"},
        {"count beyond a double",
         row("单轴-双轮组", "70", "1e999"),
         {{K::overflow, C::dailyCount}},
         "“日作用次数”的值“1e999”超出了数值的范围"},
        {"unknown axle type lists the four",
         row("四轴-双轮组", "70", "1"),
         {{K::unknownAxleType, C::axleType}},
         "“轴型”的值“四轴-双轮组”不是可用的轴型，应为单轴-单轮、单轴-双轮组、双轴-双轮组、三轴-双轮组之一"},
        {"empty axle type", row("", "70", "1"), {{K::unknownAxleType, C::axleType}}, nullptr},
        {"every cell of a row at once",
         row("x", "-70", "y"),
         {{K::unknownAxleType, C::axleType}, {K::negative, C::load}, {K::notANumber, C::dailyCount}},
         nullptr},
        {"a contribution beyond a double", row("单轴-双轮组", "1e30", "1"), {{K::overflow, C::load}}, nullptr},
    };
    for (const Case& c : cases) {
        // The bad row stands between two good ones, which shows that conversion goes on after a
        // fault and that the row index is right.
        const std::vector<AxleGroupText> rows{row("单轴-双轮组", "100", "10"), c.text, row("单轴-双轮组", "100", "5")};
        const AxleLoadTableConversion conversion = convertAxleLoadTable(rows);
        EXPECT_FALSE(conversion.Ns) << c.name;
        EXPECT_EQ(conversion.rows.size(), 3u) << c.name;
        if (conversion.rows.size() != 3u) continue;
        EXPECT_TRUE(conversion.rows[0] && conversion.rows[2]) << c.name << ": good rows still have results";
        EXPECT_FALSE(conversion.rows[1]) << c.name;
        EXPECT_EQ(conversion.faults.size(), c.faults.size()) << c.name;
        if (conversion.faults.size() != c.faults.size()) continue;
        for (std::size_t i = 0; i < c.faults.size(); ++i) {
            EXPECT_EQ(conversion.faults[i].row, 1u) << c.name;
            EXPECT_EQ(conversion.faults[i].kind, c.faults[i].first) << c.name;
            EXPECT_EQ(conversion.faults[i].column, c.faults[i].second) << c.name;
        }
        if (c.firstMessage) {
            EXPECT_EQ(conversion.faults[0].message, c.firstMessage) << c.name;
        }
        // Reading a single row has to refuse the same cases by throwing. That includes the load of
        // 1e30, whose cells are valid numbers by themselves, so reading the cells alone is not
        // enough to refuse it.
        EXPECT_THROW(axleGroupFromText(c.text, 1), AxleLoadError) << c.name;
    }
}

// At 100 kN both rows contribute 1e308, which a double holds. Their sum of 2e308 does not fit, so
// the fault belongs to row 1, the one whose addition crosses the limit.
TEST(ConvertAxleLoadTable, ATotalBeyondADoubleIsAFaultOfTheRowWhereItOverflows) {
    const std::vector<AxleGroupText> rows{row("单轴-双轮组", "100", "1e308"), row("单轴-双轮组", "100", "1e308")};
    const AxleLoadTableConversion conversion = convertAxleLoadTable(rows);
    EXPECT_FALSE(conversion.Ns);
    ASSERT_EQ(conversion.faults.size(), 1u);
    EXPECT_EQ(conversion.faults[0].row, 1u);
    EXPECT_EQ(conversion.faults[0].kind, AxleLoadFault::Kind::overflow);
}

// Shows what a cell may hold: a short type name, blanks around the text, and E notation, where
// 1.5e2 is a count of 150.
TEST(ConvertAxleLoadTable, TypedRowsGiveTheGroupsTheyName) {
    const AxleGroup group = axleGroupFromText({"黄河JN150", " 双轴双轮 ", " 160 ", "1.5e2"}, 0);
    EXPECT_EQ(group.vehicle, "黄河JN150");
    EXPECT_EQ(group.axleType, AxleType::tandemAxleDualWheels);
    EXPECT_EQ(group.loadKN, 160);
    EXPECT_EQ(group.dailyCount, 150);
}

// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 2138.5 gives 2138. A
// count as large as 1e16 comes out in E notation, so the text is not digits alone at every size.
TEST(InitialAxleLoadsText, NsIsRoundedHalfToEvenToWholeAxles) {
    struct Case {
        double Ns;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {0.4999, "0"},
        {0.5, "0"},
        {1.5, "2"},
        {2.5, "2"},
        {5.18766046191471, "5"},
        {2139.26916993732, "2139"},
        {2138.5, "2138"},
        {1234567.5, "1234568"},
        {1e16, "1E+16"},
    };
    for (const Case& c : cases) EXPECT_EQ(initialAxleLoadsText(c.Ns), c.text) << c.Ns;
}

}  // namespace
}  // namespace korvane
