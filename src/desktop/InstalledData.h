#pragma once

// Where the program finds the data it ships and the engineer's own.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// An installed copy's data lie in ../share/korvane beside its folder; a copy
// run from a build folder or a copied folder keeps them beside itself.
std::string shippedDataPath(const std::string& programFolder, std::string_view name);

// `name` in the korvane folder of the XDG data home: `dataHome` when it is an
// absolute path, else `home`/.local/share. Empty when neither is known.
std::string userDataPath(const std::string& home, const std::string& dataHome, std::string_view name);

struct VehicleLibraryPaths {
    std::string shipped;
    std::string user;
};

// The two libraries of this process, from its program folder, HOME and
// XDG_DATA_HOME. Throws DocumentWriterError when the program folder is unknown.
VehicleLibraryPaths vehicleLibraryPaths();

inline constexpr std::string_view vehicleLibraryFile = "vehicles.csv";

// The example designs (*.hd1) shipped in the data folder's examples, sorted
// by name; none where the folder is missing.
std::vector<std::string> exampleDesigns();

}  // namespace korvane
