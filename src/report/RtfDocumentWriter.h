#pragma once

#include "datafile/OutputFileSave.h"
#include "report/DocumentWriter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace korvane {

// Stands in for the word processor: keeps the document in memory and saves it
// as Rich Text Format, which Word, WPS Office and LibreOffice open as a
// document under a ".Doc" name. The file is plain ASCII: every other
// character is a \uN escape with its code-page-936 bytes as the fallback.
class RtfDocumentWriter : public DocumentWriter {
public:
    // Where fileSaveAs puts the finished file; throws FileSaveError.
    using SaveFile = std::function<void(const std::string& path, std::string_view contents)>;

    explicit RtfDocumentWriter(SaveFile save = saveOutputFile) : save_(std::move(save)) {}

    void connect() override;
    void fileNewDefault() override;
    void fontSize(std::int16_t points) override;
    void insert(const std::string& text) override;
    // By default writes beside `path` and renames over it once the file is
    // complete, so that a failed save leaves the previous file as it was.
    void fileSaveAs(const std::string& path) override;
    void fileClose() override;
    void disconnect() override;

private:
    void requireDocument(std::string_view operation) const;

    SaveFile save_;
    bool connected_ = false;
    bool documentOpen_ = false;
    std::string document_;    // the file's text so far, without its closing brace
    int fallbackLength_ = 0;  // the \uc in force
};

// The RTF form of a text: the characters RTF reserves escaped, a carriage
// return as a paragraph end, everything beyond ASCII as \uN with a fallback.
// `fallbackLength` carries the \uc in force from one call to the next.
void appendRtfText(std::string& out, std::string_view text, int& fallbackLength);

}  // namespace korvane
