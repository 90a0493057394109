#pragma once

#include <string>
#include <vector>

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

// Keeps every message it is shown, in order, for tests and the checker.
class RecordingMessageSink : public MessageSink {
public:
    void showMessage(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }

    std::vector<Message> shown;
};

}  // namespace korvane
