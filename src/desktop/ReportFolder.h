#pragma once

#include <string>

namespace korvane {

// What the choice of the report's folder depends on. The caller gathers these
// facts: the window asks Qt for the documents folder, the checker reads the
// same XDG setting itself.
struct ReportFolderFacts {
    std::string programFolder;
    bool installed = false;  // see isInstalledCopy
    bool programFolderWritable = false;
    std::string lastDataFileFolder;  // of the data file last opened or saved in this run; empty: none
    bool lastDataFileFolderWritable = false;
    std::string documentsFolder;
};

// A copy run from its own folder writes beside itself. An installed copy never
// does (its folder is /usr/bin or the like, even for root); it writes where the
// engineer last kept a data file, else into the documents folder. A copy that
// cannot write beside itself takes the same road as an installed one.
std::string chooseReportFolder(const ReportFolderFacts& facts);

// The folder of the running program file. Throws DocumentWriterError when the
// system cannot tell.
std::string programFolder();

// True for a copy that an install put in place: only the install lays down
// ../share/korvane/installed beside the program's folder, so a package
// extracted into a scratch root counts as installed too.
bool isInstalledCopy(const std::string& programFolder);

bool isWritableFolder(const std::string& folder);

// The XDG documents folder as xdg-user-dirs keeps it: XDG_DOCUMENTS_DIR in
// `configHome`/user-dirs.dirs, with $HOME expanded, else `home`/Documents.
// `configHome` empty means `home`/.config. The settings are read only from a
// regular file of at most 64 KiB.
std::string xdgDocumentsFolder(const std::string& home, const std::string& configHome);

// HOME, else the home folder of the user's account; empty when neither names
// a folder other than the root.
std::string userHomeFolder();

// xdgDocumentsFolder in userHomeFolder(), with XDG_CONFIG_HOME; empty when
// there is no home folder, which defaultReportPath then refuses.
std::string userDocumentsFolder();

// The report's path by the rule of chooseReportFolder, from the facts this
// process can see. `lastDataFile` is a path (empty: none this run). Creates
// the documents folder when the rule chooses it and it is missing. Throws
// DocumentWriterError.
std::string defaultReportPath(const std::string& lastDataFile, const std::string& documentsFolder);

// `folder`, then "/计算书.Doc".
std::string reportPathIn(const std::string& folder);

}  // namespace korvane
