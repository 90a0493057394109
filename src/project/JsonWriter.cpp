/*
 * Appends JSON text to one string as the calls come in, with a stack of open containers deciding
 * commas, line breaks and indents. Each value passes through beforeValue(), so calls must nest
 * properly, and inside an object key() must precede each value.
 */
#include "project/JsonWriter.h"

#include "text/JsonEscape.h"
#include "text/TextEncoding.h"

namespace korvane {

void JsonWriter::newLine() {
    out_ += '\n';
    out_.append(2 * open_.size(), ' ');
}

void JsonWriter::beforeValue() {
    // key() has already placed the comma and indent for this member, so its value follows on the
    // same line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Open& container = open_.back();
    if (!container.empty) out_ += container.oneLine ? ", " : ",";
    if (!container.oneLine) newLine();
    container.empty = false;
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    open_.push_back({});
}

void JsonWriter::beginArray(bool oneLine) {
    beforeValue();
    out_ += '[';
    open_.push_back({oneLine, true});
}

void JsonWriter::close(char bracket) {
    const Open container = open_.back();
    open_.pop_back();
    // The container is popped first so that the bracket lines up with its parent's indent; an
    // empty one closes as {} or [].
    if (!container.empty && !container.oneLine) newLine();
    out_ += bracket;
}

void JsonWriter::endObject() { close('}'); }
void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
    string(name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::string(std::string_view text) {
    if (!isValidUtf8(text)) throw JsonTextError("文字不是有效的 UTF-8");
    beforeValue();
    out_ += '"';
    for (const char c : text) appendJsonEscaped(out_, c);
    out_ += '"';
}

void JsonWriter::integer(std::int64_t value) {
    beforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::boolean(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

std::string JsonWriter::finish() {
    out_ += '\n';
    return std::move(out_);
}

}  // namespace korvane
