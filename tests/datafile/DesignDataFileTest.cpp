/*
 * Pins down the text format of a design file from both sides: the exact bytes that are written,
 * and what the parser makes of good, odd and broken ones. A file has 22 lines, a header and 21
 * values, and helpers build variants of the start-up file with one line changed. The cases for
 * reading live in one table that two tests share: one parses each file whole, the other feeds it
 * in growing pieces. The last tests carry parsed values into controls, where the order of the
 * fields matters.
 */
#include "datafile/DesignDataFile.h"

#include "input/InMemoryDesignControls.h"
#include "support/GbkReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvane {
namespace {

using support::toGbk;

// The start-up file line by line, as an engineer reads it.
const std::vector<std::string> startupLines{
    "######厚度计算文件，请不要修改######",
    "Ⅱ区",
    "二级公路",
    "粘质土",
    "9",
    "2100",
    "5",
    "0.22",
    "0.18",
    "0.15",
    "4.5",
    "5",
    "30",
    "1300",
    "600",
    "刚性和半刚性",
    "设拉杆平缝",
    "0.71",
    " 0 ",
    "0",
    "0",
    "0",
};

std::string fileFrom(const std::vector<std::string>& lines, std::string_view lineEnd = "\r\n") {
    std::string bytes;
    for (const std::string& line : lines) bytes += toGbk(line) + std::string(lineEnd);
    return bytes;
}

// The start-up file with line `number` (from 1) replaced by raw bytes.
std::string startupWithBytes(int number, const std::string& bytes) {
    std::string file;
    for (std::size_t i = 0; i < startupLines.size(); ++i) {
        // The number counts from 1 and i from 0. A number that matches no line leaves the start-up
        // file as it is.
        file += (static_cast<int>(i) + 1 == number ? bytes : toGbk(startupLines[i])) + "\r\n";
    }
    return file;
}

// For text only; bytes that are no valid text go through startupWithBytes, which does not convert
// them.
std::string startupWithLine(int number, const std::string& text) { return startupWithBytes(number, toGbk(text)); }

// The start-up file as a modern editor saves it, in UTF-8.
std::string utf8WithLine(int number, const std::string& text) {
    std::string file;
    for (std::size_t i = 0; i < startupLines.size(); ++i) {
        file += (static_cast<int>(i) + 1 == number ? text : startupLines[i]) + "\r\n";
    }
    return file;
}

TEST(DesignDataFileFormat, StartupInputsGiveTheTwentyTwoLinesInCodePage936) {
    EXPECT_EQ(formatDesignDataFile(startupDesignInput()), fileFrom(startupLines));
}

TEST(DesignDataFileFormat, CheckStateIsWrittenAsANumberWithSignBlank) {
    DesignInput input = startupDesignInput();
    // The blanks are part of the format: one before the digit, where a sign would stand, and one
    // after it.
    const std::pair<int, const char*> lines[] = {{0, " 0 "}, {1, " 1 "}, {2, " 2 "}};
    for (const auto& [state, line] : lines) {
        input.steelFibre = state;
        EXPECT_EQ(formatDesignDataFile(input), startupWithLine(19, line));
    }
}

TEST(DesignDataFileFormat, TextsAreWrittenAsTypedOrQuotedWhereTheReaderWouldSplitOrTrimThem) {
    const struct {
        const char* name;
        std::string text;
        std::string line;  // in UTF-8, before the GBK conversion
    } cases[] = {
        {"plain text as typed", "0.22m ", "0.22m "},
        {"empty text is an empty line", "", ""},
        {"a comma would split the value", "4,5", "\"4,5\""},
        {"a leading blank would be skipped", " 4.5", "\" 4.5\""},
        {"a leading tab would be skipped", "\t4.5", "\"\t4.5\""},
        {"a blank inside is kept unquoted", "1 300", "1 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignInput input = startupDesignInput();
        input.slabWidth = c.text;
        EXPECT_EQ(formatDesignDataFile(input), startupWithLine(11, c.line));
        EXPECT_EQ(parseDesignDataFile(formatDesignDataFile(input)), input);
    }
}

TEST(DesignDataFileFormat, EuroSignIsTheCodePage936Byte) {
    DesignInput input = startupDesignInput();
    input.slabLength = "5€";
    // Code page 936 has the euro sign as the single byte 0x80, so the expected line is given in
    // raw bytes instead of through toGbk.
    EXPECT_EQ(formatDesignDataFile(input), startupWithBytes(12, "5\x80"));
    EXPECT_EQ(parseDesignDataFile(formatDesignDataFile(input)), input);
}

TEST(DesignDataFileFormat, RefusesWhatCouldNotBeReadBackAndNamesTheField) {
    using F = DesignField;
    // A quote inside a value would end it early and a line end would split it, so both are
    // refused. The limit of 65536 bytes applies to what is written: a comma and 65535 digits are
    // 65536 bytes as typed but 65538 once quoted.
    const struct {
        const char* name;
        F field;
        std::string text;
        int state;
        const char* detail;
    } cases[] = {
        {"check state outside 0..2", F::steelFibre, "", 3, "钢纤维混凝土计算的状态只能是 0、1 或 2"},
        {"invalid UTF-8", F::slabThickness, "0.2\xff", 0, "板块厚度(m)的文字不是有效的 UTF-8"},
        {"a double quote", F::tempStressCoefficient, " \"0.71\" ", 0, "温度应力系数的文字含有双引号或换行"},
        {"a line feed", F::slabWidth, "4\n5", 0, "板块宽度(m)的文字含有双引号或换行"},
        {"a carriage return", F::slabWidth, "4\r", 0, "板块宽度(m)的文字含有双引号或换行"},
        {"longer than a value may be", F::fibreLength, std::string(dataFileValueLimit + 1, '6'), 0,
         "钢纤维长度的文字太长（65537 字节），数据文件中一个值最多 64 KiB"},
        {"within the limit only before its quotes", F::fibreLength, "," + std::string(dataFileValueLimit - 1, '6'), 0,
         "（65538 字节）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignInput input = startupDesignInput();
        if (c.field == F::steelFibre) {
            input.steelFibre = c.state;
        } else {
            fieldText(input, c.field) = c.text;
        }
        try {
            formatDesignDataFile(input);
            ADD_FAILURE() << "saved an input that cannot be read back";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.kind(), DataFileError::Kind::save);
            EXPECT_EQ(e.userMessage(), saveErrorText);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        }
    }
}

TEST(DesignDataFileFormat, TheLongestValueItWritesOpensAgain) {
    DesignInput input = startupDesignInput();
    // One comma and 65533 digits are 65534 bytes; with two quotes the line has exactly 65536, the
    // most a value may take.
    input.fibreLength = "," + std::string(dataFileValueLimit - 3, '6');
    EXPECT_EQ(parseDesignDataFile(formatDesignDataFile(input)), input);
}

TEST(DesignDataFileRoundTrip, EveryListItemReadsBackUnchanged) {
    // Fields without choices add nothing here. For the others, an item damaged on its way through
    // GBK would no longer equal the text that was saved.
    for (const FieldInfo& info : designFields()) {
        for (std::string_view item : info.choices) {
            DesignInput input = startupDesignInput();
            fieldText(input, info.field) = std::string(item);
            EXPECT_EQ(parseDesignDataFile(formatDesignDataFile(input)), input) << item;
        }
    }
}

TEST(DesignDataFileRoundTrip, OtherTextsOfTheUserReadBackUnchanged) {
    DesignInput input = startupDesignInput();
    input.steelFibre = 1;
    // Several unusual texts share one file: since values are found by position, one that was split
    // or dropped would shift those after it.
    input.pavementWidth = "";
    input.slabThickness = "0.22m ";
    input.baseModulus = "1 300";
    input.fibreVolumeFraction = "1.2%";
    input.fibreLength = "60mm²";  // not in GBK: GB18030 keeps it
    input.fibreDiameter = "0.8µm";
    EXPECT_EQ(parseDesignDataFile(formatDesignDataFile(input)), input);
}

// What a file yields, as fields that differ from the start-up record; or
// where and why it fails.
struct FileCase {
    const char* name;
    std::string bytes;
    // Applied to the start-up record to get the expected result; not called for a case that must
    // fail.
    std::function<void(DesignInput&)> expectedChange;
    // Counted from 1. For a file that ends too early it is the last line present, and for an empty
    // file 1.
    int failLine = 0;
    std::optional<DesignField> failField = std::nullopt;
    // A part of the message that must appear. Left empty, it marks the case as one that must open.
    std::string failDetail = {};
};

std::vector<FileCase> fileCases() {
    using F = DesignField;
    const auto none = [](DesignInput&) {};
    const auto steel = [](int state) { return [state](DesignInput& in) { in.steelFibre = state; }; };
    const std::string junk(4 << 20, '\xff');
    const std::string startup = fileFrom(startupLines);
    std::vector<std::string> tenLines(startupLines.begin(), startupLines.begin() + 10);
    std::vector<std::string> noHeader(startupLines.begin() + 1, startupLines.end());
    std::vector<std::string> oneLine19(startupLines.begin(), startupLines.begin() + 19);
    oneLine19.back() = " 1 ";
    const std::string utf8Startup = utf8WithLine(0, "");

    return {
        {"startup file", startup, none},
        {"steel fibre checked", startupWithLine(19, " 1 "), steel(1)},
        {"steel fibre greyed", startupWithLine(19, " 2 "), steel(2)},
        {"line 19 without a number reads as 0", startupWithLine(19, "abc"), steel(0)},
        {"line 19 1.4 rounds to 1", startupWithLine(19, "1.4"), steel(1)},
        {"line 19 0.5 rounds half to even 0", startupWithLine(19, "0.5"), steel(0)},
        {"line 19 1.5 rounds half to even 2", startupWithLine(19, "1.5"), steel(2)},
        {"line 19 3 is no check state", startupWithLine(19, "3"), none, 19, F::steelFibre,
         "第19行的“3”不是钢纤维混凝土计算的有效状态"},
        {"line 19 99999 is beyond a 16-bit integer", startupWithLine(19, "99999"), none, 19, F::steelFibre,
         "“99999”超出了"},
        {"line 19 -0.5 rounds to 0", startupWithLine(19, "-0.5"), steel(0)},
        {"a comma in slab width shifts the later values", startupWithLine(11, "4,5"), none, 15, F::baseMaterialKind,
         "第15行的“600”不是基层材料性质的可选项"},
        {"a trailing comma adds an empty value", startupWithLine(11, "4.5,"), none, 15, F::baseMaterialKind,
         "第15行的“600”"},
        {"ten lines end before slab width", fileFrom(tenLines), none, 10, F::slabWidth,
         "文件只有10行，读到板块宽度(m)（第11行）时已到文件末尾"},
        {"no header: the zone line is dropped", fileFrom(noHeader), none, 2, F::naturalZone,
         "第2行的“二级公路”不是公路自然区划的可选项"},
        {"a failure after line 19 is still a failure", fileFrom(oneLine19), none, 19, F::fibreVolumeFraction,
         "读到钢纤维体积率"},
        {"empty file", "", none, 1, std::nullopt, "文件是空的"},
        {"a quoted value drops what follows its closing quote", startupWithLine(5, "\"12\" m wide"),
         [](DesignInput& in) { in.pavementWidth = "12"; }},
        {"a quoted value keeps its comma and blanks", startupWithLine(11, "  \" 4,5 \"x"),
         [](DesignInput& in) { in.slabWidth = " 4,5 "; }},
        {"a quoted value ends at a comma after the quote", startupWithLine(11, "\"4\"x,5"), none, 15,
         F::baseMaterialKind, "第15行的“600”"},
        {"blanks before a value are skipped, blanks after it kept", startupWithLine(8, " \t0.22 "),
         [](DesignInput& in) { in.slabThickness = "0.22 "; }},
        {"an empty line is one empty value", startupWithLine(6, ""), [](DesignInput& in) { in.initialAxleLoads = ""; }},
        {"the header is never examined", startupWithLine(1, "anything at all"), none},
        {"a UTF-8 byte-order mark is dropped with the header", "\xEF\xBB\xBF" + startup, none},
        {"LF-only line ends", fileFrom(startupLines, "\n"), none},
        {"CR-only line ends", fileFrom(startupLines, "\r"), none},
        {"the last line may lack its line end", startup.substr(0, startup.size() - 2), none},
        {"junk after line 22 is never read", startup + junk, none},
        {"a lone 0x80 is the euro sign", startupWithBytes(12, "5\x80"), [](DesignInput& in) { in.slabLength = "5€"; }},
        {"bytes valid in neither encoding",
         startupWithBytes(8,
                          "\x81\x20"
                          "0.2"),
         none, 8, F::slabThickness, "第8行（板块厚度(m)）含有不是 GB18030 文字的字节：81 20 30 2E 32"},
        {"UTF-8 file recognised by its header", utf8Startup, none},
        {"UTF-8 file with a byte-order mark", "\xEF\xBB\xBF" + utf8Startup, none},
        {"UTF-8 file keeps characters beyond GBK", utf8WithLine(21, "60mm²€"),
         [](DesignInput& in) { in.fibreLength = "60mm²€"; }},
        {"a byte-order mark before any first line reads UTF-8",
         "\xEF\xBB\xBF"
         "anything\r\n" +
             utf8Startup.substr(utf8Startup.find('\n') + 1),
         none},
        {"bytes that are not UTF-8 in a UTF-8 file", utf8WithLine(8, "0.2\x80"), none, 8, F::slabThickness,
         "第8行（板块厚度(m)）含有不是 UTF-8 文字的字节：30 2E 32 80"},
        {"a GBK file whose first line differs is read as GBK", startupWithLine(1, "######厚度计算文件######"), none},
        {"a failure in a file without the header says it is no data file", fileFrom({"hello", "II区"}), none, 2,
         F::naturalZone, "看起来不是 Korvane 的设计数据文件"},
        {"a value longer than the limit", startupWithLine(13, std::string(dataFileValueLimit + 1, '3')), none, 13,
         F::subgradeModulus, "第13行（路基回弹模量）超过了数据文件中一个值的长度上限 64 KiB"},
        {"blanks before a value count towards the limit",
         startupWithLine(13, std::string(dataFileValueLimit, ' ') + "3"), none, 13, F::subgradeModulus,
         "超过了数据文件中一个值的长度上限"},
        {"a value of exactly the limit", startupWithLine(21, std::string(dataFileValueLimit, '6')),
         [](DesignInput& in) { in.fibreLength = std::string(dataFileValueLimit, '6'); }},
        {"a long bad value is shortened in the message", startupWithLine(2, std::string(500, 'x')), none, 2,
         F::naturalZone, "“" + std::string(40, 'x') + "……”"},
    };
}

TEST(DesignDataFileRead, FilesGiveTheirValuesOrSayWhereTheyFail) {
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        // An empty failDetail means the file must open; what follows this block is for failures.
        if (c.failDetail.empty()) {
            DesignInput expected = startupDesignInput();
            c.expectedChange(expected);
            try {
                EXPECT_EQ(parseDesignDataFile(c.bytes), expected);
            } catch (const DataFileError& e) {
                ADD_FAILURE() << e.what();
            }
            continue;
        }
        try {
            parseDesignDataFile(c.bytes);
            ADD_FAILURE() << "opened a bad file";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.kind(), DataFileError::Kind::open);
            EXPECT_EQ(e.userMessage(), openErrorText);
            EXPECT_EQ(e.userTitle(), openErrorTitle);
            EXPECT_EQ(e.line(), c.failLine);
            EXPECT_EQ(e.field(), c.failField);
            EXPECT_NE(std::string(e.what()).find(c.failDetail), std::string::npos) << e.what();
        }
    }
}

