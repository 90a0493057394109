/*
 * Checks where a report goes by default: the choice among program, last data and documents
 * folders, and the lookups of the installed mark, documents and home. The choice is a function
 * over given facts, so its table needs no real folders. The lookups run against a scratch folder,
 * the running test binary, or HOME, which a fixture puts back afterwards.
 */
#include "desktop/ReportFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(ReportFolderTest, FollowsTheCopyAndTheLastDataFile) {
    struct Case {
        const char* name;
        bool installed;
        bool programWritable;
        const char* lastDataFolder;
        bool lastWritable;
        const char* expected;
    };
    // Read together, the cases fix an order: the program's folder if the copy is not installed and
    // can write there, else a writable last data folder, else the documents. An installed copy
    // skips /prog even when it could write there.
    const Case cases[] = {
        {"a copy in its own folder writes beside itself", false, true, "/data", true, "/prog"},
        {"an installed copy writes beside the last data file", true, true, "/data", true, "/data"},
        {"an installed copy without a data file writes into the documents", true, true, "", false, "/docs"},
        {"a read-only data folder is skipped", true, false, "/data", false, "/docs"},
        {"a copy that cannot write beside itself goes to the data file", false, false, "/data", true, "/data"},
        {"a copy that cannot write beside itself, no data file", false, false, "", false, "/docs"},
    };
    for (const Case& c : cases) {
        const ReportFolderFacts facts{"/prog",          c.installed,    c.programWritable,
                                      c.lastDataFolder, c.lastWritable, "/docs"};
        EXPECT_EQ(chooseReportFolder(facts), c.expected) << c.name;
    }
}

TEST(ReportFolderTest, ABuildFolderCopyWritesBesideTheProgram) {
    const auto folder = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(programFolder(), folder.string());
    EXPECT_FALSE(isInstalledCopy(programFolder()));
    // Neither argument shows in the result, as this copy is not installed; the build folder must
    // be writable for that.
    EXPECT_EQ(defaultReportPath("/tmp/x.hd1", "/nowhere"), folder.string() + "/计算书.Doc");
}

class ReportFolderOnDisk : public ::testing::Test {
protected:
    // Must stand before root_: members are initialised in the order declared, and root_ reads its
    // path.
    support::ScratchFolder scratch_{"korvane-folder"};
    const fs::path root_ = scratch_.path();
};

TEST_F(ReportFolderOnDisk, AnInstalledCopyIsKnownByItsShareFile) {
    fs::create_directories(root_ / "usr/bin");
    EXPECT_FALSE(isInstalledCopy((root_ / "usr/bin").string()));
    fs::create_directories(root_ / "usr/share/korvane");
    // Creates an empty file, so its presence alone marks the copy as installed.
    std::ofstream(root_ / "usr/share/korvane/installed");
    EXPECT_TRUE(isInstalledCopy((root_ / "usr/bin").string()));
}

TEST_F(ReportFolderOnDisk, DocumentsFolderAsXdgUserDirsKeepsIt) {
    const std::string home = root_.string();
    EXPECT_EQ(xdgDocumentsFolder(home, ""), home + "/Documents");

    fs::create_directories(root_ / ".config");
    // $HOME must turn into the home passed in, as the expected path lies in the scratch folder.
    std::ofstream(root_ / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, ""), home + "/文档");

    fs::create_directories(root_ / "cfg");
    std::ofstream(root_ / "cfg/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/报告\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, (root_ / "cfg").string()), "/srv/报告");

    // The fallback is the plain Documents folder, not the 文档 still named under .config.
    std::ofstream(root_ / "cfg/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"relative\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, (root_ / "cfg").string()), home + "/Documents") << "only absolute paths count";
}

// A FIFO would block the read until a writer came, a device or a huge file
// would never end: each is read as no setting at all, and at once.
TEST_F(ReportFolderOnDisk, UserDirsIsReadOnlyAsASmallRegularFile) {
    const std::string home = root_.string();
    const std::string setting = "XDG_DOCUMENTS_DIR=\"/srv/报告\"\n";
    const auto prepare = [&](const char* name) { return fs::create_directories(root_ / name), root_ / name; };
    ASSERT_EQ(mkfifo((prepare("fifo") / "user-dirs.dirs").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", prepare("device") / "user-dirs.dirs");
    std::ofstream(prepare("huge") / "user-dirs.dirs") << setting;
    // Padding with zero bytes to 1 MiB leaves the valid setting at the start, so a reader taking
    // only the first lines would still find it.
    fs::resize_file(root_ / "huge/user-dirs.dirs", 1 << 20);
    std::ofstream(prepare("small") / "user-dirs.dirs") << setting;

    for (const auto& [config, expected] : {std::pair{"fifo", home + "/Documents"},
                                           {"device", home + "/Documents"},
                                           {"huge", home + "/Documents"},
                                           {"small", std::string("/srv/报告")}}) {
        // Runs on its own thread so that a blocked read shows as a timeout. config needs its own
        // initialiser because a C++17 lambda cannot capture a structured binding directly.
        auto found = std::async(std::launch::async,
                                [&, config = config] { return xdgDocumentsFolder(home, (root_ / config).string()); });
        if (found.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << config << " blocks the read";
            // A writer lets the reader go, so the test can end.
            std::ofstream(root_ / config / "user-dirs.dirs") << setting;
        }
        EXPECT_EQ(found.get(), expected) << config;
    }
}

// HOME belongs to the whole process, so each test's changes are undone here. The optional keeps an
// unset HOME apart from an empty one.
class WithoutHome : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* home = std::getenv("HOME")) saved_ = home;
    }
    void TearDown() override {
        if (saved_) {
            setenv("HOME", saved_->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }
    std::optional<std::string> saved_;
};

TEST_F(WithoutHome, TheAccountsHomeFolderStandsInAndNeverTheRoot) {
    const struct passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // Copied at once: getpwuid may reuse its buffer on a later call.
    const std::string accountHome = account->pw_dir;
    // A home of slashes only, or an empty one, counts as none: / gives an empty text, /root stays
    // /root.
    const std::string expected = accountHome.find_first_not_of('/') == std::string::npos ? "" : accountHome;
    unsetenv("HOME");
    EXPECT_EQ(userHomeFolder(), expected) << "HOME unset";
    setenv("HOME", "", 1);
    EXPECT_EQ(userHomeFolder(), expected) << "HOME empty";
    // A HOME set to / gives no folder at all; the account's home steps in only when HOME is unset
    // or empty.
    setenv("HOME", "/", 1);
    EXPECT_EQ(userHomeFolder(), "") << "no documents folder straight under the root";
    EXPECT_EQ(userDocumentsFolder(), "");
    setenv("HOME", "/home/工程师", 1);
    EXPECT_EQ(userHomeFolder(), "/home/工程师");
}

}  // namespace
}  // namespace korvane
