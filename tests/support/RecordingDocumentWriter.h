#pragma once

#include "report/DocumentWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// A document writer for tests: records every operation with its argument and
// can be told to fail at a chosen one, as a word processor that refuses it.
class RecordingDocumentWriter : public DocumentWriter {
public:
    struct Operation {
        std::string name;      // one of documentOperation
        std::string argument;  // the text, path or point size; empty for none

        bool operator==(const Operation&) const = default;
    };

    // The occurrence-th call (from 1) of `operation` throws DocumentWriterError
    // with `writerText`, after it has been recorded.
    void failAt(std::string_view operation, int occurrence = 1, std::string writerText = "操作被拒绝");

    void connect() override;
    void fileNewDefault() override;
    void fontSize(std::int16_t points) override;
    void insert(const std::string& text) override;
    void fileSaveAs(const std::string& path) override;
    void fileClose() override;
    void disconnect() override;

    std::vector<Operation> operations;

private:
    void record(std::string_view name, std::string argument);

    struct Failure {
        std::string operation;
        int occurrence;
        std::string writerText;
    };
    std::optional<Failure> failure_;
};

}  // namespace korvane