// The file arrives in pieces: every answer given on a piece must be the one
// the whole file gives.
TEST(DesignDataFileRead, StartOfAFileAnswersAsTheWholeFileOrWaits) {
    for (const FileCase& c : fileCases()) {
        // A long file is cut where its answer may change: around the limit.
        const bool longFile = c.bytes.size() > 4096;
        // Leaves out the case with 4 MiB of junk, which would need far too many cuts.
        if (longFile && c.bytes.size() > 2 * dataFileValueLimit) continue;
        SCOPED_TRACE(c.name);
        // One of these two gets filled: the record if the whole file opens, the message if it does
        // not.
        std::optional<DesignInput> whole;
        std::string wholeError;
        try {
            whole = parseDesignDataFile(c.bytes);
        } catch (const DataFileError& e) {
            wholeError = e.what();
        }
        // The first cut that answers otherwise is enough for a case; the next case still runs.
        for (std::size_t n = 0; n < c.bytes.size();
             n += longFile && n > 400 && n + 400 < dataFileValueLimit ? 4096 : 1) {
            bool same = true;
            try {
                // An empty optional means that more bytes are needed and is not compared. If the
                // whole file fails, whole is empty, and a record given early counts as wrong.
                if (std::optional<DesignInput> part =
                        parseDesignDataFileStart(std::string_view(c.bytes).substr(0, n))) {
                    same = part == whole;
                    EXPECT_EQ(part, whole) << "after " << n << " bytes";
                }
            } catch (const DataFileError& e) {
                // The message must be the final one word for word. A piece that complained of
                // having too few lines would be caught here, and so would an error for a file that
                // opens, as wholeError is then empty.
                same = e.what() == wholeError;
                EXPECT_EQ(e.what(), wholeError) << "after " << n << " bytes";
            }
            if (!same) break;
        }
    }
}

