// The branches of the one save every file goes through that the data-file and
// output tests do not reach: a read-only file, a temporary name already
// taken, and a link whose file does not exist yet.
#include "fileio/FileReplacement.h"

#include "support/TestFiles.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

class FileReplacement : public ::testing::Test {
protected:
    support::ScratchFolder scratch{"korvane-fileio"};
    const fs::path dir = scratch.path();
};

TEST_F(FileReplacement, AReadOnlyFileIsNotReplacedBehindItsOwnersBack) {
    // The folder lets anyone write: only the file's own mode may refuse.
    fs::permissions(dir, fs::perms::all);
    const fs::path file = dir / "design.hd1";
    writeFile(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const std::string outcome = support::asUnprivileged([&] {
        try {
            replaceFileContents(file.string(), "new");
        } catch (const FileSaveError& e) {
            return std::string(e.what());
        }
        return std::string("saved");
    });
    EXPECT_EQ(outcome, "无法写入“" + file.string() + "”：没有写入权限");
    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no stray file";
}

TEST_F(FileReplacement, ATemporaryNameInUseIsSkippedAndLeftAlone) {
    // The names this process would try first, each held by someone else.
    constexpr unsigned taken = 1000;
    for (unsigned i = 0; i < taken; ++i) {
        writeFile(dir / (".out.txt." + std::to_string(::getpid()) + "." + std::to_string(i) + ".tmp"), "theirs");
    }
    replaceFileContents((dir / "out.txt").string(), "mine");
    EXPECT_EQ(readFile(dir / "out.txt"), "mine");
    std::size_t others = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename() == "out.txt") continue;
        EXPECT_EQ(readFile(entry.path()), "theirs") << entry.path();
        ++others;
    }
    EXPECT_EQ(others, taken);
}

TEST_F(FileReplacement, ALinkToAFileNotYetWrittenGetsItsFile) {
    fs::create_directory(dir / "reports");
    fs::create_symlink("reports/计算书.Doc", dir / "latest.Doc");
    replaceFileContents((dir / "latest.Doc").string(), "report");
    EXPECT_TRUE(fs::is_symlink(dir / "latest.Doc"));
    EXPECT_EQ(readFile(dir / "reports/计算书.Doc"), "report");
}

}  // namespace
}  // namespace korvane
