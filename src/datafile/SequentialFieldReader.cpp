#include "datafile/SequentialFieldReader.h"
#include "text/Utf8Text.h"

namespace korvane {
namespace {

constexpr std::string_view valueEnds = ",\r\n";

int countLineEnds(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
}

}  // namespace

SequentialFieldReader::Result SequentialFieldReader::next(Value& value) {
    const std::size_t size = bytes_.size();
    std::size_t p = pos_;
    // Whatever lies beyond the limit, the value is too long: the answer does
    // not wait for more bytes.
    const std::size_t limit = size - pos_ > maxValueBytes_ ? pos_ + maxValueBytes_ : size;
    while (p < size && isBlank(bytes_[p])) ++p;
    if (p > limit) {
        value = {{}, line_};
        return Result::valueTooLong;
    }
    if (p == size) return wholeFile_ ? Result::endOfFile : Result::needMoreBytes;

    const int startLine = line_;
    int lines = 0;
    std::string_view text;
    if (bytes_[p] == '"') {
        const std::size_t close = bytes_.find('"', p + 1);
        if (close == std::string_view::npos && !wholeFile_) {
            if (size <= limit) return Result::needMoreBytes;
            value = {{}, startLine};
            return Result::valueTooLong;
        }
        text = bytes_.substr(p + 1, close == std::string_view::npos ? std::string_view::npos : close - p - 1);
        lines = countLineEnds(text);
        p = close == std::string_view::npos ? size : bytes_.find_first_of(valueEnds, close + 1);
    } else {
        const std::size_t end = bytes_.find_first_of(valueEnds, p);
        text = bytes_.substr(p, end == std::string_view::npos ? std::string_view::npos : end - p);
        p = end;
    }

    if ((p == std::string_view::npos ? size : p) > limit) {
        value = {{}, startLine};
        return Result::valueTooLong;
    }
    if (p == std::string_view::npos || p == size) {
        if (!wholeFile_) return Result::needMoreBytes;
        p = size;
    } else if (bytes_[p] == ',') {
        ++p;
    } else {
        // A CR at the end of a file's start ends the value all the same; its
        // LF, if any, is seen when the next value is read from more bytes.
        p += bytes_[p] == '\r' && p + 1 < size && bytes_[p + 1] == '\n' ? 2 : 1;
        ++lines;
    }

    pos_ = p;
    line_ += lines;
    value = {text, startLine};
    return Result::value;
}

int SequentialFieldReader::lineCount() const {
    if (bytes_.empty()) return 0;
    const char last = bytes_.back();
    return countLineEnds(bytes_) + (last == '\n' || last == '\r' ? 0 : 1);
}

}  // namespace korvane
