/*
 * Runs the report writer against a recorder in place of a word processor and against a message
 * sink that keeps what would be shown. The tests then compare the recorded operations, their
 * arguments and order, and the messages. A last table makes the recorder fail at chosen steps to
 * see that the sequence stops there.
 */
#include "calc/CalculateDesign.h"
#include "fixtures/RecordingDocumentWriter.h"
#include "fixtures/RecordingMessageSink.h"
#include "input/DesignFields.h"
#include "report/DocumentWriter.h"
#include "report/ReportContent.h"
#include "report/WriteReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace korvane {
namespace {

namespace op = documentOperation;
using Operation = RecordingDocumentWriter::Operation;

const std::string path = "/opt/korvane/计算书.Doc";

// GoogleTest builds a new fixture for each test, so the recorder and the sink start empty.
class WriteReportTest : public ::testing::Test {
protected:
    ReportDocument report = buildReport(startupDesignInput(), calculateDesign(startupDesignInput()));
    RecordingDocumentWriter writer;
    RecordingMessageSink messages;
};

TEST_F(WriteReportTest, RunsTheDocumentCommandsInOrderThenTellsWhereTheReportLies) {
    // Each block is one insertion, each paragraph ends in a carriage return,
    // an empty paragraph included.
    const ReportDocument small{{{"一、原始资料"}, {"甲", "乙"}, {"", "丙"}}};
    writeReport(small, writer, messages, path);

    // Comparing whole operations fixes order and arguments together. The font size is recorded as
    // text, and steps without an argument carry an empty one.
    const std::vector<Operation> expected{
        {"connect", ""},        {"FileNewDefault", ""}, {"FontSize", "14"},   {"Insert", "一、原始资料\r"},
        {"Insert", "甲\r乙\r"}, {"Insert", "\r丙\r"},   {"FileSaveAs", path}, {"FileClose", ""},
        {"disconnect", ""},
    };
    EXPECT_EQ(writer.operations, expected);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "程序计算书生成完毕！计算书位于/opt/korvane/计算书.Doc\r请打开查看计算结果");
    EXPECT_EQ(messages.shown[0].title, "计算完毕");
}

TEST_F(WriteReportTest, InsertsEndInACarriageReturnAndHoldNoLineFeed) {
    writeReport(report, writer, messages, path);
    std::size_t inserts = 0;
    std::string document;
    for (const Operation& o : writer.operations) {
        if (o.name != op::insert) continue;
        ++inserts;
        EXPECT_EQ(o.argument.back(), '\r');
        EXPECT_EQ(o.argument.find('\n'), std::string::npos);
        document += o.argument;
    }
    // The failure table below depends on this count: its last insert is number 39, and the totals
    // after it build on that.
    EXPECT_EQ(inserts, 39u);
    std::string paragraphs;
    for (const std::string& p : report.paragraphs()) paragraphs += p + "\r";
    // Joined together, the inserts must give each paragraph once and in order, however they are
    // divided into blocks.
    EXPECT_EQ(document, paragraphs);
}

// Whatever step the word processor refuses, nothing runs after it and the
// user is not told that a report was written.
TEST_F(WriteReportTest, StopsAtTheFirstFailingOperation) {
    // The third column counts operations up to and including the failing one. Three steps come
    // before the first insert, so insert 1 is operation 4 and insert 39 is 3 + 39 = 42; saving,
    // closing and disconnecting follow as 43 to 45.
    const struct {
        std::string_view operation;
        int occurrence;
        std::size_t operationsRun;
    } rows[] = {
        {op::connect, 1, 1},  {op::fileNewDefault, 1, 2}, {op::fontSize, 1, 3},   {op::insert, 1, 4},
        {op::insert, 39, 42}, {op::fileSaveAs, 1, 43},    {op::fileClose, 1, 44}, {op::disconnect, 1, 45},
    };
    for (const auto& row : rows) {
        // A new recorder for each row, because occurrences are counted over everything it has
        // recorded.
        RecordingDocumentWriter failing;
        RecordingMessageSink shown;
        failing.failAt(row.operation, row.occurrence, "磁盘已满");
        try {
            writeReport(report, failing, shown, path);
            // Records the failure without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << row.operation << " did not fail";
        } catch (const DocumentWriterError& e) {
            EXPECT_EQ(e.operation(), row.operation);
            EXPECT_EQ(e.writerText(), "磁盘已满");
            EXPECT_NE(std::string(e.what()).find("磁盘已满"), std::string::npos);
        }
        EXPECT_EQ(failing.operations.size(), row.operationsRun) << row.operation << " #" << row.occurrence;
        // The refused step is the last one recorded: not even closing or disconnecting is
        // attempted after it.
        EXPECT_EQ(failing.operations.back().name, row.operation);
        EXPECT_TRUE(shown.shown.empty()) << row.operation;
    }
}

}  // namespace
}  // namespace korvane
