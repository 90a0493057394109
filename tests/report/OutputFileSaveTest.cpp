/*
 * Checks that a save is refused when the file already under the target name holds a design data
 * file, and that it replaces other files, judged by content and not by name. Each test plants
 * bytes in a scratch folder with put(), calls a save on that path and reads the bytes back. The
 * last test sends the two table writers, the chart and the RTF writer through the same refusal.
 */
#include "datafile/OutputFileSave.h"

#include "datafile/AxleLoadTable.h"
#include "datafile/DesignDataFile.h"
#include "fileio/FileReplacement.h"
#include "report/RtfDocumentWriter.h"
#include "report/ThicknessChart.h"
#include "report/ThicknessTable.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace korvane {
namespace {

namespace fs = std::filesystem;

using support::readFile;

class OutputFileSave : public ::testing::Test {
protected:
    std::string put(const char* name, const std::string& bytes) const {
        support::writeFile(dir / name, bytes);
        return (dir / name).string();
    }

    support::ScratchFolder scratch{"korvane-output"};
    // Members are initialised in the order they are declared, so scratch has to stand before dir,
    // which takes its path.
    const fs::path dir = scratch.path();
};

const std::string gbkFile = formatDesignDataFile(startupDesignInput());
const std::string utf8Header = std::string(dataFileHeader) + "\r\nⅡ区\r\n";

TEST_F(OutputFileSave, NeverReplacesADataFileWhateverItsName) {
    const std::string linked = put("design.hd1", gbkFile);
    // The link carries a report's name but leads to a data file; the refusal has to name the
    // target, as the last row expects.
    fs::create_symlink(linked, dir / "report.Doc");
    const struct {
        const char* name;
        std::string path;
        std::string bytes;
        std::string named;  // the data file the message names
    } dataFiles[] = {
        {"no extension", put("mydesign", gbkFile), gbkFile, (dir / "mydesign").string()},
        {"upper-case extension", put("DESIGN.HD1", gbkFile), gbkFile, (dir / "DESIGN.HD1").string()},
        {"saved as UTF-8 with a byte-order mark", put("design.txt", "\xEF\xBB\xBF" + utf8Header),
         "\xEF\xBB\xBF" + utf8Header, (dir / "design.txt").string()},
        {"saved as UTF-8 with LF ends", put("design.csv", std::string(dataFileHeader) + "\n"),
         std::string(dataFileHeader) + "\n", (dir / "design.csv").string()},
        {"behind a link", (dir / "report.Doc").string(), gbkFile, linked},
    };
    for (const auto& c : dataFiles) {
        SCOPED_TRACE(c.name);
        try {
            saveOutputFile(c.path, "{\\rtf1}");
            ADD_FAILURE() << "replaced a data file";
        } catch (const FileSaveError& e) {
            EXPECT_NE(std::string(e.what()).find("“" + c.named + "”：它是设计数据文件"), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(c.path), c.bytes);
    }
}

TEST_F(OutputFileSave, ReplacesAnyOtherFileWhateverItsName) {
    // The second file's first line is the header with an x added, so it does not count as a data
    // file, and neither do zero bytes.
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"old.hd1", "an old report\r\n"},
                                      {"header-and-more.Doc", std::string(dataFileHeader) + "x\r\n"},
                                      {"empty.csv", ""}}) {
        SCOPED_TRACE(name);
        const std::string path = put(name, bytes);
        saveOutputFile(path, "new");
        EXPECT_EQ(readFile(path), "new");
    }
}

// Each output of the program goes through the same refusal.
TEST_F(OutputFileSave, ReportTablesAndChartAllRefuseADataFile) {
    const std::string design = put("mydesign", gbkFile);
    const ThicknessDesign table = designSlabThickness(startupDesignInput(), ThicknessRange("0.22", "0.23", "0.01"));
    const std::function<void()> saves[] = {
        [&] { writeThicknessTableCsv(design, table); },
        [&] { writeThicknessChart(design, table, "0.22"); },
        [&] {
            writeAxleLoadTable(design, std::vector<AxleGroupText>{{"CA10B", "单轴-双轮组", "60", "300"}});
        },
        [&] {
            RtfDocumentWriter writer;
            writer.connect();
            writer.fileNewDefault();
            // The writer throws its own error type, so it is turned into FileSaveError for the one
            // EXPECT_THROW below.
            try {
                writer.fileSaveAs(design);
            } catch (const DocumentWriterError& e) {
                throw FileSaveError(e.writerText());
            }
        },
    };
    for (const auto& save : saves) EXPECT_THROW(save(), FileSaveError);
    // All four saves aim at the same file, so one read after the loop shows that none of them
    // changed it.
    EXPECT_EQ(readFile(design), gbkFile);
}

}  // namespace
}  // namespace korvane
