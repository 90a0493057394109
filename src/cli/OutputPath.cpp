/*
 * Decides where output goes and how arguments are read as files, so that option parsing and saving
 * share one test for standard output.
 */
#include "cli/OutputPath.h"

#include "datafile/DataFileHeader.h"
#include "datafile/OutputFileSave.h"
#include "fileio/FileReplacement.h"
#include "fileio/SystemErrorReason.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iostream>

namespace korvane::cli {

bool isStandardOutput(const std::string& path) {
    if (path == "-") return true;
    struct stat named;
    struct stat out;
    // A path that does not exist yet fails stat and counts as an ordinary file to save.
    if (stat(path.c_str(), &named) != 0 || fstat(STDOUT_FILENO, &out) != 0) return false;
    return !S_ISCHR(out.st_mode) && named.st_dev == out.st_dev && named.st_ino == out.st_ino;
}

void saveCheckerOutput(const std::string& path, std::string_view contents) {
    if (!isStandardOutput(path)) {
        saveOutputFile(path, contents);
        return;
    }
    std::cout.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Flushing here brings a write error out while it can still be thrown as FileSaveError.
    if (!std::cout.flush()) throw FileSaveError("无法写入标准输出：" + systemErrorReason(errno, FileAccess::write));
}

bool namesDataFile(const std::string& argument) {
    std::string lower = argument;
    // std::tolower is undefined for negative values, which UTF-8 bytes can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.ends_with(".hd1") || isDesignDataFile(argument);
}

}  // namespace korvane::cli
