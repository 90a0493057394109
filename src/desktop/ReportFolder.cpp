/*
 * Decides where a report is saved and gathers the facts for it. defaultReportPath collects the
 * program's folder, whether it is an installed copy, the last data file's folder and which of them
 * can be written, then leaves the choice to chooseReportFolder, which touches no file system and
 * works from the facts alone. The documents folder is passed in by the caller; userDocumentsFolder
 * works one out from the home folder and the XDG settings.
 */
#include "desktop/ReportFolder.h"

#include "fileio/RegularFileRead.h"
#include "fileio/SystemErrorReason.h"
#include "report/DocumentWriter.h"

#include <pwd.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

namespace korvane {

namespace fs = std::filesystem;

std::string chooseReportFolder(const ReportFolderFacts& facts) {
    if (!facts.installed && facts.programFolderWritable) return facts.programFolder;
    if (!facts.lastDataFileFolder.empty() && facts.lastDataFileFolderWritable) return facts.lastDataFileFolder;
    // May be empty, which defaultReportPath turns into an error.
    return facts.documentsFolder;
}

std::string programFolder() {
    // The link's target can be longer than any fixed buffer; grow until it fits.
    std::string exe(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size());
        if (n < 0) {
            throw DocumentWriterError("reportPath",
                                      "无法确定程序所在的文件夹：" + systemErrorReason(errno, FileAccess::read));
        }
        // readlink cuts a long target without an error and adds no terminator, so n equal to the
        // size may mean a cut: a 300-byte path fills 256, then fits in 512.
        if (static_cast<std::size_t>(n) < exe.size()) {
            exe.resize(static_cast<std::size_t>(n));
            break;
        }
        exe.resize(exe.size() * 2);
    }
    return exe.substr(0, exe.rfind('/'));
}

bool isInstalledCopy(const std::string& programFolder) {
    std::error_code ignored;
    return fs::is_regular_file(fs::path(programFolder) / ".." / "share" / "korvane" / "installed", ignored);
}

// Making a file in a folder needs write and search permission alike; an empty name fails and gives
// false.
bool isWritableFolder(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

namespace {

// user-dirs.dirs holds a dozen short lines; anything else there (a FIFO, a
// device, a huge file) is not the settings and is read as if absent.
std::string readUserDirs(const std::string& path) {
    constexpr std::size_t limit = std::size_t{64} * 1024;
    try {
        return RegularFile(path, "设置文件").readAll(limit).value_or("");
    } catch (const FileReadError&) {
        return {};
    }
}

}  // namespace

std::string xdgDocumentsFolder(const std::string& home, const std::string& configHome) {
    const std::string config = configHome.empty() ? home + "/.config" : configHome;
    std::istringstream dirs(readUserDirs(config + "/user-dirs.dirs"));
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string line;
    while (std::getline(dirs, line)) {
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        // Quotes go first, then $HOME, and the test for an absolute path comes last: with home
        // /home/u, a quoted $HOME/Docs becomes /home/u/Docs. A line that ends up relative is
        // passed over and the search goes on.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) value.replace(0, 5, home);
        // xdg-user-dirs takes only absolute paths or paths under $HOME.
        if (value.starts_with('/')) return value;
    }
    return home + "/Documents";
}

std::string userHomeFolder() {
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && *variable) {
        home = variable;
    } else {
        std::vector<char> buffer(16384);
        struct passwd account;
        struct passwd* found = nullptr;
        // A return of 0 with found null means the account has no entry. The strings of account lie
        // in buffer, so pw_dir is copied into home before buffer goes.
        if (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
            home = found->pw_dir;
        }
    }
    // A documents folder straight under the root is never the user's.
    if (home.find_first_not_of('/') == std::string::npos) return {};
    return home;
}

std::string userDocumentsFolder() {
    const std::string home = userHomeFolder();
    if (home.empty()) return {};
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    return xdgDocumentsFolder(home, configHome ? configHome : "");
}

std::string defaultReportPath(const std::string& lastDataFile, const std::string& documentsFolder) {
    ReportFolderFacts facts;
    facts.programFolder = programFolder();
    facts.installed = isInstalledCopy(facts.programFolder);
    facts.programFolderWritable = isWritableFolder(facts.programFolder);
    if (!lastDataFile.empty()) {
        std::error_code ignored;
        // A bare file name has an empty parent path; made absolute first, it gives the working
        // folder.
        const fs::path absolute = fs::absolute(lastDataFile, ignored);
        facts.lastDataFileFolder = absolute.parent_path().string();
        facts.lastDataFileFolderWritable = isWritableFolder(facts.lastDataFileFolder);
    }
    facts.documentsFolder = documentsFolder;
    const std::string folder = chooseReportFolder(facts);
    // Must come before the comparison below, which an empty documentsFolder would match.
    if (folder.empty()) throw DocumentWriterError("reportPath", "无法确定用户的文档文件夹");
    // Only the documents folder may be missing here; the other two were found writable and so
    // exist.
    if (folder == documentsFolder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            throw DocumentWriterError("reportPath", "无法建立文档文件夹" + folder + "：" +
                                                        systemErrorReason(error.value(), FileAccess::write));
    }
    return reportPathIn(folder);
}

std::string reportPathIn(const std::string& folder) { return folder + "/计算书.Doc"; }

}  // namespace korvane
