// The shipped vehicle library against the published figures it was built
// from, reading and merging libraries, and surveys by vehicle.
#include "datafile/VehicleLibrary.h"

#include "datafile/AxleLoadTable.h"
#include "datafile/VehicleSurvey.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

const fs::path shippedLibrary = fs::path(KORVANE_DATA) / "vehicles.csv";
const fs::path examples(KORVANE_EXAMPLES);

// How the rear axles become groups: one is a lone axle, close makes a single multi-axle group,
// apart gives each axle its own group, and unknown leaves the choice open in the model.
enum Spacing { one, close, apart, unknown };

// The reference's figures, as published: front and one rear axle in kN, the
// number of rear axles and how the source marks their spacing.
struct Published {
    const char* model;
    // Loads are text because the library must hold the published digits: "49.00" and "49" would
    // compare as different.
    const char* front;
    const char* rear;
    int rearAxles;
    Spacing spacing;
    const char* sources;
    // Selects the status text the library row must carry.
    bool confirmed;
};

// The order matters: the shipped file is compared with this table index by index, so a model added
// to one must be added at the same place in the other.
const Published published[] = {
    {"北京BJ130", "13.55", "27.2", 1, one, "V1 V2 V6 V7", true},
    {"解放CA10B", "19.40", "60.85", 1, one, "V1 V3 V9", true},
    {"东风EQ140", "23.7", "69.2", 1, one, "V1 V2 V6", true},
    {"黄河JN150", "49.00", "101.60", 1, one, "V3 V5 V9 V4", true},
    {"太脱拉138", "51.4", "80", 2, close, "V3 V4", true},
    {"黄河JN362", "63", "127", 1, one, "V3 V4", true},
    {"东风SP9250", "50.7", "113.3", 3, apart, "V2 V6 V7", true},
    {"东风KM340", "24.6", "67.8", 1, one, "V1 V3 V8", true},
    {"日野FC164", "23.9", "71", 1, one, "V1 V3", true},
    {"切贝尔D350", "24.00", "48.00", 1, one, "V1 V5", true},
    {"江淮HF140A", "18.9", "41.8", 1, one, "V1 V8", true},
    {"五十铃NPR595G", "23.5", "44", 1, one, "V1 V8", true},
    {"三菱FR415", "30", "51", 1, one, "V1 V8", true},
    {"黄河JN163", "58.6", "114", 1, one, "V2", false},
    {"黄河JN360", "50", "110", 2, close, "V2", false},
    {"四平SPK6150", "38", "77.8", 2, apart, "V2", false},
    {"红岩CQ30290", "62", "119", 2, close, "V7", false},
    {"日野KB222", "50.2", "104.3", 1, one, "V3", false},
    {"日野KF300D", "40.75", "79.00", 2, unknown, "V5", false},
    {"太脱拉111", "38.70", "74.00", 2, unknown, "V5", false},
    {"黄海DD680", "49", "91.5", 1, one, "V6", false},
    {"东风SP9135B", "20.1", "72.6", 2, apart, "V8", false},
    {"五十铃EXR18L", "60", "100", 3, apart, "V8", false},
    {"江淮HF150", "45.1", "101.2", 1, one, "V8", false},
    {"江淮AL6600", "17", "26.5", 1, one, "V2", false},
    {"依士兹TD50", "42.20", "80.00", 1, one, "V1 V9", false},
    {"成都CD130", "13.60", "27.20", 1, one, "V1", false},
    {"金杯SY132", "12.80", "27.60", 1, one, "V1", false},
    {"金杯SY450", "11.80", "28.00", 1, one, "V1", false},
    {"菲亚特50NC-A", "21.80", "35.00", 1, one, "V1", false},
    {"跃进NJ131", "20.20", "38.20", 1, one, "V1", false},
    {"跃进NJ134A", "13.30", "43.10", 1, one, "V1", false},
    {"奔驰LPK709", "22.00", "44.00", 1, one, "V1", false},
    {"三菱T653B", "29.30", "48.00", 1, one, "V1", false},
    {"喀什布阡131", "18.00", "50.25", 1, one, "V1", false},
    {"切贝尔D420", "28.20", "54.80", 1, one, "V1", false},
    {"交通SH141", "25.55", "55.10", 1, one, "V1", false},
    {"五十铃FSR113N", "36.00", "55.50", 1, one, "V1", false},
    {"依维柯7913", "29.00", "56.50", 1, one, "V1", false},
    {"解放CA340", "22.10", "56.60", 1, one, "V1", false},
    {"雷诺JN75", "30.50", "58.50", 1, one, "V1", false},
    {"吉尔130", "25.75", "59.50", 1, one, "V1", false},
    {"解放DD341", "21.80", "61.00", 1, one, "V1", false},
    {"扶桑T653ZD", "31.00", "63.00", 1, one, "V1", false},
    {"东风LZ341", "29.50", "64.50", 1, one, "V1", false},
    {"东风LZ340", "27.00", "64.60", 1, one, "V1", false},
    {"奔驰LPK913", "27.00", "66.00", 1, one, "V1", false},
    {"解放SP3101", "26.00", "67.10", 1, one, "V1", false},
    {"布切奇5BR2N", "24.55", "67.95", 1, one, "V1", false},
    {"东风SP3090", "24.50", "68.00", 1, one, "V1", false},
    {"东风DD347", "24.00", "68.10", 1, one, "V1", false},
    {"解放DD349", "26.00", "68.20", 1, one, "V1", false},
    {"东风AS141DL", "25.00", "68.30", 1, one, "V1", false},
    {"解放AS141DL", "25.00", "68.30", 1, one, "V1", false},
    {"东风XQD3090", "24.60", "68.40", 1, one, "V1", false},
    {"山西SX341", "23.70", "68.70", 1, one, "V1", false},
    {"解放CA/CQ340", "23.30", "68.80", 1, one, "V1", false},
    {"切贝尔D45.01", "32.00", "69.00", 1, one, "V1", false},
    {"东风LZ141", "26.00", "69.10", 1, one, "V1", false},
    {"东风KM140C", "23.60", "69.30", 1, one, "V1", false},
    {"依发W50L/K3SK5", "30.00", "70.00", 1, one, "V1", false},
    {"解放CA390", "35.00", "70.15", 1, one, "V1", false},
    {"解放CA15", "20.97", "70.38", 1, one, "V1", false},
    {"东风EQ340", "24.20", "70.40", 1, one, "V1", false},
    {"东风ZQ3090", "24.20", "70.40", 1, one, "V1", false},
    {"依发W50L/K", "25.60", "70.40", 1, one, "V1", false},
    {"菲亚特650E", "33.00", "72.00", 1, one, "V1", false},
    {"丰田FDA110L", "35.00", "75.00", 1, one, "V1", false},
    {"星牌STAR2000", "37.00", "76.00", 1, one, "V1", false},
    {"尼桑CK10G", "39.25", "76.00", 1, one, "V1", false},
};

