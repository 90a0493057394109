#pragma once

#include <span>
#include <string_view>

namespace korvane {

// The workbench's fixed texts by the names the core gives them, for a front
// end that takes them by name (the page): one table, so that a text added to
// the core reaches the page without a list of keys kept beside it.
struct NamedText {
    std::string_view key;
    std::string_view text;
};

struct NamedTextList {
    std::string_view key;
    std::span<const std::string_view> texts;
};

std::span<const NamedText> workbenchTexts();
std::span<const NamedTextList> workbenchTextLists();

}  // namespace korvane
