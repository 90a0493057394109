/*
 * Feeds small texts to the CSV reader record by record, and broken ones to parseCsvRecords, to pin
 * the fields, the file line each record starts on and the line a CsvError names.
 */
#include "fileio/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(CsvReader, ARecordKeepsItsFileLineAndNothingOfTheOneBefore) {
    CsvReader reader("a,b,c\r\n\r\n\"x\ny\",\"2\"\"\"\nz");
    std::vector<CsvRecord> records;
    while (reader.next()) {
        std::vector<std::string> fields;
        for (std::string& field : reader.fields()) fields.push_back(std::move(field));
        records.push_back({reader.line(), std::move(fields)});
    }
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(records[1].line, 3u);
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"x\ny", "2\""}));
    EXPECT_EQ(records[2].line, 5u) << "the quoted line break is a line of the file";
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"z"})) << "the longer record's fields are not left over";
}

TEST(CsvReader, AFaultIsACsvErrorNamingItsLine) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t line;
    };
    const Case cases[] = {
        {"a quote never closed", "a\r\n\"b,c\r\nd\r\n", 2},
        {"text after a closing quote", "a\r\n\r\n\"b\"c\r\n", 3},
        {"bytes of neither encoding", "a\r\n\xFF\xFF\r\n", 0},
        {"a byte order mark before bytes that are not UTF-8", "\xEF\xBB\xBF\xB3\xB5", 0},
    };
    for (const Case& c : cases) {
        try {
            parseCsvRecords(c.bytes);
            ADD_FAILURE() << c.name << ": read";
        } catch (const CsvError& error) {
            EXPECT_EQ(error.line(), c.line) << c.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace korvane
