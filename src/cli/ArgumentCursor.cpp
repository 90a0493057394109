/*
 * Walks argv with one index that next() and the value readers share: taking a value moves the
 * index past it, while argument_ keeps naming the option for messages.
 */
#include "cli/ArgumentCursor.h"

#include "cli/ArgumentText.h"
#include "cli/FieldSettings.h"

#include <string_view>

namespace korvane::cli {

bool ArgumentCursor::next() {
    if (++index_ >= argc_) return false;
    argument_ = argv_[index_];
    return true;
}

std::string ArgumentCursor::path() {
    if (index_ + 1 >= argc_) throw UsageError(argument_ + " 需要一个参数");
    return argv_[++index_];
}

std::string ArgumentCursor::text() { return textArgument(argument_, path()); }

std::optional<std::string> ArgumentCursor::optionalPath(bool (*other)(const std::string&)) {
    if (index_ + 1 >= argc_) return std::nullopt;
    const std::string following = argv_[index_ + 1];
    // A refused argument leaves index_ where it was, so next() delivers it as an option.
    if ((following != "-" && following.starts_with('-')) || (other && other(following))) return std::nullopt;
    ++index_;
    return following;
}

}  // namespace korvane::cli
