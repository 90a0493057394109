/*
 * Checks where the report is written by default: beside the program, beside the last data file, or
 * in the documents folder. The choice is tested first as a pure decision over a table of facts,
 * then with the running test program, and the probes for an installed copy and the documents
 * folder run on a scratch directory tree.
 */
#include "report/ReportFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

TEST(ReportFolderTest, FollowsTheCopyAndTheLastDataFile) {
    // The order of preference is the program's folder if it is writable and not installed, then a
    // writable data folder, then the documents. Being installed outweighs programWritable: the
    // second case has both set and still expects /data.
    struct Case {
        const char* name;
        bool installed;
        bool programWritable;
        // Empty when there is no last data file.
        const char* lastDataFolder;
        bool lastWritable;
        const char* expected;
    };
    const Case cases[] = {
        {"a copy in its own folder writes beside itself", false, true, "/data", true, "/prog"},
        {"an installed copy writes beside the last data file", true, true, "/data", true, "/data"},
        {"an installed copy without a data file writes into the documents", true, true, "", false, "/docs"},
        {"a read-only data folder is skipped", true, false, "/data", false, "/docs"},
        {"a copy that cannot write beside itself goes to the data file", false, false, "/data", true, "/data"},
        {"a copy that cannot write beside itself, no data file", false, false, "", false, "/docs"},
    };
    for (const Case& c : cases) {
        // Filled by position, with the two flags side by side, so the order must follow the
        // struct's own.
        const ReportFolderFacts facts{"/prog",          c.installed,    c.programWritable,
                                      c.lastDataFolder, c.lastWritable, "/docs"};
        EXPECT_EQ(chooseReportFolder(facts), c.expected) << c.name;
    }
}

TEST(ReportFolderTest, ABuildFolderCopyWritesBesideTheProgram) {
    // On Linux this link names the running executable, here the test program itself.
    const auto folder = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(programFolder(), folder.string());
    EXPECT_FALSE(isInstalledCopy(programFolder()));
    EXPECT_EQ(defaultReportPath("/tmp/x.hd1", "/nowhere"), folder.string() + "/计算书.Doc");
}

class ReportFolderOnDisk : public ::testing::Test {
protected:
    // Declared before root_, which is initialised from it. Each test gets a fresh fixture object,
    // and so its own folder.
    support::ScratchFolder scratch_{"korvane-folder"};
    const fs::path root_ = scratch_.path();
};

TEST_F(ReportFolderOnDisk, AnInstalledCopyIsKnownByItsShareFile) {
    fs::create_directories(root_ / "usr/bin");
    // The bin folder alone is not enough; the marker is looked up beside it, under ../share.
    EXPECT_FALSE(isInstalledCopy((root_ / "usr/bin").string()));
    fs::create_directories(root_ / "usr/share/korvane");
    // The temporary stream creates an empty file and closes it at once: its presence counts, not
    // its content.
    std::ofstream(root_ / "usr/share/korvane/installed");
    EXPECT_TRUE(isInstalledCopy((root_ / "usr/bin").string()));
}

TEST_F(ReportFolderOnDisk, DocumentsFolderAsXdgUserDirsKeepsIt) {
    const std::string home = root_.string();
    // With no user-dirs.dirs to read, the answer falls back to Documents under the home folder.
    EXPECT_EQ(xdgDocumentsFolder(home, ""), home + "/Documents");

    fs::create_directories(root_ / ".config");
    // The desktop entry comes first and must be passed over, and $HOME must be replaced by the
    // folder given.
    std::ofstream(root_ / ".config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                       "XDG_DESKTOP_DIR=\"$HOME/桌面\"\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, ""), home + "/文档");

    fs::create_directories(root_ / "cfg");
    // The file under .config still exists, so this also shows that a given configuration folder
    // takes precedence.
    std::ofstream(root_ / "cfg/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/报告\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, (root_ / "cfg").string()), "/srv/报告");

    // Opening the stream again truncates the file, so the relative entry is the only one left.
    std::ofstream(root_ / "cfg/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"relative\"\n";
    EXPECT_EQ(xdgDocumentsFolder(home, (root_ / "cfg").string()), home + "/Documents") << "only absolute paths count";
}

}  // namespace
}  // namespace korvane
