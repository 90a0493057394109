#include "datafile/DesignDataFile.h"

#include "calc/Numbers.h"
#include "datafile/SequentialFieldReader.h"
#include "fileio/FileReplacement.h"
#include "fileio/RegularFileRead.h"
#include "text/HexDigits.h"
#include "text/TextEncoding.h"
#include "text/Utf8Text.h"

#include <cstdint>
#include <limits>

namespace korvane {
namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string fieldName(DesignField field) { return std::string(captionWithoutColon(fieldInfo(field).caption)); }

// A value of a few MB of junk must not become a message of a few MB.
std::string shownValue(const std::string& utf8) {
    constexpr std::size_t maxCharacters = 40;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && characters++ == maxCharacters) {
            return "“" + visibleText(utf8.substr(0, i)) + "……”";
        }
    }
    return "“" + visibleText(utf8) + "”";
}

std::string hexBytes(std::string_view bytes) {
    constexpr std::size_t maxBytes = 16;
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < maxBytes; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0) out += ' ';
        out += upperHexDigit(b >> 4);
        out += upperHexDigit(b);
    }
    if (bytes.size() > maxBytes) out += " ……";
    return out;
}

[[noreturn]] void failOpen(int line, DesignField field, const std::string& detail) {
    throw DataFileError(DataFileError::Kind::open, detail, line, field);
}

std::string lineLabel(int line) { return "第" + std::to_string(line) + "行"; }

// The check state is written as a number and read back by its leading
// number, rounded half to even, as the state of a check box (0, 1 or 2).
int readCheckState(const std::string& text, int line, DesignField field) {
    const double rounded = roundHalfEven(parseNumberPrefix(text), 0);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() && rounded <= std::numeric_limits<std::int16_t>::max())) {
        failOpen(line, field,
                 lineLabel(line) + "的" + shownValue(text) + "超出了" + fieldName(field) + "状态的整数范围");
    }
    const int state = static_cast<int>(rounded);
    if (!isValidCheckState(state)) {
        failOpen(
            line, field,
            lineLabel(line) + "的" + shownValue(text) + "不是" + fieldName(field) + "的有效状态（只能是 0、1 或 2）");
    }
    return state;
}

std::string limitText() { return std::to_string(dataFileValueLimit / 1024) + " KiB"; }

std::string tooLongText(int line, const std::string& what) {
    return lineLabel(line) + what + "超过了数据文件中一个值的长度上限 " + limitText();
}

std::optional<std::string> decodeValue(std::string_view bytes, DataFileEncoding encoding) {
    if (encoding == DataFileEncoding::gb18030) return utf8FromGb18030(bytes);
    if (!isValidUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
}

std::optional<DesignInput> parseValues(std::string_view bytes, bool wholeFile) {
    using Result = SequentialFieldReader::Result;
    SequentialFieldReader reader(bytes, wholeFile, dataFileValueLimit);
    SequentialFieldReader::Value value;

    // The header is dropped unread, whatever it holds (a byte-order mark too).
    switch (reader.next(value)) {
    case Result::needMoreBytes: return std::nullopt;
    case Result::endOfFile: throw DataFileError(DataFileError::Kind::open, "文件是空的，没有任何内容", 1, std::nullopt);
    case Result::valueTooLong:
        throw DataFileError(DataFileError::Kind::open, tooLongText(value.line, "的标题行"), value.line, std::nullopt);
    case Result::value: break;
    }
    // The first value is complete, so is the first line as far as it decides
    // the encoding: a line that goes on past a comma is no header.
    const DataFileEncoding encoding = valueEncoding(bytes);

    DesignInput input;
    for (std::size_t i = 0; i < storedFieldOrder.size(); ++i) {
        const DesignField field = storedFieldOrder[i];
        switch (reader.next(value)) {
        case Result::needMoreBytes: return std::nullopt;
        case Result::endOfFile: {
            const int lines = reader.lineCount();
            failOpen(lines, field,
                     "文件只有" + std::to_string(lines) + "行，读到" + fieldName(field) + "（第" +
                         std::to_string(i + 2) + "行）时已到文件末尾");
        }
        case Result::valueTooLong: failOpen(value.line, field, tooLongText(value.line, "（" + fieldName(field) + "）"));
        case Result::value: break;
        }
        std::optional<std::string> text = decodeValue(value.bytes, encoding);
        if (!text) {
            failOpen(value.line, field,
                     lineLabel(value.line) + "（" + fieldName(field) + "）含有不是 " +
                         (encoding == DataFileEncoding::utf8 ? "UTF-8" : "GB18030") + " 文字的字节：" +
                         hexBytes(value.bytes));
        }
        switch (fieldInfo(field).kind) {
        case FieldKind::choice:
            if (!isChoiceItem(field, *text)) {
                failOpen(value.line, field,
                         lineLabel(value.line) + "的" + shownValue(*text) + "不是" + fieldName(field) + "的可选项");
            }
            fieldText(input, field) = std::move(*text);
            break;
        case FieldKind::text: fieldText(input, field) = std::move(*text); break;
        case FieldKind::checkState: input.steelFibre = readCheckState(*text, value.line, field); break;
        }
    }
    return input;
}

// A failure in a file that is not even headed as a data file is most likely
// the wrong file: say so beside what went wrong.
std::optional<DesignInput> parseFile(std::string_view bytes, bool wholeFile) {
    try {
        return parseValues(bytes, wholeFile);
    } catch (const DataFileError& error) {
        if (headerEncoding(bytes)) throw;
        throw DataFileError(DataFileError::Kind::open,
                            std::string(error.what()) + "。该文件的第一行不是数据文件的标题行“" +
                                std::string(dataFileHeader) + "”，看起来不是 Korvane 的设计数据文件",
                            error.line(), error.field());
    }
}

[[noreturn]] void failRead(const std::string& path, const std::string& reason) {
    throw DataFileError(DataFileError::Kind::open, "无法读取“" + path + "”：" + reason, 0, std::nullopt);
}

// Reads only as far as the 22nd value: junk after it is never read.
DesignInput readFileValues(const std::string& path) {
    try {
        RegularFile file(path, "数据文件");
        std::string bytes;
        std::size_t chunk = 4096;
        for (;;) {
            std::optional<DesignInput> input;
            if (file.readSome(bytes, chunk) == 0) {
                input = parseDesignDataFile(bytes);
            } else {
                input = parseDesignDataFileStart(bytes);
            }
            if (input) {
                keepAsInput(file);
                return *std::move(input);
            }
            // Doubling keeps the re-reading of a long value linear overall.
            chunk = bytes.size();
        }
    } catch (const FileReadError& error) {
        failRead(path, error.what());
    }
}

}  // namespace