// The reference's rule for turning a model into groups.
VehicleModel expectedModel(const Published& p) {
    // The front axle is the first group, with single wheels, whatever the rear axles are.
    VehicleModel model{p.model,
                       {{AxleType::singleAxleSingleWheel, p.front}},
                       std::nullopt,
                       p.sources,
                       std::string(p.confirmed ? vehicleConfirmed : vehicleSingleSource)};
    const double rear = std::stod(p.rear);
    switch (p.spacing) {
    case one: model.groups.push_back({AxleType::singleAxleDualWheels, p.rear}); break;
    case close: {
        // A close group carries the sum of its axles: 太脱拉138 has 2 axles of 80 kN and becomes one
        // tandem of 160. Going through int writes "160", where to_string of a double would write
        // "160.000000".
        const double total = p.rearAxles * rear;
        model.groups.push_back({p.rearAxles == 2 ? AxleType::tandemAxleDualWheels : AxleType::tripleAxleDualWheels,
                                std::to_string(static_cast<int>(total))});
        // Guards the cast above, which would silently drop a fraction if a table row with one were
        // added.
        EXPECT_EQ(total, static_cast<int>(total)) << p.model << ": the tandems of the reference are whole kN";
        break;
    }
    case apart:
        // 东风SP9250 gets three groups of 113.3 here, four with its front axle. The load text is
        // copied unchanged, as nothing is summed.
        for (int i = 0; i < p.rearAxles; ++i) model.groups.push_back({AxleType::singleAxleDualWheels, p.rear});
        break;
    // No rear group is added; the axle count and load are kept apart until someone chooses the
    // spacing, as for 日野KF300D with 2 axles of 79.00.
    case unknown: model.unspaced = UnspacedRearAxles{p.rearAxles, p.rear}; break;
    }
    return model;
}

