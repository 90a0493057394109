// Every file and line the checker writes keeps its decimal point under a
// locale whose numbers use a decimal comma.
#include "support/CommaLocale.h"
#include "support/DesignCases.h"
#include "support/TestFiles.h"

#include "cli/DesignCommand.h"
#include "datafile/DesignDataFile.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

using support::readFile;

// The design's JSON or table, its CSV, chart and report, and the data file of
// its input. The folder is emptied afterwards, so that the next run writes the
// same paths.
std::map<std::string, std::string> exportsIn(const fs::path& dir, bool json) {
    fs::create_directories(dir);
    const DesignInput input = support::designWith({{"slabThickness", "0.23"}, {"growthRate", "0.085"}});
    cli::DesignRequest request;
    request.json = json;
    request.csvPath = (dir / "design.csv").string();
    request.chartPath = (dir / "design.svg").string();
    request.report = true;
    request.reportPath = (dir / "计算书.Doc").string();
    std::ostringstream out, err;
    cli::runDesign(request, input, out, err);
    writeDesignDataFile((dir / "design.hd1").string(), input);

    std::map<std::string, std::string> files{{"stdout", out.str()}};
    for (const char* name : {"design.csv", "design.svg", "计算书.Doc", "design.hd1"})
        files[name] = readFile(dir / name);
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    return files;
}

TEST(CommaLocale, CheckerExportsKeepTheDecimalPoint) {
    const support::ScratchFolder scratch{"korvane-locale"};
    const fs::path dir = scratch.path();
    for (bool json : {true, false}) {
        const auto plain = exportsIn(dir, json);
        std::map<std::string, std::string> comma;
        {
            support::CommaLocale locale;
            comma = exportsIn(dir, json);
        }
        for (const auto& [name, bytes] : plain) {
            EXPECT_FALSE(bytes.empty()) << name;
            EXPECT_EQ(comma.at(name), bytes) << name << (json ? " (JSON)" : " (table)");
        }
        EXPECT_NE(plain.at("design.svg").find("x1=\"96.00\""), std::string::npos);
    }
}

}  // namespace
}  // namespace korvane
