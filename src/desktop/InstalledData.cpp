/*
 * Builds the paths of shipped and personal data from the program's folder and the environment. The
 * paths are returned without a check that anything exists there, so their readers must cope with a
 * missing file.
 */
#include "desktop/InstalledData.h"

#include "desktop/ReportFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace korvane {

std::string shippedDataPath(const std::string& programFolder, std::string_view name) {
    const std::filesystem::path folder(programFolder);
    // For /usr/bin this gives /usr/share/korvane when installed, else /usr/bin itself.
    const std::filesystem::path data =
        isInstalledCopy(programFolder) ? folder.parent_path() / "share" / "korvane" : folder;
    return (data / name).string();
}

std::string userDataPath(const std::string& home, const std::string& dataHome, std::string_view name) {
    // The XDG rule: a relative XDG_DATA_HOME is ignored.
    std::string folder;
    if (dataHome.starts_with('/')) {
        folder = dataHome;
    } else if (!home.empty()) {
        folder = home + "/.local/share";
    } else {
        return {};
    }
    return folder + "/korvane/" + std::string(name);
}

std::vector<std::string> exampleDesigns() {
    std::vector<std::string> examples;
    std::error_code error;
    // With error passed, a folder that cannot be opened yields the end iterator and the loop is
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator(shippedDataPath(programFolder(), "examples"), error)) {
        if (entry.path().extension() == ".hd1" && entry.is_regular_file(error))
            examples.push_back(entry.path().string());
    }
    // Directory order is unspecified.
    std::sort(examples.begin(), examples.end());
    return examples;
}

VehicleLibraryPaths vehicleLibraryPaths() {
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // getenv gives null for an unset variable, which a std::string cannot be built from.
    return {shippedDataPath(programFolder(), vehicleLibraryFile),
            userDataPath(home ? home : "", dataHome ? dataHome : "", vehicleLibraryFile)};
}

}  // namespace korvane
