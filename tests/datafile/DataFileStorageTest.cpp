/*
 * Exercises saving and opening design files on a real file system, mostly with failures provoked
 * through limits, permissions and special files. A save goes from a DesignInput through the bytes
 * of formatDesignDataFile to a path; an open goes from a path into a set of controls. Saving over
 * a regular file is held to all or nothing: the old contents or the whole new ones, with no other
 * file left behind, which is why several tests end by listing the folder. An open is held to the
 * same rule for the controls.
 */
#include "datafile/DesignDataFile.h"

#include "input/InMemoryDesignControls.h"
#include "support/TestFiles.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class DataFileStorage : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (dir / name).string(); }

    static std::string contents(const std::string& file) { return support::readFile(file); }
    static void put(const std::string& file, const std::string& bytes) { support::writeFile(file, bytes); }
    // Sorted because directory_iterator promises no order. A temporary file that a save leaves
    // behind shows up here as an extra name.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    support::ScratchFolder scratch{"korvane-datafile"};
    const fs::path dir = scratch.path();
};

struct PathCase {
    const char* name;
    std::string path;
    const char* reason;
};

// A socket bound at `path`, as a server leaves one in a folder.
class BoundSocket {
public:
    explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // std::string::copy adds no terminator; the zeroed struct and the byte held back from the
        // size supply it.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE() << "bind";
    }
    // Closes the descriptor only: the name that bind made stays in the folder.
    ~BoundSocket() { close(fd_); }

private:
    int fd_;
};

// Turns the outcome into text, so an unexpected success reads as "succeeded" in the comparison. An
// exception of another type is not caught here.
template <typename Action>
std::string failureOf(Action&& action) {
    try {
        action();
    } catch (const DataFileError& e) {
        return e.what();
    }
    return "succeeded";
}

DesignInput edited() {
    DesignInput input = startupDesignInput();
    input.naturalZone = "Ⅳ区";
    input.slabThickness = "0.24";
    input.steelFibre = 1;
    input.fibreLength = "60";
    return input;
}

// A user's window that differs from the start-up values everywhere a file could touch.
InMemoryDesignControls editedControls() {
    InMemoryDesignControls controls;
    setDesignInputField(controls, DesignField::highwayGrade, std::string("高速公路"));
    setDesignInputField(controls, DesignField::slabWidth, std::string("3.75"));
    setDesignInputField(controls, DesignField::fibreDiameter, std::string("0.5"));
    return controls;
}

TEST_F(DataFileStorage, SavedFileOpensToTheSameInputs) {
    const std::string file = path("design.hd1");
    writeDesignDataFile(file, edited());
    EXPECT_EQ(contents(file), formatDesignDataFile(edited()));
    InMemoryDesignControls controls;
    readDesignDataFile(file, controls);
    EXPECT_EQ(readDesignInput(controls), edited());
    EXPECT_TRUE(controls.fibreInputsEnabled());
    EXPECT_EQ(entries(), std::vector<std::string>{"design.hd1"});
}

TEST_F(DataFileStorage, SaveReplacesAnExistingFileKeepingItsPermissionsAndLinks) {
    const std::string file = path("design.hd1");
    // Longer than the new file, so leftovers of the old text past the new end would show.
    put(file, "an older, longer design file that must be replaced whole\r\n" + std::string(1000, 'x'));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("design.hd1", dir / "link.hd1");

    // Saving through the link must change the file it points to; replacing the name itself would
    // turn the link into a regular file and leave design.hd1 old.
    writeDesignDataFile(path("link.hd1"), edited());

    EXPECT_TRUE(fs::is_symlink(dir / "link.hd1"));
    EXPECT_EQ(contents(file), formatDesignDataFile(edited()));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), (std::vector<std::string>{"design.hd1", "link.hd1"}));
}

