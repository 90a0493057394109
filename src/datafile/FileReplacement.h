#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Writes `contents` to a new file beside `path` and renames it over `path`
// only once it is complete and on disk, so a failed save leaves the previous
// file exactly as it was and no stray file behind. A symbolic link is
// followed, and a replaced file keeps its permissions. Throws DataFileError
// (save) with the system's reason.
void replaceFileContents(const std::string& path, std::string_view contents);

}  // namespace korvane
