#include "datafile/DesignDataFile.h"

#include "input/InMemoryDesignControls.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

namespace korvane {
namespace {

namespace fs = std::filesystem;

class DataFileStorage : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "korvane-datafile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }

    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void put(const std::string& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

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
    put(file, "an older, longer design file that must be replaced whole\r\n" + std::string(1000, 'x'));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("design.hd1", dir / "link.hd1");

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
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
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

    EXPECT_EQ(contents(file), previous);
    EXPECT_EQ(entries(), std::vector<std::string>{"design.hd1"});
}

TEST_F(DataFileStorage, SaveFailuresSayWhy) {
    fs::create_directory(dir / "folder.hd1");
    const struct {
        const char* name;
        std::string path;
        const char* reason;
    } cases[] = {
        {"folder that does not exist", path("missing/design.hd1"), "文件夹不存在"},
        {"a folder in the file's place", path("folder.hd1"), "同名的文件夹已存在"},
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
    EXPECT_EQ(entries(), std::vector<std::string>{"folder.hd1"});
    EXPECT_TRUE(fs::is_empty(dir / "folder.hd1"));
}

TEST_F(DataFileStorage, FailedOpenChangesNoControl) {
    // Line 19 checks the box before the file runs out on line 20.
    std::string file = formatDesignDataFile(edited());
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
        EXPECT_EQ(readDesignInput(controls), before);
        EXPECT_EQ(controls.steelFibreNotifications(), 0);
        EXPECT_FALSE(controls.fibreInputsEnabled());
    }
}

TEST_F(DataFileStorage, OpenFailureSaysWhyTheFileCouldNotBeRead) {
    try {
        InMemoryDesignControls controls;
        readDesignDataFile(path("missing.hd1"), controls);
        ADD_FAILURE() << "opened";
    } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()), "无法读取“" + path("missing.hd1") + "”：No such file or directory");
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
