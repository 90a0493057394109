#pragma once

// A failure that no command expects, out of memory above all, must not end
// the window with the engineer's inputs: Qt cannot carry an exception out of
// a slot, so each command runs through runGuarded.
#include "text/MessageSink.h"
#include "text/Utf8Text.h"

#include <exception>
#include <new>
#include <string>

namespace korvane {

inline constexpr const char* commandFailureTitle = "错误！";

// Runs `command`; an exception it lets out becomes a message box, and the
// window goes on with its inputs as they were.
template <class Command>
void runGuarded(MessageSink& messages, Command&& command) {
    try {
        command();
    } catch (const std::bad_alloc&) {
        messages.showMessage("内存不足，这一操作未能完成。输入保持不变。", commandFailureTitle);
    } catch (const std::exception& error) {
        messages.showMessage("意外的错误，这一操作未能完成：" + visibleText(error.what()) + "\r输入保持不变。",
                             commandFailureTitle);
    }
}

}  // namespace korvane
