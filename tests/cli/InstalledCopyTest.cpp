// The checker as an installed copy meets it: version, manual page, and where
// its report goes when it lies in a bin folder with ../share/korvane/installed.
#include "CheckerRun.h"

#include <KorvaneVersion.h>

#include <regex>
#include <set>

namespace korvane {
namespace {

// Gathers capture group 1 of each match, so the pattern needs one group around the option. The
// result is a set because the two texts may repeat an option or order them differently.
std::set<std::string> longOptions(const std::string& text, const std::regex& option) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

TEST_F(Checker, TheManualPageListsTheOptionsOfHelp) {
    const CheckerRun help = run({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> helpOptions = longOptions(help.out, std::regex(R"((--[a-z][a-z-]*))"));
    // In the scdoc source an option is set in bold: *--name*.
    const std::set<std::string> pageOptions =
        longOptions(readFile(KORVANE_CHECK_MAN_SOURCE), std::regex(R"(\*(--[a-z][a-z-]*)\*)"));
    // An option missing from either text fails here; the check after it rules out two empty sets,
    // which would agree as well.
    EXPECT_EQ(helpOptions, pageOptions);
    EXPECT_TRUE(helpOptions.contains("--version"));
}

TEST_F(Checker, PrintsTheProjectVersion) {
    const CheckerRun r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "korvane-check " + std::string(korvaneVersion) + "\n");
}

// Lays out an installed copy in the scratch folder: the program in usr/bin and the marker
// usr/share/korvane/installed, found relative to it. A test passes home_ as the environment of the
// run, alone or with more variables after it.
class InstalledChecker : public Checker {
protected:
    void SetUp() override {
        Checker::SetUp();
        fs::create_directories(dir_ / "root/usr/bin");
        fs::create_directories(dir_ / "root/usr/share/korvane");
        fs::create_directories(dir_ / "home");
        std::ofstream(dir_ / "root/usr/share/korvane/installed");
        fs::copy_file(KORVANE_CHECK, dir_ / "root/usr/bin/korvane-check");
        program_ = (dir_ / "root/usr/bin/korvane-check").string();
        // Both variables are set, so that neither the home nor the configuration of whoever runs
        // the tests decides where a report goes.
        home_ = "HOME=" + shellQuoted((dir_ / "home").string()) + " XDG_CONFIG_HOME=";
    }
    bool besideTheProgram() const { return fs::exists(dir_ / "root/usr/bin/计算书.Doc"); }
    std::string home_;
};

// The shipped library lies beside the program in a build folder and in
// share/korvane for an installed copy; the user's adds to either.
TEST_F(Checker, ABuildFolderCopyFindsTheVehicleLibraryBesideItself) {
    // XDG_DATA_HOME names a folder that does not exist, so no vehicle library of the user's own
    // can change the 1325.
    const CheckerRun r = run({"--axle-loads", std::string(KORVANE_EXAMPLES) + "/vehicle-traffic-survey.csv"}, "",
                             "XDG_DATA_HOME=" + shellQuoted((dir_ / "nowhere").string()));
    EXPECT_NE(r.status, 2) << r.err;
    EXPECT_NE(r.out.find("初期标准轴载取 1325 次/日"), std::string::npos) << r.out;
}

TEST_F(InstalledChecker, ReadsTheVehicleLibraryFromShareAndTheUsersOverIt) {
    std::ofstream(dir_ / "survey.csv") << "车型,日作用次数\n解放CA10B,320\n";
    const std::vector<std::string> args{"--axle-loads", (dir_ / "survey.csv").string(), "--json"};
    const std::string environment = home_ + " XDG_DATA_HOME=" + shellQuoted((dir_ / "data").string());
    // SetUp puts no vehicles.csv into share, so this run has to fail and name the path it tried.
    // The shipped and the user's library are added only afterwards, each followed by a run of its
    // own.
    const CheckerRun missing = run(args, "", environment);
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("无法读取车型库“" + (dir_ / "root/usr/share/korvane/vehicles.csv").string()),
              std::string::npos)
        << missing.err;

    fs::copy_file(fs::path(KORVANE_DATA) / "vehicles.csv", dir_ / "root/usr/share/korvane/vehicles.csv");
    const CheckerRun shipped = run(args, "", environment);
    EXPECT_NE(shipped.status, 2) << shipped.err;
    EXPECT_NE(
        shipped.out.find(R"({"vehicle":"解放CA10B","model":"解放CA10B","axleType":"单轴-双轮组","loadKN":"60.85")"),
        std::string::npos)
        << shipped.out;

    fs::create_directories(dir_ / "data/korvane");
    // The same vehicle as in the shipped library, with 64 in place of 60.85 for its second axle
    // group. The answer has to show 64, so the user's entry replaces the shipped one.
    std::ofstream(dir_ / "data/korvane/vehicles.csv")
        << "车型,轴组,来源,状态\n解放CA10B,单轴-单轮 20 + 单轴-双轮组 64,,自定义\n";
    const CheckerRun own = run(args, "", environment);
    EXPECT_NE(own.out.find(R"("axleType":"单轴-双轮组","loadKN":"64")"), std::string::npos) << own.out;
}

TEST_F(InstalledChecker, WritesIntoTheDocumentsFolderWithoutADataFile) {
    const CheckerRun r = run({"--report"}, "", home_);
    // Status 1 means that the start-up inputs are inadequate, not that the run failed; the report
    // is written all the same. SetUp makes no Documents folder, so the program has to create it.
    EXPECT_EQ(r.status, 1) << r.err;
    const fs::path report = dir_ / "home/Documents/计算书.Doc";
    EXPECT_TRUE(fs::exists(report));
    EXPECT_NE(r.out.find(report.string()), std::string::npos) << "the completion message names the path";
    EXPECT_FALSE(besideTheProgram());
}

TEST_F(InstalledChecker, FollowsTheXdgDocumentsSetting) {
    fs::create_directories(dir_ / "config");
    // The file holds $HOME literally, and the program has to expand it to arrive at home/文档.
    std::ofstream(dir_ / "config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    const CheckerRun r = run({"--report"}, "",
                             "HOME=" + shellQuoted((dir_ / "home").string()) +
                                 " XDG_CONFIG_HOME=" + shellQuoted((dir_ / "config").string()));
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "home/文档/计算书.Doc"));
}

