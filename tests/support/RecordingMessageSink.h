#pragma once

#include "text/MessageSink.h"

#include <vector>

namespace korvane {

// Keeps every message it is shown, in order, for tests.
class RecordingMessageSink : public MessageSink {
public:
    void showMessage(const std::string& text, const std::string& title) override { shown.push_back({text, title}); }

    std::vector<Message> shown;
};

}  // namespace korvane
