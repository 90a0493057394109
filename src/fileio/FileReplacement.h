#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// A save that did not complete; what() names the file and the reason in
// Chinese.
class FileSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Called with the path of an existing regular file before it is replaced;
// throws FileSaveError to refuse.
using ReplacementCheck = std::function<void(const std::string& target)>;

// Saves `contents` under `path`:
// - a regular file (or a new one) is written beside `path` and renamed over it
//   only once it is complete and on disk, so a failed save leaves the previous
//   file exactly as it was and no stray file behind; it keeps its permissions,
//   and its owner and group where the process may set them;
// - a FIFO or a character device (/dev/null, /dev/stdout on a terminal) is
//   written through, as any Unix tool writes to it;
// - a folder, a socket or a block device is refused.
// A symbolic link is followed. Throws FileSaveError.
void replaceFileContents(const std::string& path, std::string_view contents, const ReplacementCheck& check = {});

// Has SIGINT, SIGTERM and SIGHUP remove the temporary files of the saves
// under way before they end the process as they would have. A signal that
// the process ignores stays ignored. For a program's main, before any save.
void removeTemporaryFilesOnInterrupt();

}  // namespace korvane
