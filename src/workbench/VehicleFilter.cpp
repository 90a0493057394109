#include "workbench/VehicleFilter.h"

#include <algorithm>

namespace korvane {
namespace {

// Model names are Chinese with Latin letters and digits: only ASCII has a case.
char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool vehicleListed(std::string_view name, std::string_view filter) {
    const std::string_view wanted = trimmed(filter);
    return wanted.empty() || std::search(name.begin(), name.end(), wanted.begin(), wanted.end(),
                                         [](char a, char b) { return folded(a) == folded(b); }) != name.end();
}

}  // namespace korvane
