/*
 * Each overridden operation passes its name and argument to one common function, which stores them
 * and then throws if this is the call chosen to fail.
 */
#include "support/RecordingDocumentWriter.h"

#include <algorithm>

namespace korvane {

namespace op = documentOperation;

// Replaces an earlier choice, so one failure is armed at a time.
void RecordingDocumentWriter::failAt(std::string_view operation, int occurrence, std::string writerText) {
    failure_ = Failure{std::string(operation), occurrence, std::move(writerText)};
}

// Storing comes first, so the refused call is included in its own count: with occurrence 2, the
// second call of that name throws and later ones succeed again.
void RecordingDocumentWriter::record(std::string_view name, std::string argument) {
    operations.push_back({std::string(name), std::move(argument)});
    if (!failure_ || failure_->operation != name) return;
    const auto calls =
        std::count_if(operations.begin(), operations.end(), [&](const Operation& o) { return o.name == name; });
    if (calls == failure_->occurrence) throw DocumentWriterError(failure_->operation, failure_->writerText);
}

void RecordingDocumentWriter::connect() { record(op::connect, ""); }
void RecordingDocumentWriter::fileNewDefault() { record(op::fileNewDefault, ""); }
void RecordingDocumentWriter::fontSize(std::int16_t points) { record(op::fontSize, std::to_string(points)); }
void RecordingDocumentWriter::insert(const std::string& text) { record(op::insert, text); }
void RecordingDocumentWriter::fileSaveAs(const std::string& path) { record(op::fileSaveAs, path); }
void RecordingDocumentWriter::fileClose() { record(op::fileClose, ""); }
void RecordingDocumentWriter::disconnect() { record(op::disconnect, ""); }

}  // namespace korvane