TEST_F(DataFileStorage, FailedSaveLeavesThePreviousFileAndNoStrayFile) {
    const std::string file = path("design.hd1");
    const std::string previous = formatDesignDataFile(startupDesignInput());
    put(file, previous);

    // A disk that fills up half-way through the new file.
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored before the limit drops, because its default action ends the process; once
    // ignored, the write fails with an error instead.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit moves, so the test may raise it again without privileges.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    try {
        writeDesignDataFile(file, edited());
        ADD_FAILURE() << "a save that could not be written reported success";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.kind(), DataFileError::Kind::save);
        EXPECT_NE(std::string(e.what()).find("文件超出了允许的大小"), std::string::npos) << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);

    // A save that wrote straight into the old file would have left it cut off at 100 bytes.
    EXPECT_EQ(contents(file), previous);
    EXPECT_EQ(entries(), std::vector<std::string>{"design.hd1"});
}

TEST_F(DataFileStorage, SaveFailuresSayWhy) {
    fs::create_directory(dir / "folder.hd1");
    const BoundSocket socket(path("socket.hd1"));
    // Each message must hold both the path and the reason. /dev/full can be opened but fails
    // writes for lack of space, which gives a full disk without filling one.
    const PathCase cases[] = {
        {"folder that does not exist", path("missing/design.hd1"), "文件夹不存在"},
        {"a folder in the file's place", path("folder.hd1"), "同名的文件夹已存在"},
        {"a full device", "/dev/full", "写入失败“/dev/full”：磁盘空间不足"},
        {"a socket", path("socket.hd1"), "它是套接字，不能保存为文件"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            writeDesignDataFile(c.path, startupDesignInput());
            ADD_FAILURE() << "saved";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.kind(), DataFileError::Kind::save);
            EXPECT_EQ(e.userTitle(), saveErrorTitle);
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // Nothing was created on the way: no missing folder and no temporary file.
    EXPECT_EQ(entries(), (std::vector<std::string>{"folder.hd1", "socket.hd1"}));
    EXPECT_TRUE(fs::is_empty(dir / "folder.hd1"));
    EXPECT_TRUE(fs::is_socket(path("socket.hd1")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(DataFileStorage, SaveWritesFifosAndDevicesThrough) {
    const std::string fifo = path("pipe.hd1");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The reading end opens first and without blocking. Opening a FIFO for writing normally waits
    // for a reader, and this test has just one thread.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    writeDesignDataFile(fifo, edited());
    std::string received(4096, '\0');
    // A failed read returns -1, which as a size would be huge, so it counts as no bytes. The saved
    // text is small enough for the pipe's buffer and can be written whole before this read.
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(reader, received.data(), received.size()))));
    close(reader);
    EXPECT_EQ(received, formatDesignDataFile(edited()));
    EXPECT_TRUE(fs::is_fifo(fifo));

    writeDesignDataFile("/dev/null", edited());
    EXPECT_TRUE(fs::is_character_file("/dev/null")) << "/dev/null must stay a device";
}

TEST_F(DataFileStorage, SaveKeepsTemporaryNamesWithinTheLimitOfAFileName) {
    // 251 + 4 = 255 bytes, the usual limit for a file name on Linux. A temporary name made by
    // adding to it would be too long. The second save covers the case where the file already
    // exists.
    const std::string longest = std::string(251, 'x') + ".hd1";
    writeDesignDataFile(path(longest.c_str()), edited());
    writeDesignDataFile(path(longest.c_str()), startupDesignInput());
    EXPECT_EQ(contents(path(longest.c_str())), formatDesignDataFile(startupDesignInput()));
    EXPECT_EQ(entries(), std::vector<std::string>{longest});
}

TEST_F(DataFileStorage, ReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    const std::string file = path("design.hd1");
    put(file, "old");
    // The test runs as root, so a file created afresh would belong to user 0; these ids show
    // whether the owner and group were carried over.
    ASSERT_EQ(chown(file.c_str(), 1234, 4321), 0);
    writeDesignDataFile(file, edited());
    struct stat st;
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
}

TEST_F(DataFileStorage, PermissionFailuresSayWhatMustChange) {
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    fs::create_directory(dir / "locked");
    put(path("locked/design.hd1"), formatDesignDataFile(startupDesignInput()));
    // The file is writable for everyone (0666) while its folder becomes 0555 below, so no new file
    // can be created beside it. The files are put in place first, since the folders are closed
    // afterwards.
    fs::permissions(path("locked/design.hd1"),
                    fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::create_directory(dir / "closed");
    put(path("closed/design.hd1"), formatDesignDataFile(startupDesignInput()));
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir / "closed", fs::perms::none);

    // Runs without root's rights, because root passes these permission checks and would see the
    // calls succeed.
    const std::string saved = support::asUnprivileged(
        [&] { return failureOf([&] { writeDesignDataFile(path("locked/design.hd1"), edited()); }); });
    EXPECT_NE(saved.find("文件本身可以写入，但它所在的文件夹不能写入"), std::string::npos) << saved;
    EXPECT_EQ(contents(path("locked/design.hd1")), formatDesignDataFile(startupDesignInput()));

    const std::string opened = support::asUnprivileged([&] {
        InMemoryDesignControls controls;
        return failureOf([&] { readDesignDataFile(path("closed/design.hd1"), controls); });
    });
    EXPECT_EQ(opened, "无法读取“" + path("closed/design.hd1") + "”：没有读取权限");
    // Gives the owner access again; an ordinary user cannot list or empty a folder that has no
    // permissions.
    fs::permissions(dir / "closed", fs::perms::owner_all);
}

TEST_F(DataFileStorage, OpenReadsRegularFilesOnlyAndAtOnce) {
    ASSERT_EQ(mkfifo(path("pipe.hd1").c_str(), 0600), 0);
    const BoundSocket socket(path("socket.hd1"));
    fs::create_directory(dir / "folder.hd1");
    // None of these may block or run on: no writer opens the FIFO, and /dev/zero has no end, so an
    // open that did not look at the file type first could hang the test.
    const PathCase cases[] = {
        {"a FIFO would wait for a writer", path("pipe.hd1"), "它是命名管道（FIFO），不是数据文件"},
        {"a device never ends", "/dev/zero", "它是设备，不是数据文件"},
        {"a socket", path("socket.hd1"), "它是套接字，不是数据文件"},
        {"a folder", path("folder.hd1"), "这是一个文件夹，不是文件"},
        {"a missing file", path("missing.hd1"), "文件不存在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryDesignControls controls;
        EXPECT_EQ(failureOf([&] { readDesignDataFile(c.path, controls); }), "无法读取“" + c.path + "”：" + c.reason);
    }
}

TEST_F(DataFileStorage, FailedOpenChangesNoControl) {
    // Line 19 checks the box before the file runs out on line 20.
    std::string file = formatDesignDataFile(edited());
    // Searching from size - 3 steps over the final CR LF and finds the one before it, which the
    // resize keeps. Three rounds take 22 lines to 19.
    for (int i = 0; i < 3; ++i) file.resize(file.rfind("\r\n", file.size() - 3) + 2);
    put(path("short.hd1"), file);

    for (const char* name : {"short.hd1", "missing.hd1"}) {
        SCOPED_TRACE(name);
        InMemoryDesignControls controls = editedControls();
        const DesignInput before = readDesignInput(controls);
        try {
            readDesignDataFile(path(name), controls);
            ADD_FAILURE() << "opened";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.kind(), DataFileError::Kind::open);
            EXPECT_EQ(e.userMessage(), openErrorText);
        }
        // In short.hd1 the check state 1 is there to be read, yet neither the box nor its
        // notification may move: controls can be set only once the whole file has parsed.
        EXPECT_EQ(readDesignInput(controls), before);
        EXPECT_EQ(controls.steelFibreNotifications(), 0);
        EXPECT_FALSE(controls.fibreInputsEnabled());
    }
}

TEST_F(DataFileStorage, LargeFileOpensWithoutReadingItsJunk) {
    const std::string file = path("large.hd1");
    put(file, formatDesignDataFile(edited()) + std::string(8 << 20, '\x81'));
    InMemoryDesignControls controls;
    readDesignDataFile(file, controls);
    EXPECT_EQ(readDesignInput(controls), edited());
}

}  // namespace
}  // namespace korvane
