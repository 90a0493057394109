#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// A save that did not complete; what() names the file and the system's reason
// in Chinese.
class FileSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `contents` to a new file beside `path` and renames it over `path`
// only once it is complete and on disk, so a failed save leaves the previous
// file exactly as it was and no stray file behind. A symbolic link is
// followed, and a replaced file keeps its permissions. Throws FileSaveError.
void replaceFileContents(const std::string& path, std::string_view contents);

}  // namespace korvane