TEST_F(InstalledChecker, WritesBesideTheDataFileItReadOrWrote) {
    fs::create_directories(dir_ / "designs/saved");
    ASSERT_EQ(run({"--write-data-file", (dir_ / "designs/a.hd1").string()}, "", home_).status, 1);

    EXPECT_EQ(run({(dir_ / "designs/a.hd1").string(), "--report"}, "", home_).status, 1);
    EXPECT_TRUE(fs::exists(dir_ / "designs/计算书.Doc"));

    EXPECT_EQ(run({(dir_ / "designs/a.hd1").string(), "--write-data-file", (dir_ / "designs/saved/b.hd1").string(),
                   "--report"},
                  "", home_)
                  .status,
              1);
    EXPECT_TRUE(fs::exists(dir_ / "designs/saved/计算书.Doc")) << "the file written last wins";

    // Designing over a range finds an adequate thickness, so this run exits with 0 where the plain
    // checks gave 1. With no data file, the report goes to Documents again.
    EXPECT_EQ(run({"--design", "--report"}, "", home_).status, 0);
    EXPECT_TRUE(fs::exists(dir_ / "home/Documents/计算书.Doc"));
    EXPECT_FALSE(besideTheProgram());
}

// There is no share/korvane/installed next to the copy folder, so this copy does not count as
// installed. HOME is the scratch folder, so a report sent to Documents would miss the path checked
// here.
TEST_F(Checker, ACopyInItsOwnFolderWritesBesideItself) {
    fs::create_directories(dir_ / "copy");
    fs::copy_file(KORVANE_CHECK, dir_ / "copy/korvane-check");
    program_ = (dir_ / "copy/korvane-check").string();
    EXPECT_EQ(run({"--report"}, "", "HOME=" + shellQuoted(dir_.string())).status, 1);
    EXPECT_TRUE(fs::exists(dir_ / "copy/计算书.Doc"));
}

}  // namespace
}  // namespace korvane
