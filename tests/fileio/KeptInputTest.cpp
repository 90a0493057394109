#include "fileio/RegularFileRead.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// An output must not replace an input of the run by any path, but an input
// that is gone from its path has freed its inode for any new file to take.
TEST(KeptInput, NamesTheInputByAnyPathWhileItIsStillThere) {
    support::ScratchFolder scratch{"korvane-kept"};
    const fs::path input = scratch.path() / "survey.csv";
    const fs::path link = scratch.path() / "link.csv";
    std::ofstream(input) << "车型,轴型,轴载(kN),日作用次数\n";
    {
        RegularFile file(input.string(), "轴载表");
        keepAsInput(file);
    }
    ASSERT_EQ(::link(input.c_str(), link.c_str()), 0);
    EXPECT_TRUE(isKeptInput(input.string()));
    EXPECT_TRUE(isKeptInput(link.string())) << "a hard link is the same file";

    fs::remove(input);
    EXPECT_FALSE(isKeptInput(link.string())) << "the input itself is gone";
    std::ofstream(input) << "new";
    EXPECT_FALSE(isKeptInput(input.string())) << "a new file under the old name";
}

}  // namespace
}  // namespace korvane
