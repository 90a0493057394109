#pragma once

#include <string>

namespace korvane {

// A modal message box with one OK button and no icon. A carriage return in the
// text starts a new line. Returns when the user has dismissed it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text, const std::string& title) = 0;
};

struct Message {
    std::string text;
    std::string title;

    bool operator==(const Message&) const = default;
};

}  // namespace korvane