TEST(VehicleLibrary, ShippedFileHoldsExactlyThePublishedModelsByTheRule) {
    const VehicleLibrary library = readVehicleLibrary(shippedLibrary.string(), false);
    // Has to stop the test on a mismatch, since the loop indexes the library by the length of the
    // published table.
    ASSERT_EQ(library.models().size(), std::size(published));
    std::size_t confirmed = 0;
    for (std::size_t i = 0; i < std::size(published); ++i) {
        EXPECT_EQ(library.models()[i], expectedModel(published[i])) << published[i].model;
        confirmed += published[i].confirmed;
    }
    EXPECT_EQ(confirmed, 13u);
    // Left out: the two disagreeing rows of one model, and models published without loads.
    for (const char* absent : {"解放CA141", "解放CA30A", "交通SH361", "黄河JN162", "日野KB211", "跃进230"}) {
        EXPECT_EQ(library.find(absent), nullptr) << absent;
    }
    // The file is as the program writes it, so a saved user library reads the same way.
    EXPECT_EQ(formatVehicleLibrary(library.models()), readFile(shippedLibrary));
}

// A model's groups cell of `count` single axles.
std::string singleAxles(std::size_t count) {
    std::string cell;
    // The plus sign goes before each group but the first, so a count of 2 gives "单轴-单轮 1+单轴-单轮 1".
    for (std::size_t i = 0; i < count; ++i) cell += i ? "+单轴-单轮 1" : "单轴-单轮 1";
    return cell;
}

TEST(VehicleLibrary, BadRowsNameTheirLine) {
    const std::string header = "车型,轴组,来源,状态\n";
    const std::string longName(vehicleNameLengthLimit + 1, 'N');
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {header + "甲," + singleAxles(230000) + ",,\n", "第2行：车型“甲”的轴组超过了每个车型 32 个的上限"},
        {header + "甲," + singleAxles(30) + "+3×79（间距不明）,,\n", "第2行：车型“甲”的轴组超过了每个车型 32 个的上限"},
        {header + longName + ",单轴-单轮 1,,\n", "第2行：车型名称超过了 64 个字符的上限"},
        {"车型,轴组,来源,状态\n甲,单轴-单轮 10 + 四轴 20,,\n", "第2行：轴组“四轴 20”应为轴型和轴载"},
        {"车型,轴组,来源,状态\n甲,单轴-单轮 十,,\n", "第2行：轴组“单轴-单轮 十”的轴载不是一个有效的数值"},
        {"车型,轴组,来源,状态\n\n甲,2×79（间距不明） + 单轴-单轮 10,,\n", "第3行：间距不明的后轴应为最后一个轴组"},
        {"车型,轴组,来源,状态\n甲,5×79（间距不明）,,\n", "第2行：轴组“5×79（间距不明）”应写作"},
        {"车型,轴组,来源,状态\n甲,单轴-单轮 10,,\n甲,单轴-单轮 11,,\n", "第3行：车型“甲”出现了两次"},
        {"车型,轴组\n", "第1行：表头中缺少“来源”列"},
    };
    for (const auto& c : cases) {
        try {
            parseVehicleLibrary(c.bytes, "lib.csv");
            ADD_FAILURE() << c.message;
        } catch (const VehicleLibraryError& error) {
            // Searches for the library name directly followed by the expected text, so the message
            // may go on after it, for instance with the correct way to write a group.
            EXPECT_NE(std::string(error.what()).find("车型库“lib.csv”" + c.message), std::string::npos) << error.what();
            // Counts bytes, and holds even for the cell of 230000 groups.
            EXPECT_LT(std::string(error.what()).size(), 200u) << "no cell is echoed whole";
        }
    }
    // At the limits themselves.
    const std::string name = std::string(vehicleNameLengthLimit - 1, 'N') + "车";
    const VehicleLibrary full =
        parseVehicleLibrary(header + name + "," + singleAxles(vehicleGroupLimit) + ",,\n", "lib.csv");
    ASSERT_NE(full.find(name), nullptr);
    EXPECT_EQ(full.find(name)->groups.size(), vehicleGroupLimit);
}

