#include "datafile/DesignDataFile.h"

#include "calc/Numbers.h"
#include "datafile/SequentialFieldReader.h"
#include "datafile/TextEncoding.h"
#include "fileio/FileReplacement.h"
#include "input/Utf8Text.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <limits>
#include <system_error>
#include <unistd.h>

namespace korvane {
namespace {

using F = DesignField;

constexpr std::array<DesignField, designFieldCount> fileOrder{
    F::naturalZone,      F::highwayGrade,     F::subgradeSoil,         F::pavementWidth, F::initialAxleLoads,
    F::growthRate,       F::slabThickness,    F::baseThickness,        F::cushionThickness, F::slabWidth,
    F::slabLength,       F::subgradeModulus,  F::baseModulus,          F::cushionModulus, F::baseMaterialKind,
    F::longitudinalJoint, F::tempStressCoefficient, F::steelFibre,     F::fibreVolumeFraction, F::fibreLength,
    F::fibreDiameter,
};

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
    constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < bytes.size() && i < maxBytes; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 0xF];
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
        failOpen(line, field, lineLabel(line) + "的" + shownValue(text) + "超出了" + fieldName(field) + "状态的整数范围");
    }
    const int state = static_cast<int>(rounded);
    if (!isValidCheckState(state)) {
        failOpen(line, field,
                 lineLabel(line) + "的" + shownValue(text) + "不是" + fieldName(field) + "的有效状态（只能是 0、1 或 2）");
    }
    return state;
}

std::optional<DesignInput> parseValues(std::string_view bytes, bool wholeFile) {
    using Result = SequentialFieldReader::Result;
    SequentialFieldReader reader(bytes, wholeFile);
    SequentialFieldReader::Value value;

    // The header is dropped unread, whatever it holds (a byte-order mark too).
    switch (reader.next(value)) {
    case Result::needMoreBytes:
        return std::nullopt;
    case Result::endOfFile:
        throw DataFileError(DataFileError::Kind::open, "文件是空的，没有任何内容", 1, std::nullopt);
    case Result::value:
        break;
    }

    DesignInput input;
    for (std::size_t i = 0; i < fileOrder.size(); ++i) {
        const DesignField field = fileOrder[i];
        switch (reader.next(value)) {
        case Result::needMoreBytes:
            return std::nullopt;
        case Result::endOfFile: {
            const int lines = reader.lineCount();
            failOpen(lines, field,
                     "文件只有" + std::to_string(lines) + "行，读到" + fieldName(field) + "（第" +
                         std::to_string(i + 2) + "行）时已到文件末尾");
        }
        case Result::value:
            break;
        }
        std::optional<std::string> text = utf8FromGb18030(value.bytes);
        if (!text) {
            failOpen(value.line, field,
                     lineLabel(value.line) + "（" + fieldName(field) + "）含有不是 GB18030 文字的字节：" +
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
        case FieldKind::text:
            fieldText(input, field) = std::move(*text);
            break;
        case FieldKind::checkState:
            input.steelFibre = readCheckState(*text, value.line, field);
            break;
        }
    }
    return input;
}

[[noreturn]] void failRead(const std::string& path, int error) {
    throw DataFileError(DataFileError::Kind::open,
                        "无法读取“" + path + "”：" + std::generic_category().message(error), 0, std::nullopt);
}

// Reads only as far as the 22nd value: junk after it is never read.
DesignInput readFileValues(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) failRead(path, errno);
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};

    std::string bytes;
    std::size_t chunk = 4096;
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + chunk);
        const ssize_t n = read(fd, bytes.data() + used, chunk);
        if (n < 0) {
            if (errno == EINTR) {
                bytes.resize(used);
                continue;
            }
            failRead(path, errno);
        }
        bytes.resize(used + static_cast<std::size_t>(n));
        if (n == 0) return parseDesignDataFile(bytes);
        if (std::optional<DesignInput> input = parseDesignDataFileStart(bytes)) return *std::move(input);
        // Doubling keeps the re-reading of a long value linear overall.
        chunk = bytes.size();
    }
}

}  // namespace

const std::array<DesignField, designFieldCount>& dataFileFieldOrder() { return fileOrder; }

std::string formatDesignDataFile(const DesignInput& input) {
    std::string out;
    out.reserve(256);
    const auto appendLine = [&](std::string_view utf8, std::optional<DesignField> field) {
        std::optional<std::string> encoded = gb18030FromUtf8(utf8);
        if (!encoded) {
            throw DataFileError(DataFileError::Kind::save,
                                fieldName(*field) + "的文字不是有效的 UTF-8，无法写入数据文件", 0, field);
        }
        out += *encoded;
        out += lineEnd;
    };
    appendLine(dataFileHeader, std::nullopt);
    for (const DesignField field : fileOrder) {
        if (fieldInfo(field).kind != FieldKind::checkState) {
            appendLine(fieldText(input, field), field);
            continue;
        }
        // Written as a number: a blank where a sign would stand, the digit,
        // one trailing blank.
        if (!isValidCheckState(input.steelFibre)) {
            throw DataFileError(DataFileError::Kind::save,
                                fieldName(field) + "的状态只能是 0、1 或 2，不能是 " + std::to_string(input.steelFibre),
                                0, field);
        }
        out += ' ';
        out += static_cast<char>('0' + input.steelFibre);
        out += ' ';
        out += lineEnd;
    }
    return out;
}

DesignInput parseDesignDataFile(std::string_view bytes) { return *parseValues(bytes, true); }

std::optional<DesignInput> parseDesignDataFileStart(std::string_view bytes) { return parseValues(bytes, false); }

void setDesignInputFields(DesignInputControls& controls, const DesignInput& input) {
    for (const DesignField field : fileOrder) {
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
