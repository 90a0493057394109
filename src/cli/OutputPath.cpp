/*
 * Decides where checker output goes, saves it there, and turns away a run whose outputs would
 * overwrite one another. saveCheckerOutput asks isStandardOutput first, then either writes through
 * std::cout or hands the contents to saveOutputFile. saveNamedOutput wraps it and turns a
 * FileSaveError into a message and a false result. refuseSharedOutputs compares the places the
 * paths lead to, so it has to run before anything is saved.
 */
#include "cli/OutputPath.h"

#include "cli/ArgumentText.h"
#include "cli/FieldSettings.h"
#include "cli/StandardStreams.h"
#include "datafile/DataFileHeader.h"
#include "datafile/OutputFileSave.h"
#include "fileio/FileReplacement.h"
#include "fileio/SystemErrorReason.h"
#include "text/Utf8Text.h"

#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <optional>
#include <variant>

namespace korvane::cli {

namespace {

namespace fs = std::filesystem;

// Device and inode together identify a file, so two hard links, or a symbolic link and its target,
// compare equal where their paths would not.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// What a save to `path` would land in: an existing file, whatever names it,
// or a new name in its folder, with the links of the path resolved; nothing
// for a character device, which is written through.
std::optional<std::variant<FileIdentity, std::string>> landing(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISCHR(st.st_mode)) return std::nullopt;
        return FileIdentity{st.st_dev, st.st_ino};
    }
    std::error_code ignored;
    // weakly_canonical resolves the part of the path that exists and normalizes the rest, so the
    // new names "a.csv" and "./a.csv" give the same text.
    return fs::weakly_canonical(fs::absolute(path, ignored), ignored).string();
}

}  // namespace

bool isStandardOutput(const std::string& path) {
    if (path == "-") return true;
    struct stat named;
    struct stat out;
    if (stat(path.c_str(), &named) != 0 || fstat(STDOUT_FILENO, &out) != 0) return false;
    return !S_ISCHR(out.st_mode) && named.st_dev == out.st_dev && named.st_ino == out.st_ino;
}

void saveCheckerOutput(const std::string& path, std::string_view contents) {
    if (!isStandardOutput(path)) {
        saveOutputFile(path, contents);
        return;
    }
    std::cout.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // The flush brings a failed write to light here, while it can still be thrown as a
    // FileSaveError.
    if (!std::cout.flush()) {
        throw FileSaveError("无法写入标准输出：" + systemErrorReason(standardOutputFailure(), FileAccess::write));
    }
}

bool saveNamedOutput(std::string_view what, const std::string& path, std::string_view contents, std::ostream& progress,
                     std::ostream& err) {
    try {
        saveCheckerOutput(path, contents);
    } catch (const FileSaveError& error) {
        err << "korvane-check：" << what << "未能保存：" << visibleText(error.what()) << '\n';
        return false;
    }
    if (!isStandardOutput(path)) progress << what << "已保存到“" << shownPath(path) << "”。\n";
    return true;
}

void refuseSharedOutputs(std::span<const NamedOutput> outputs) {
    std::vector<std::optional<std::variant<FileIdentity, std::string>>> landings;
    for (const NamedOutput& output : outputs) {
        landings.push_back(isStandardOutput(output.path) ? std::nullopt : landing(output.path));
        // landings runs parallel to outputs, empty entries included, so one index serves both.
        // With three entries, earlier takes 0 and 1, and the newest is not compared with itself.
        for (std::size_t earlier = 0; earlier + 1 < landings.size(); ++earlier) {
            if (landings.back() && landings[earlier] == landings.back()) {
                throw UsageError(std::string(outputs[earlier].option) + " 和 " + std::string(output.option) +
                                 " 指向同一个文件“" + shownPath(output.path) +
                                 "”，后写的会替换先写的，请另选一个文件名");
            }
        }
    }
}

bool namesDataFile(const std::string& argument) {
    std::string lower = argument;
    // Taking unsigned char keeps bytes above 127, as in UTF-8 names, within the range tolower
    // accepts.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.ends_with(".hd1") || isDesignDataFile(argument);
}

}  // namespace korvane::cli