std::string formatDesignDataFile(const DesignInput& input) {
    std::string out;
    out.reserve(256);
    const auto refuse = [](DesignField field, const std::string& why) {
        throw DataFileError(DataFileError::Kind::save, fieldName(field) + why, 0, field);
    };
    const auto appendLine = [&](std::string_view utf8, std::optional<DesignField> field) {
        std::optional<std::string> encoded = gb18030FromUtf8(utf8);
        if (!encoded) refuse(*field, "的文字不是有效的 UTF-8，无法写入数据文件");
        // The reader ends a value at a comma and skips blanks before it; in
        // quotes both read back as written. A quote or a line end it cannot.
        if (field) {
            if (utf8.find_first_of("\"\r\n") != std::string_view::npos) {
                refuse(*field, "的文字含有双引号或换行，数据文件无法保存这样的文字");
            }
            if (utf8.find(',') != std::string_view::npos || utf8.starts_with(' ') || utf8.starts_with('\t')) {
                *encoded = '"' + *encoded + '"';
            }
            if (encoded->size() > dataFileValueLimit) {
                refuse(*field, "的文字太长（" + std::to_string(encoded->size()) + " 字节），数据文件中一个值最多 " +
                                   limitText());
            }
        }
        out += *encoded;
        out += lineEnd;
    };
    appendLine(dataFileHeader, std::nullopt);
    for (const DesignField field : storedFieldOrder) {
        if (fieldInfo(field).kind != FieldKind::checkState) {
            appendLine(fieldText(input, field), field);
            continue;
        }
        // Written as a number: a blank where a sign would stand, the digit,
        // one trailing blank.
        if (!isValidCheckState(input.steelFibre)) {
            refuse(field, "的状态只能是 0、1 或 2，不能是 " + std::to_string(input.steelFibre));
        }
        out += ' ';
        out += static_cast<char>('0' + input.steelFibre);
        out += ' ';
        out += lineEnd;
    }
    return out;
}

DesignInput parseDesignDataFile(std::string_view bytes) { return *parseFile(bytes, true); }

std::optional<DesignInput> parseDesignDataFileStart(std::string_view bytes) { return parseFile(bytes, false); }

void setDesignInputFields(DesignInputControls& controls, const DesignInput& input) {
    for (const DesignField field : storedFieldOrder) {
        if (fieldInfo(field).kind == FieldKind::checkState) {
            setDesignInputField(controls, field, input.steelFibre);
        } else {
            setDesignInputField(controls, field, fieldText(input, field));
        }
    }
}

void writeDesignDataFile(const std::string& path, const DesignInput& input) {
    try {
        replaceFileContents(path, formatDesignDataFile(input));
    } catch (const FileSaveError& error) {
        throw DataFileError(DataFileError::Kind::save, error.what());
    }
}

void readDesignDataFile(const std::string& path, DesignInputControls& controls) {
    setDesignInputFields(controls, readFileValues(path));
}

}  // namespace korvane
