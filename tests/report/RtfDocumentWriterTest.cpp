/*
 * Pins down the RTF that report text and whole reports turn into, byte for byte where the encoding
 * matters. The first test drives the escaping function alone; the fixture then runs complete
 * writer sessions in a scratch folder and reads the saved file back. A session goes connect, new
 * document, edits, save, close, disconnect, and the last tests check that a failed save or a call
 * out of that order throws and leaves no report behind.
 */
#include "report/RtfDocumentWriter.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace korvane {
namespace {

namespace fs = std::filesystem;
namespace op = documentOperation;

std::string rtfText(std::string_view text) {
    std::string out;
    int fallbackLength = 1;  // RTF's own default
    appendRtfText(out, text, fallbackLength);
    return out;
}

TEST(RtfTextTest, EscapesWhatRtfReservesAndSpellsTheRestInAscii) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view rtf;
    } rows[] = {
        {"plain ASCII passes through", "Ne=1.2E+07 (MPa)", "Ne=1.2E+07 (MPa)"},
        {"backslash and braces are escaped", "a\\b{c}", "a\\\\b\\{c\\}"},
        {"a control word in the text stays text", "\\par}{\\*\\fldinst X}", "\\\\par\\}\\{\\\\*\\\\fldinst X\\}"},
        {"carriage return ends a paragraph", "a\rb\r", "a\\par\nb\\par\n"},
        {"tab is a tab", "a\tb", "a\\tab b"},
        {"other control characters have no printed form", std::string_view("a\nb\0c\x7f", 6), "abc"},
        {"Chinese falls back on its two GBK bytes", "计", "\\uc2\\u-29791\\'bc\\'c6"},
        {"units from 0x8000 are negative", "路", "\\uc2\\u-29201\\'c2\\'b7"},
        {"the fallback length changes only when it must", "计算€计",
         "\\uc2\\u-29791\\'bc\\'c6\\u31639\\'cb\\'e3\\uc1\\u8364\\'80\\uc2\\u-29791\\'bc\\'c6"},
        {"a character GBK lacks falls back on ?", "\xE2\x82\xBF", "\\u8383?"},
        {"beyond the BMP is a surrogate pair", "\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},
        {"malformed UTF-8 becomes U+FFFD", "\xC3(", "\\u-3?("},
        {"a cut-off sequence at the end", "a\xE8\xAE", "a\\u-3?\\u-3?"},
    };
    for (const auto& row : rows) EXPECT_EQ(rtfText(row.text), row.rtf) << row.name;
}

using support::readFile;

class RtfDocumentWriterTest : public ::testing::Test {
protected:
    // When fileSaveAs throws, the close and disconnect are skipped, so a caller that catches has
    // to do both before it uses the writer again.
    void writeDocument(const std::string& text, const std::string& path) {
        writer.connect();
        writer.fileNewDefault();
        writer.fontSize(14);
        writer.insert(text);
        writer.fileSaveAs(path);
        writer.fileClose();
        writer.disconnect();
    }

    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    // Declaration order matters: folder is built from scratch and target from folder, and the
    // writer is destroyed before the scratch folder.
    support::ScratchFolder scratch{"korvane-rtf"};
    const fs::path folder = scratch.path();
    const std::string target = (folder / "计算书.Doc").string();
    RtfDocumentWriter writer;
};

TEST_F(RtfDocumentWriterTest, WritesOneAsciiDocumentIn14PointType) {
    writeDocument("一、原始资料\r", target);
    const std::string rtf = readFile(target);
    EXPECT_EQ(rtf,
              "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
              "{\\f1\\fnil\\fcharset134 \\uc2\\u23435\\'cb\\'ce\\u20307\\'cc\\'e5;}}{\\*\\generator Korvane;}"
              "\\paperw11906\\paperh16838\n"
              "\\loch\\f0\\hich\\af0\\dbch\\af1\n"
              "\\fs28 \\uc2\\u19968\\'d2\\'bb\\u12289\\'a1\\'a2\\u21407\\'d4\\'ad\\u22987\\'ca\\'bc\\u-29372\\'d7\\'ca"
              "\\u26009\\'c1\\'cf\\par\n}\n");
    // Without the cast, a signed char above 0x7F would be negative and pass.
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(RtfDocumentWriterTest, SaveReplacesThePreviousReport) {
    writeDocument("first\r", target);
    writeDocument("second\r", target);
    const std::string rtf = readFile(target);
    EXPECT_NE(rtf.find("second\\par"), std::string::npos);
    EXPECT_EQ(rtf.find("first"), std::string::npos);
    EXPECT_EQ(filesInFolder(), 1u);
}

// A failed save names the operation and leaves nothing behind: no partial
// report, no temporary file, and whatever stood under the name before.
TEST_F(RtfDocumentWriterTest, FailedSaveLeavesTheFolderAsItWas) {
    fs::create_directory(target);  // a folder holds the report's name
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loop reads it.
    std::ofstream(fs::path(target) / "keep.txt") << "keep";
    const struct {
        const char* name;
        std::string path;
    } rows[] = {
        {"folder that does not exist", (folder / "missing" / "计算书.Doc").string()},
        {"name taken by a folder", target},
        {"folder that is a file", (fs::path(target) / "keep.txt" / "计算书.Doc").string()},
    };
    for (const auto& row : rows) {
        try {
            writeDocument("text\r", row.path);
            ADD_FAILURE() << row.name << ": saved";
        } catch (const DocumentWriterError& e) {
            EXPECT_EQ(e.operation(), op::fileSaveAs) << row.name;
            EXPECT_NE(e.writerText().find(row.path), std::string::npos) << e.writerText();
        }
        // The one entry is the folder at target; its keep.txt is not counted, as the iterator does
        // not descend.
        EXPECT_EQ(filesInFolder(), 1u) << row.name;
        EXPECT_EQ(readFile(fs::path(target) / "keep.txt"), "keep") << row.name;
        // The document stays open after a refused save, as in a word processor.
        writer.fileClose();
        writer.disconnect();
    }
}

TEST_F(RtfDocumentWriterTest, RefusesOperationsOutOfOrder) {
    EXPECT_THROW(writer.fileNewDefault(), DocumentWriterError);
    writer.connect();
    // The unary plus turns each lambda into a plain function pointer, giving the list one element
    // type.
    for (auto call : {+[](RtfDocumentWriter& w) { w.insert("x"); }, +[](RtfDocumentWriter& w) { w.fontSize(14); },
                      +[](RtfDocumentWriter& w) { w.fileClose(); }}) {
        EXPECT_THROW(call(writer), DocumentWriterError);
    }
    writer.fileNewDefault();
    // A document is open here, so it is the size that is refused, not the order.
    EXPECT_THROW(writer.fontSize(0), DocumentWriterError);
    EXPECT_THROW(writer.fontSize(1639), DocumentWriterError);
    writer.fileClose();
    EXPECT_THROW(writer.fileSaveAs(target), DocumentWriterError);
    EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace korvane