TEST(VehicleLibrary, ReadsALibraryAtItsByteCapWithEveryModelFound) {
    std::string bytes = "车型,轴组,来源,状态\n";
    std::vector<std::string> names;
    // Fills close to 4 MiB, about eighty thousand rows, so a lookup or duplicate check that scans
    // all earlier rows would show up as a very slow test.
    for (std::size_t i = 0; bytes.size() < (std::size_t{4} << 20) - 40; ++i) {
        // Names must differ, because a repeated one is refused. 1000003 is prime and i stays below
        // it, so no remainder recurs, yet they come unsorted: i = 1 gives 7919 and i = 127 gives
        // 5710.
        names.push_back("车型" + std::to_string(i * 7919 % 1000003));
        bytes += names.back() + ",单轴-单轮 20+单轴-双轮组 60,,\n";
    }
    const VehicleLibrary library = parseVehicleLibrary(bytes, "lib.csv");
    ASSERT_EQ(library.models().size(), names.size());
    // Checks a sample spread over the whole library instead of every row.
    for (std::size_t i = 0; i < names.size(); i += 997) {
        ASSERT_NE(library.find(names[i]), nullptr) << names[i];
        // Comparing addresses shows that find leads to the very entry at index i, not to a copy or
        // an equal model elsewhere.
        EXPECT_EQ(&*library.find(names[i]), &library.models()[i]);
    }
    EXPECT_THROW(parseVehicleLibrary(bytes + names[names.size() / 2] + ",单轴-单轮 1,,\n", "lib.csv"),
                 VehicleLibraryError)
        << "a repeated name far from its first row";
}

