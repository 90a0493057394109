#include "desktop/InstalledData.h"

#include "desktop/ReportFolder.h"

#include <cstdlib>
#include <filesystem>

namespace korvane {

std::string shippedDataPath(const std::string& programFolder, std::string_view name) {
    const std::filesystem::path folder(programFolder);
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

VehicleLibraryPaths vehicleLibraryPaths() {
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    return {shippedDataPath(programFolder(), vehicleLibraryFile),
            userDataPath(home ? home : "", dataHome ? dataHome : "", vehicleLibraryFile)};
}

}  // namespace korvane
