#pragma once

// A JSON document written as it goes, laid out two blanks an indent, with a
// short row of texts on one line. Written by hand because building
// nlohmann::json's tree first costs more than the whole of a large project's
// save otherwise does.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// A text that is not valid UTF-8, which a JSON document cannot hold.
class JsonTextError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class JsonWriter {
public:
    explicit JsonWriter(std::size_t expectedBytes = 0) { out_.reserve(expectedBytes); }

    void beginObject();
    void endObject();
    // `oneLine`: its members stay on the line it starts on.
    void beginArray(bool oneLine = false);
    void endArray();
    // The name of the next member of the object.
    void key(std::string_view name);
    // Throws JsonTextError.
    void string(std::string_view text);
    void integer(std::int64_t value);
    void boolean(bool value);

    // The document with a final newline.
    std::string finish();

private:
    struct Open {
        bool oneLine = false;
        bool empty = true;
    };
    void beforeValue();
    void close(char bracket);
    void newLine();

    std::string out_;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

}  // namespace korvane
