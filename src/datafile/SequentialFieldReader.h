#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// Reads a data file's bytes as sequential input fields, not as whole lines:
// blanks before a value are skipped; a value that begins with a double quote
// runs to the next double quote, and what follows it up to the next comma or
// line end is dropped; any other value runs to the next comma or line end; a
// comma that ends a value is consumed; an empty line is one empty value.
// CR LF, a lone LF and a lone CR each end a line.
//
// A value may take `maxValueBytes` of the file, with the blanks before it and
// anything dropped after its closing quote: a file of endless junk is refused
// after a bounded read, and the start of a file refuses it as the whole does.
//
// The delimiters are all ASCII and never occur inside a GB18030 character (its
// trail bytes are 0x30..0x39 and 0x40..0xFE), so the bytes are split before
// they are decoded.
class SequentialFieldReader {
public:
    enum class Result { value, endOfFile, needMoreBytes, valueTooLong };

    struct Value {
        std::string_view bytes;
        int line = 0;  // where the value begins, from 1
    };

    // With `wholeFile` false the bytes are only the start of the file: a value
    // that reaches their end may go on, and next() answers needMoreBytes.
    SequentialFieldReader(std::string_view bytes, bool wholeFile, std::size_t maxValueBytes)
        : bytes_(bytes), wholeFile_(wholeFile), maxValueBytes_(maxValueBytes) {}

    // On valueTooLong, value.line is the line where the value begins.
    Result next(Value& value);

    // Lines in the file, the last one counted whether or not it has a line end.
    int lineCount() const;

private:
    std::string_view bytes_;
    bool wholeFile_;
    std::size_t maxValueBytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace korvane