TEST(VehicleLibrary, UserLibraryAddsModelsAndReplacesOnesOfTheSameName) {
    support::ScratchFolder dir;
    // The test does not create the folders data and korvane, so the first save has to.
    const std::string user = (dir / "data" / "korvane" / "vehicles.csv").string();
    EXPECT_EQ(loadVehicleLibrary(shippedLibrary.string(), user).models(),
              readVehicleLibrary(shippedLibrary.string(), false).models())
        << "no user library yet";

    // Shares its name with a shipped model, so merging has to replace that one; the model after it
    // has a new name and has to be appended.
    const VehicleModel own{"解放CA10B",
                           {{AxleType::singleAxleSingleWheel, "20"}, {AxleType::singleAxleDualWheels, "65"}},
                           std::nullopt,
                           "",
                           std::string(vehicleOwn)};
    const VehicleModel added{"自卸车甲",
                             {{AxleType::singleAxleSingleWheel, "30"}, {AxleType::tripleAxleDualWheels, "300"}},
                             std::nullopt,
                             "",
                             std::string(vehicleOwn)};
    saveUserVehicle(user, own);
    saveUserVehicle(user, added);
    // Saving the same name again must leave one entry. A second row would make the user library
    // unreadable, since repeated names are refused.
    saveUserVehicle(user, added);
    EXPECT_EQ(readVehicleLibrary(user, false).models(), (std::vector{own, added}));

    const VehicleLibrary library = loadVehicleLibrary(shippedLibrary.string(), user);
    const VehicleLibrary shipped = readVehicleLibrary(shippedLibrary.string(), false);
    // Two user models add only one entry, because the other takes over a shipped place.
    ASSERT_EQ(library.models().size(), shipped.models().size() + 1);
    EXPECT_EQ(*library.find("解放CA10B"), own);
    EXPECT_EQ(library.models()[1], own) << "in the shipped model's place";
    EXPECT_EQ(library.models().back(), added);

    // A model the library could not read back is not saved.
    VehicleModel tooMany = added;
    tooMany.groups.resize(vehicleGroupLimit + 1, added.groups.front());
    EXPECT_THROW(saveUserVehicle(user, tooMany), VehicleLibraryError);
    // One group is kept from here on, so only the name of 65 characters can be the reason for
    // refusal.
    tooMany.name = std::string(vehicleNameLengthLimit + 1, 'N');
    tooMany.groups.resize(1);
    EXPECT_THROW(saveUserVehicle(user, tooMany), VehicleLibraryError);
    // Both refused saves must leave the file as it was, not truncated or half written.
    EXPECT_EQ(readVehicleLibrary(user, false).models(), (std::vector{own, added}));

    // A shipped name is replaced once; twice in the user's file is a fault of the second row.
    const auto loadError = [&](const std::string& bytes) -> std::string {
        // Overwrites the user library, so the models saved earlier in this test are gone from here
        // on.
        writeFile(user, bytes);
        try {
            loadVehicleLibrary(shippedLibrary.string(), user);
        } catch (const VehicleLibraryError& error) {
            return error.what();
        }
        // Reached when the load succeeds. No expected text is found in an empty string, so the
        // callers' checks then fail as they should.
        return "";
    };
    EXPECT_NE(loadError("车型,轴组,来源,状态\n解放CA10B,单轴-单轮 1,,\n解放CA10B,单轴-单轮 2,,\n")
                  .find("第3行：车型“解放CA10B”出现了两次"),
              std::string::npos);
    EXPECT_NE(loadError("车型,轴组,来源,状态\n解放CA10B,单轴-单轮 十,,\n").find("第2行：轴组“单轴-单轮 十”的轴载"),
              std::string::npos);

    writeFile(user, "车型,轴组,来源,状态\n乙,单轴-单轮\n");
    EXPECT_THROW(loadVehicleLibrary(shippedLibrary.string(), user), VehicleLibraryError)
        << "a broken user library is reported, not skipped";
    // Only the user library may be absent; without the shipped one the load fails.
    EXPECT_THROW(loadVehicleLibrary((dir / "missing.csv").string(), ""), VehicleLibraryError);
    // A folder exists at this path, so it must not be treated like a user library that has not
    // been made yet.
    fs::create_directories(dir / "folder.csv");
    EXPECT_THROW(loadVehicleLibrary(shippedLibrary.string(), (dir / "folder.csv").string()), VehicleLibraryError);
    // A FIFO would wait for a writer for ever, and a device would never end.
    ASSERT_EQ(mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
    for (const std::string& special : {(dir / "pipe.csv").string(), std::string("/dev/zero")}) {
        EXPECT_THROW(loadVehicleLibrary(shippedLibrary.string(), special), VehicleLibraryError) << special;
    }
}

// Handed to the survey loader as a function, so the file is read only if the loader calls it. Each
// call reads the file again.
VehicleLibrary shipped() { return readVehicleLibrary(shippedLibrary.string(), false); }

// The message for one row of an unknown model.
std::string unknownMessage(const std::string& name) {
    try {
        // The heading without axle type and load makes the row one by vehicle. The name goes in
        // unquoted, so it must hold no comma, quote or line break.
        expandVehicleRows(parseAxleLoadTable("车型,日作用次数\n" + name + ",1\n"), shipped());
    } catch (const AxleLoadTableError& error) {
        return error.what();
    }
    return "";
}

TEST(VehicleSurvey, GivesTheNsOfTheSameSurveyWrittenAxleByAxle) {
    support::ScratchFolder dir;
    // The example by vehicle, written out by hand with the library's figures.
    writeFile(dir / "by-axle.csv",
              "车型,轴型,轴载(kN),日作用次数\n"
              "解放CA10B,单轴-单轮,19.40,320\n解放CA10B,单轴-双轮组,60.85,320\n"
              "东风EQ140,单轴-单轮,23.7,450\n东风EQ140,单轴-双轮组,69.2,450\n"
              "黄河JN150,单轴-单轮,49.00,260\n黄河JN150,单轴-双轮组,101.60,260\n"
              "太脱拉138,单轴-单轮,51.4,120\n太脱拉138,双轴-双轮组,160,120\n"
              "东风SP9250,单轴-单轮,50.7,40\n东风SP9250,单轴-双轮组,113.3,40\n"
              "东风SP9250,单轴-双轮组,113.3,40\n东风SP9250,单轴-双轮组,113.3,40\n"
              "四平SPK6150,单轴-单轮,38,60\n四平SPK6150,单轴-双轮组,77.8,60\n四平SPK6150,单轴-双轮组,77.8,60\n"
              "交通SH361 前轴,单轴-单轮,60.00,90\n交通SH361 后轴,双轴-双轮组,220.00,90\n");
    const AxleLoadSurvey byAxle = loadAxleLoadSurvey((dir / "by-axle.csv").string());
    const AxleLoadSurvey byVehicle = loadAxleLoadSurvey((examples / "vehicle-traffic-survey.csv").string(), shipped);
    // Order counts as well: each survey row is replaced in place by its groups, front axle first,
    // and 交通SH361, already written by axle, keeps its two rows at the end.
    EXPECT_EQ(byVehicle.table.rows, byAxle.table.rows);
    // Exact equality of the sums is reasonable because both surveys hold the same rows in the same
    // order.
    EXPECT_EQ(byVehicle.conversion.Ns, byAxle.conversion.Ns);
    EXPECT_EQ(byVehicle.table.lines[0], 2u);
    EXPECT_EQ(byVehicle.table.lines[1], 2u) << "each group on its survey row's line";
    // Has one entry for each expanded row: the library model it came from, or an empty string
    // where the survey gave the axle itself.
    EXPECT_EQ(byVehicle.models.front(), "解放CA10B");
    EXPECT_EQ(byVehicle.models.back(), "") << "a row of its own";
    // Counts survey rows by vehicle, not groups: six models were expanded, and the two 交通SH361
    // rows are not among them.
    EXPECT_EQ(byVehicle.vehicles.size(), 6u);
    EXPECT_TRUE(byAxle.vehicles.empty());

    // The short header; the library is not read for a survey without vehicle rows.
    writeFile(dir / "short.csv", "vehicle,dailyCount\n太脱拉138,120\n");
    // One row becomes two, and both repeat its daily count of 120, since every group of the
    // vehicle passes that often.
    EXPECT_EQ(loadAxleLoadSurvey((dir / "short.csv").string(), shipped).table.rows,
              (std::vector<AxleGroupText>{{"太脱拉138", "单轴-单轮", "51.4", "120"},
                                          {"太脱拉138", "双轴-双轮组", "160", "120"}}));
    writeFile(dir / "half.csv", "车型,轴型,日作用次数\n太脱拉138,,120\n");
    EXPECT_THROW(loadAxleLoadSurvey((dir / "half.csv").string(), shipped), AxleLoadTableError)
        << "only a header without both 轴型 and 轴载 is by vehicle";
    EXPECT_NO_THROW(loadAxleLoadSurvey((examples / "mixed-traffic-survey.csv").string(),
                                       []() -> VehicleLibrary { throw VehicleLibraryError("not needed"); }));
}

TEST(VehicleSurvey, UnknownModelsAndUnchosenSpacingNameTheirRows) {
    support::ScratchFolder dir;
    writeFile(dir / "survey.csv", "车型,日作用次数\n解放CA10B,10\n\n解放CA1O8,3\n日野KF300D,4\n");
    try {
        loadAxleLoadSurvey((dir / "survey.csv").string(), shipped);
        ADD_FAILURE() << "no error";
    } catch (const AxleLoadTableError& error) {
        ASSERT_EQ(error.problems().size(), 2u);
        EXPECT_EQ(error.problems()[0].line, 4u);
        // Nearest names come first: 解放CA10B and 解放CA15 are two edits away, 解放CA340 three.
        EXPECT_EQ(
            error.problems()[0].message,
            "第4行：车型“解放CA1O8”不在车型库中，最接近的有解放CA10B、解放CA15、解放CA340；或按轴组填写轴型和轴载");
        EXPECT_EQ(error.problems()[1].line, 5u);
        // The message works out the choice for the engineer: two close axles of 79.00 make a
        // tandem of 158.
        EXPECT_NE(error.problems()[1].message.find("间距小于 3 m 时为单轴-单轮 40.75 + 双轴-双轮组 158"),
                  std::string::npos)
            << error.problems()[1].message;
    }
    // A row by vehicle with a bad count is one fault, whatever its model's groups.
    writeFile(dir / "negative.csv", "车型,日作用次数\n黄河JN150,-5\n太脱拉138,4\n");
    try {
        loadAxleLoadSurvey((dir / "negative.csv").string(), shipped);
        ADD_FAILURE() << "no error";
    } catch (const AxleLoadTableError& error) {
        // A whole-string comparison, so a second problem for the other group of 黄河JN150 would show
        // up in the text.
        EXPECT_STREQ(error.what(), "第2行：“日作用次数”的值“-5”不能为负数");
    }
    // The dialog asks the engineer and passes the answer on.
    const AxleLoadTableFile table = readAxleLoadTable((dir / "survey.csv").string());
    const AxleLoadTableFile known{{table.rows[0], table.rows[2]}, {2, 5}};
    const VehicleSurveyRows rows = expandVehicleRows(known, shipped(), {{"日野KF300D", RearAxleSpacing::apart}});
    // Two groups for 解放CA10B and three for 日野KF300D: its front axle and, with the spacing chosen
    // as apart, two single rear axles.
    EXPECT_EQ(rows.table.rows.size(), 5u);
    EXPECT_EQ(rows.table.rows.back(), (AxleGroupText{"日野KF300D", "单轴-双轮组", "79.00", "4"}));
    // Half a row by axle is still a bad row of its own, not a vehicle.
    EXPECT_FALSE(isVehicleRow({"解放CA10B", "单轴-单轮", "", "3"}));
    EXPECT_FALSE(isVehicleRow({"", " ", "", "3"}));
}

TEST(VehicleSurvey, ListsTenUnknownRowsAndCountsTheRest) {
    std::string bytes = "车型,日作用次数\n";
    for (int i = 0; i < 25; ++i) bytes += "车型" + std::to_string(i) + ",1\n";
    bytes += std::string(15 << 20, 'X') + ",1\n";
    try {
        expandVehicleRows(parseAxleLoadTable(bytes), shipped());
        ADD_FAILURE() << "no error";
    } catch (const AxleLoadTableError& error) {
        // Ten rows are listed and an eleventh entry stands for the remaining 26 - 10 = 16, which
        // keeps the error short however many rows fail.
        ASSERT_EQ(error.problems().size(), 11u);
        EXPECT_EQ(error.problems()[9].line, 11u);
        EXPECT_EQ(error.problems()[10].message, "另有 16 行的车型也无法展开，未一一列出");
    }
    // A name beyond the cap is refused without a search, and not echoed.
    try {
        expandVehicleRows(parseAxleLoadTable("车型,日作用次数\n" + std::string(15 << 20, 'X') + ",1\n"), shipped());
        ADD_FAILURE() << "no error";
    } catch (const AxleLoadTableError& error) {
        // The message gives the limit instead of the name, which is 15 MiB long here.
        EXPECT_STREQ(error.what(), "第2行：车型名称超过了 64 个字符的上限，车型库中没有这样的车型");
    }
    const std::string longest(vehicleNameLengthLimit, 'X');
    EXPECT_NE(unknownMessage(longest).find("最接近的有"), std::string::npos) << "a name at the cap is searched";
}

TEST(VehicleSurvey, RowCapCountsTheExpandedGroups) {
    // 解放CA10B has two groups: half the cap in rows fills it.
    std::vector<AxleGroupText> rows(axleLoadTableRowLimit / 2, {"解放CA10B", "", "", "3"});
    // Writing and parsing the rows gives the table its line numbers as well, 2 to 50001.
    AxleLoadTableFile table = parseAxleLoadTable(formatAxleLoadTable(rows));
    // 50000 rows of two groups make exactly 100000, which is still accepted.
    EXPECT_EQ(expandVehicleRows(table, shipped()).table.rows.size(), axleLoadTableRowLimit);
    table.rows.push_back({"解放CA10B", "", "", "3"});
    // Rows and lines must stay equally long, so the added row gets the next line, 50002.
    table.lines.push_back(table.lines.back() + 1);
    try {
        expandVehicleRows(table, shipped());
        ADD_FAILURE() << "no error";
    } catch (const AxleLoadTableError& error) {
        // The row whose groups pass the limit is the one named: here the last, which would bring
        // the total to 100002.
        EXPECT_STREQ(error.what(), ("第" + std::to_string(table.lines.back()) +
                                    "行：按车型展开为轴组后，轴载表超过了 100000 行的上限（每个轴组一行）")
                                       .c_str());
    }
}

}  // namespace
}  // namespace korvane
