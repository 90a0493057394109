#include "report/RtfDocumentWriter.h"

#include "fileio/FileReplacement.h"
#include "text/Gb18030.h"
#include "text/HexDigits.h"
#include "text/Utf8Text.h"

#include <array>

namespace korvane {
namespace {

namespace op = documentOperation;

void appendNumber(std::string& out, long value) {
    std::array<char, 24> digits;
    const bool negative = value < 0;
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) out += '-';
    while (n > 0) out += digits[--n];
}

void setFallbackLength(std::string& out, int length, int& fallbackLength) {
    if (length == fallbackLength) return;
    out += "\\uc";
    appendNumber(out, length);
    fallbackLength = length;
}

// \uN takes a signed 16-bit number: units from 0x8000 up are written negative.
void appendUnicodeUnit(std::string& out, char32_t unit) {
    out += "\\u";
    appendNumber(out, unit < 0x8000 ? static_cast<long>(unit) : static_cast<long>(unit) - 0x10000);
}

void appendEscapedCharacter(std::string& out, char32_t cp, int& fallbackLength) {
    if (cp > 0xFFFF) {
        // Beyond the BMP, RTF spells the UTF-16 surrogate pair; code page 936
        // has no such character, so each unit falls back to '?'.
        const char32_t v = cp - 0x10000;
        setFallbackLength(out, 1, fallbackLength);
        appendUnicodeUnit(out, 0xD800 + (v >> 10));
        out += '?';
        appendUnicodeUnit(out, 0xDC00 + (v & 0x3FF));
        out += '?';
        return;
    }
    const std::string bytes = cp936Bytes(cp);
    setFallbackLength(out, bytes.empty() ? 1 : static_cast<int>(bytes.size()), fallbackLength);
    appendUnicodeUnit(out, cp);
    if (bytes.empty()) {
        out += '?';
        return;
    }
    for (const char byte : bytes) {
        out += "\\'";
        out += hexDigit(static_cast<unsigned char>(byte) >> 4);
        out += hexDigit(static_cast<unsigned char>(byte));
    }
}

}  // namespace

void appendRtfText(std::string& out, std::string_view text, int& fallbackLength) {
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t cp = nextCodePoint(text, i);
        switch (cp) {
        case '\\': out += "\\\\"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '\r': out += "\\par\n"; break;
        case '\t': out += "\\tab "; break;
        default:
            if (cp >= 0x80) {
                appendEscapedCharacter(out, cp, fallbackLength);
            } else if (cp >= 0x20 && cp != 0x7F) {
                out += static_cast<char>(cp);
            }
            // Other control characters have no printed form; RTF readers
            // would drop them anyway.
        }
    }
}

void RtfDocumentWriter::connect() { connected_ = true; }

void RtfDocumentWriter::fileNewDefault() {
    if (!connected_) throw DocumentWriterError(std::string(op::fileNewDefault), "尚未连接文字处理程序");
    // The default template: a Latin and a Chinese face, the Latin one for
    // single-byte runs, the Chinese one for double-byte runs. The generator
    // line tells readers the file is not Word's own, so that LibreOffice
    // keeps runs of spaces as they are written. The paper is A4 in twips, as
    // a Chinese Word's default template sets it; without it LibreOffice
    // opens the report on US Letter.
    document_ =
        "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset134 ";
    int fontNameFallback = 1;
    appendRtfText(document_, "宋体", fontNameFallback);
    document_ += ";}}{\\*\\generator Korvane;}\\paperw11906\\paperh16838\n\\loch\\f0\\hich\\af0\\dbch\\af1\n";
    fallbackLength_ = 1;
    documentOpen_ = true;
}

void RtfDocumentWriter::requireDocument(std::string_view operation) const {
    if (!documentOpen_) throw DocumentWriterError(std::string(operation), "没有打开的文档");
}

void RtfDocumentWriter::fontSize(std::int16_t points) {
    requireDocument(op::fontSize);
    if (points < 1 || points > 1638) {
        throw DocumentWriterError(std::string(op::fontSize), "字号" + std::to_string(points) + "超出范围");
    }
    document_ += "\\fs";
    appendNumber(document_, 2L * points);  // RTF counts half-points
    document_ += ' ';
}

void RtfDocumentWriter::insert(const std::string& text) {
    requireDocument(op::insert);
    appendRtfText(document_, text, fallbackLength_);
}

void RtfDocumentWriter::fileSaveAs(const std::string& path) {
    requireDocument(op::fileSaveAs);
    try {
        save_(path, document_ + "}\n");
    } catch (const FileSaveError& error) {
        throw DocumentWriterError(std::string(op::fileSaveAs), error.what());
    }
}

void RtfDocumentWriter::fileClose() {
    requireDocument(op::fileClose);
    document_.clear();
    documentOpen_ = false;
}

void RtfDocumentWriter::disconnect() {
    document_.clear();
    documentOpen_ = false;
    connected_ = false;
}

}  // namespace korvane
