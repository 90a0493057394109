#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// The operation names that DocumentWriterError and the recording writer use:
// the word processor's own command names, and two for the connection.
namespace documentOperation {
inline constexpr std::string_view connect = "connect";
inline constexpr std::string_view fileNewDefault = "FileNewDefault";
inline constexpr std::string_view fontSize = "FontSize";
inline constexpr std::string_view insert = "Insert";
inline constexpr std::string_view fileSaveAs = "FileSaveAs";
inline constexpr std::string_view fileClose = "FileClose";
inline constexpr std::string_view disconnect = "disconnect";
}  // namespace documentOperation

// A failed document operation: which one, and the writer's own reason.
// what() is the whole message for the user.
class DocumentWriterError : public std::runtime_error {
public:
    DocumentWriterError(std::string operation, std::string writerText);
    const std::string& operation() const { return operation_; }
    const std::string& writerText() const { return writerText_; }

private:
    std::string operation_;
    std::string writerText_;
};

inline constexpr std::string_view documentWriterErrorTitle = "计算书生成错误";

// The failing document operation and the writer's reason, for a message box
// (lines separated by carriage returns).
std::string documentWriterErrorMessage(const DocumentWriterError& error);

// The word processor's document operations, named after the commands they stand for.
class DocumentWriter {
public:
    virtual ~DocumentWriter() = default;
    virtual void connect() = 0;
    virtual void fileNewDefault() = 0;
    virtual void fontSize(std::int16_t points) = 0;
    virtual void insert(const std::string& text) = 0;  // a carriage return ends a paragraph
    virtual void fileSaveAs(const std::string& path) = 0;
    virtual void fileClose() = 0;
    virtual void disconnect() = 0;
};

}  // namespace korvane
