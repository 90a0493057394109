// The checker as an installed copy meets it: version, manual page, and where
// its report goes when it lies in a bin folder with ../share/korvane/installed.
#include "CheckerRun.h"

#include <KorvaneVersion.h>

#include <regex>
#include <set>

namespace korvane {
namespace {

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
    EXPECT_EQ(helpOptions, pageOptions);
    EXPECT_TRUE(helpOptions.contains("--version"));
}

TEST_F(Checker, PrintsTheProjectVersion) {
    const CheckerRun r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "korvane-check " + std::string(korvaneVersion) + "\n");
}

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
        home_ = "HOME=" + shellQuoted((dir_ / "home").string()) + " XDG_CONFIG_HOME=";
    }
    bool besideTheProgram() const { return fs::exists(dir_ / "root/usr/bin/计算书.Doc"); }
    std::string home_;
};

TEST_F(InstalledChecker, WritesIntoTheDocumentsFolderWithoutADataFile) {
    const CheckerRun r = run({"--report"}, "", home_);
    EXPECT_EQ(r.status, 1) << r.err;
    const fs::path report = dir_ / "home/Documents/计算书.Doc";
    EXPECT_TRUE(fs::exists(report));
    EXPECT_NE(r.out.find(report.string()), std::string::npos) << "the completion message names the path";
    EXPECT_FALSE(besideTheProgram());
}

TEST_F(InstalledChecker, FollowsTheXdgDocumentsSetting) {
    fs::create_directories(dir_ / "config");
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

    EXPECT_EQ(run({"--design", "--report"}, "", home_).status, 0);
    EXPECT_TRUE(fs::exists(dir_ / "home/Documents/计算书.Doc"));
    EXPECT_FALSE(besideTheProgram());
}

TEST_F(Checker, ACopyInItsOwnFolderWritesBesideItself) {
    fs::create_directories(dir_ / "copy");
    fs::copy_file(KORVANE_CHECK, dir_ / "copy/korvane-check");
    program_ = (dir_ / "copy/korvane-check").string();
    EXPECT_EQ(run({"--report"}, "", "HOME=" + shellQuoted(dir_.string())).status, 1);
    EXPECT_TRUE(fs::exists(dir_ / "copy/计算书.Doc"));
}

}  // namespace
}  // namespace korvane
