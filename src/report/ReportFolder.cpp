/*
 * Works out where the report is saved by default. defaultReportPath gathers facts about the
 * program's folder and the last data file's folder, chooseReportFolder picks from those facts
 * without touching the disk, and reportPathIn adds the file name. The documents folder is the last
 * resort and the one folder created on demand.
 */
#include "report/ReportFolder.h"

#include "fileio/SystemErrorReason.h"
#include "report/DocumentWriter.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

// A writable program folder wins for a copy that is not installed, even over the last data file's
// folder. The documents folder is returned unchecked and may be empty, which defaultReportPath
// turns into an error.
std::string chooseReportFolder(const ReportFolderFacts& facts) {
    if (!facts.installed && facts.programFolderWritable) return facts.programFolder;
    if (!facts.lastDataFileFolder.empty() && facts.lastDataFileFolderWritable) return facts.lastDataFileFolder;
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
        // readlink cuts a long target short without an error, so a completely filled buffer may
        // hold only part of it: 256 bytes read into 256 means another try with 512.
        if (static_cast<std::size_t>(n) < exe.size()) {
            exe.resize(static_cast<std::size_t>(n));
            break;
        }
        exe.resize(exe.size() * 2);
    }
    return exe.substr(0, exe.rfind('/'));
}

// For a program in /usr/bin the marker is /usr/share/korvane/installed. A marker that cannot be
// examined counts as absent instead of throwing.
bool isInstalledCopy(const std::string& programFolder) {
    std::error_code ignored;
    return fs::is_regular_file(fs::path(programFolder) / ".." / "share" / "korvane" / "installed", ignored);
}

// Creating a file in a folder takes search permission as well as write permission.
bool isWritableFolder(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

std::string xdgDocumentsFolder(const std::string& home, const std::string& configHome) {
    const std::string config = configHome.empty() ? home + "/.config" : configHome;
    std::ifstream dirs(config + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string line;
    // An entry with an unusable value is passed over and the search goes on. If the file cannot be
    // opened, the loop ends at once and the fallback under home applies.
    while (std::getline(dirs, line)) {
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        // xdg-user-dirs takes only absolute paths or paths under $HOME.
        if (value.starts_with('/')) return value;
    }
    return home + "/Documents";
}

std::string defaultReportPath(const std::string& lastDataFile, const std::string& documentsFolder) {
    ReportFolderFacts facts;
    facts.programFolder = programFolder();
    facts.installed = isInstalledCopy(facts.programFolder);
    facts.programFolderWritable = isWritableFolder(facts.programFolder);
    if (!lastDataFile.empty()) {
        std::error_code ignored;
        // A bare file name has no parent path; made absolute first, it yields the current folder.
        const fs::path absolute = fs::absolute(lastDataFile, ignored);
        facts.lastDataFileFolder = absolute.parent_path().string();
        facts.lastDataFileFolderWritable = isWritableFolder(facts.lastDataFileFolder);
    }
    facts.documentsFolder = documentsFolder;
    const std::string folder = chooseReportFolder(facts);
    if (folder.empty()) throw DocumentWriterError("reportPath", "无法确定用户的文档文件夹");
    // The other choices have passed the writability check and so exist already; this one may not.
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
