#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

namespace korvane {

enum class FileAccess { read, write };

// The system's reason for a failed open or save, in the user's words. A few
// errors read differently for a read and a write: a missing path is a missing
// file to the one and a missing folder to the other.
std::string systemErrorReason(int error, FileAccess access);

// What a file that is not a regular file is, for "it is a ..., not a file"
// messages: "文件夹", "命名管道（FIFO）", "设备", "套接字".
std::string_view specialFileKind(mode_t mode);

}  // namespace korvane
