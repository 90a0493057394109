#pragma once

#include <string>
#include <vector>

namespace korvane {

// The data files last opened or saved, newest first, kept in the user's
// settings from one run to the next.
class RecentFiles {
public:
    static constexpr std::size_t capacity = 8;

    std::vector<std::string> list() const;
    // Moves `path` to the front, dropping the oldest beyond the capacity.
    void add(const std::string& path);
    void remove(const std::string& path);
};

}  // namespace korvane
