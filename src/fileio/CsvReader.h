#pragma once

// Reading CSV as spreadsheets save it: the survey's tables and the vehicle
// library.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Bytes that are no text, or a quote left open or followed by more than a
// comma or a line end. what() is Chinese and names the line where one is to
// blame, for the caller to put after the file's name.
class CsvError : public std::runtime_error {
public:
    CsvError(std::size_t line, const std::string& message) : std::runtime_error(message), line_(line) {}
    // From 1; 0 when the file as a whole is to blame (its encoding).
    std::size_t line() const { return line_; }

private:
    std::size_t line_;
};

// Reads UTF-8 with or without a byte order mark, else GB18030 as a Chinese
// Windows spreadsheet saves it, then records after RFC 4180, LF or CR alone
// ending a line as well; blank records are skipped, and a quote inside an
// unquoted field is kept as it stands. `bytes` must outlive the reader, which
// reads UTF-8 where it lies: a copy would double the memory a large survey
// takes.
class CsvReader {
public:
    // Throws CsvError for bytes of neither encoding.
    explicit CsvReader(std::string_view bytes);
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Moves to the next record that is not blank; false after the last.
    // Throws CsvError.
    bool next();
    // The line the record starts on, from 1.
    std::size_t line() const { return recordLine_; }
    // The record's fields, unquoted. They may be moved from: the reader
    // reuses their strings for the next record.
    std::span<std::string> fields() { return {fields_.data(), fieldCount_}; }

private:
    std::string& nextField();
    void readQuoted(std::string& field);
    void readRecord();
    bool isBlankRecord() const;

    std::string decoded_;
    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::vector<std::string> fields_;
    std::size_t fieldCount_ = 0;  // fields beyond it are left over from earlier records
};

// Every record of the file, each with the line it starts on, for tables that
// are small. Throws CsvError.
struct CsvRecord {
    std::size_t line;
    std::vector<std::string> fields;
};
std::vector<CsvRecord> parseCsvRecords(std::string_view bytes);

}  // namespace korvane