// Records the state of the fibre inputs whenever a fibre text arrives.
class RecordingControls : public InMemoryDesignControls {
public:
    void setText(DesignField field, const std::string& text) override {
        // Noted before the base class gets the text, so the entry shows the state that the text
        // met on arrival.
        if (field == DesignField::fibreVolumeFraction) enabledWhenFibreTextsArrived.push_back(fibreInputsEnabled());
        InMemoryDesignControls::setText(field, text);
    }
    std::vector<bool> enabledWhenFibreTextsArrived;
};

TEST(DesignDataFileLoad, SteelFibreIsSwitchedAsAfterAClickBeforeTheFibreTextsArrive) {
    DesignInput input = startupDesignInput();
    input.steelFibre = 1;
    input.fibreVolumeFraction = "1.2";
    RecordingControls controls;
    setDesignInputFields(controls, parseDesignDataFile(formatDesignDataFile(input)));
    EXPECT_EQ(readDesignInput(controls), input);
    EXPECT_EQ(controls.steelFibreNotifications(), 1);
    // One entry, since this text arrives once, and by then the inputs are enabled. Were the text
    // set before the check state, the entry would be false.
    EXPECT_EQ(controls.enabledWhenFibreTextsArrived, std::vector<bool>{true});
}

TEST(DesignDataFileLoad, ReadingTheStartupFileBackChangesNothing) {
    InMemoryDesignControls controls;
    setDesignInputFields(controls, parseDesignDataFile(formatDesignDataFile(startupDesignInput())));
    EXPECT_EQ(readDesignInput(controls), startupDesignInput());
    // The box already has state 0, and setting it to the same state must not count as a click.
    EXPECT_EQ(controls.steelFibreNotifications(), 0);
}

TEST(DesignDataFileLoad, FieldsAreSetInFileOrder) {
    const auto& order = storedFieldOrder;
    EXPECT_EQ(order[16], DesignField::tempStressCoefficient);  // line 18
    EXPECT_EQ(order[17], DesignField::steelFibre);             // line 19
    std::vector<DesignField> sorted(order.begin(), order.end());
    // Sorted by enum value, the list has to match designFields() entry by entry; a field stored
    // twice would put the rest out of step.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], designFields()[i].field);
}

}  // namespace
}  // namespace korvane
