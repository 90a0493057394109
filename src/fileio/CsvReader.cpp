// Written by hand: the tables are a few short columns, and every fault must
// name the file's line, also below a quoted field that spans lines; a reader
// of a few dozen lines does that without another package.
#include "fileio/CsvReader.h"

#include "fileio/CsvField.h"
#include "text/TextEncoding.h"
#include "text/Utf8Text.h"

#include <optional>

namespace korvane {
namespace {

std::string lineLabel(std::size_t line) { return "第" + std::to_string(line) + "行"; }

bool endsUnquotedField(char c) { return c == ',' || c == '\r' || c == '\n'; }

}  // namespace

CsvReader::CsvReader(std::string_view bytes) {
    if (bytes.starts_with(utf8ByteOrderMark)) {
        bytes.remove_prefix(utf8ByteOrderMark.size());
        if (!isValidUtf8(bytes)) throw CsvError(0, "文件以 UTF-8 的字节顺序标记开头，但含有不是 UTF-8 文字的字节");
        text_ = bytes;
        return;
    }
    // UTF-8 is tried first because Chinese text in it can often be decoded as GB18030 too, into
    // the wrong characters; GB18030 text seldom passes the UTF-8 check.
    if (isValidUtf8(bytes)) {
        text_ = bytes;
        return;
    }
    std::optional<std::string> text = utf8FromGb18030(bytes);
    if (!text) throw CsvError(0, "文件既不是 UTF-8 也不是 GB18030（GBK）编码的文字");
    decoded_ = *std::move(text);
    text_ = decoded_;
}

// A record of blanks only, such as an empty line or ",,", is skipped, but its lines still count.
bool CsvReader::next() {
    while (i_ < text_.size()) {
        readRecord();
        if (!isBlankRecord()) return true;
    }
    fieldCount_ = 0;
    return false;
}

bool CsvReader::isBlankRecord() const {
    for (std::size_t i = 0; i < fieldCount_; ++i) {
        if (!trimBlanks(fields_[i]).empty()) return false;
    }
    return true;
}

// Strings are reused from record to record, so only the first fieldCount_ entries of fields_
// belong to the current one.
std::string& CsvReader::nextField() {
    if (fieldCount_ == fields_.size()) fields_.emplace_back();
    std::string& field = fields_[fieldCount_++];
    field.clear();
    return field;
}

void CsvReader::readQuoted(std::string& field) {
    // line_ moves on inside the field, so the opening line is kept for the message.
    const std::size_t quoteLine = line_;
    ++i_;
    for (;;) {
        if (i_ >= text_.size()) throw CsvError(quoteLine, lineLabel(quoteLine) + "的引号没有结束");
        const char c = text_[i_++];
        if (c == '"') {
            // A doubled quote stands for one: "a""b" reads as a"b.
            if (i_ < text_.size() && text_[i_] == '"') {
                field += '"';
                ++i_;
                continue;
            }
            break;
        }
        // A bare CR ends a line as it does outside quotes.
        if (c == '\n' || (c == '\r' && (i_ >= text_.size() || text_[i_] != '\n'))) ++line_;
        field += c;
    }
    if (i_ < text_.size() && !endsUnquotedField(text_[i_])) {
        throw CsvError(line_, lineLabel(line_) + "：引号结束后应为逗号或行尾");
    }
}

// Reads from i_ up to and past one line end. A comma after a field always opens another, so "a,"
// gives two, the second empty.
void CsvReader::readRecord() {
    recordLine_ = line_;
    fieldCount_ = 0;
    for (;;) {
        std::string& field = nextField();
        if (i_ < text_.size() && text_[i_] == '"') {
            readQuoted(field);
        } else {
            const std::size_t start = i_;
            while (i_ < text_.size() && !endsUnquotedField(text_[i_])) ++i_;
            field.assign(text_.data() + start, i_ - start);
        }
        if (i_ >= text_.size() || text_[i_] != ',') break;
        ++i_;
    }
    // Takes CR LF, a lone CR or a lone LF as one line end, which line_ then counts; ends inside
    // quotes were counted by readQuoted.
    if (i_ < text_.size() && text_[i_] == '\r') ++i_;
    if (i_ < text_.size() && text_[i_] == '\n') ++i_;
    ++line_;
}

std::vector<CsvRecord> parseCsvRecords(std::string_view bytes) {
    CsvReader reader(bytes);
    std::vector<CsvRecord> records;
    while (reader.next()) {
        // The fields are copied, since the following call of next writes over the reader's
        // strings.
        const std::span<std::string> fields = reader.fields();
        records.push_back({reader.line(), {fields.begin(), fields.end()}});
    }
    return records;
}

}  // namespace korvane
