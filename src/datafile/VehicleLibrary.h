#pragma once

// The vehicle library: truck and bus models with their axle groups, one model
// per row under the header 车型,轴组,来源,状态. The shipped library cites its
// sources by key; the engineer's own library adds to it and replaces a model
// of the same name.

#include "calc/VehicleAxleGroups.h"
#include "datafile/NameDistance.h"

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane {

// The header as written; the English names vehicle, axleGroups, sources and
// status are also read, in any column order.
inline constexpr std::string_view vehicleLibraryHeader = "车型,轴组,来源,状态";

// The most axle groups a model may have, unspaced rear axles counted as the
// single axles they may become: a road train has fewer than half as many, and
// a survey row by vehicle stays a few table rows.
inline constexpr std::size_t vehicleGroupLimit = 32;

// A library that could not be read or has a bad row; what() is Chinese and
// names the file and the line.
class VehicleLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class VehicleLibrary {
public:
    VehicleLibrary() = default;
    explicit VehicleLibrary(std::vector<VehicleModel> models);

    const std::vector<VehicleModel>& models() const { return models_; }

    // The model of exactly this name, blanks around it ignored; null if none.
    const VehicleModel* find(std::string_view name) const;

    // A model of a name already here replaces it in its place; others are
    // added at the end.
    void add(const VehicleModel& model);

    // Moves a model of a name not yet here to the end; false, with nothing
    // changed and `model` as it was, for a name that is.
    bool addNew(VehicleModel& model);
    void reserve(std::size_t models);

    // Up to `count` names nearest to `name` by edit distance (Latin letters
    // in either case alike), nearest first and in library order among equals,
    // for an unknown model's message; none for a name longer than
    // vehicleNameLengthLimit characters.
    std::vector<std::string> closestNames(std::string_view name, std::size_t count) const;

private:
    std::vector<VehicleModel> models_;
    // Looks names up by any string type, without a copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;  // name to its place in models_
};

// What is wrong with a model the library cannot hold (an empty name, a name
// longer than vehicleNameLengthLimit characters, more groups than
// vehicleGroupLimit), in Chinese; empty when nothing is.
std::string vehicleModelFault(const VehicleModel& model);

// The groups cell: groups joined by "+", each "轴型 轴载"; unspaced rear
// axles last as "2×79.00（间距不明）".
std::string vehicleGroupsCell(const VehicleModel& model);

// Reads UTF-8 or GB18030 as CsvReader does. Throws
// VehicleLibraryError naming the line; `file` names the file in it.
VehicleLibrary parseVehicleLibrary(std::string_view bytes, std::string_view file);

// A file that does not exist is an empty library when `missingIsEmpty`.
VehicleLibrary readVehicleLibrary(const std::string& path, bool missingIsEmpty);

// The library in UTF-8 with a byte order mark and CR LF ends.
std::string formatVehicleLibrary(std::span<const VehicleModel> models);

// The shipped library at `shippedPath`, then the engineer's at `userPath`
// (which need not exist) over it.
VehicleLibrary loadVehicleLibrary(const std::string& shippedPath, const std::string& userPath);

// Adds `model` to the library at `path`, replacing one of the same name, and
// creates the file and its folder when they are missing. Throws
// VehicleLibraryError for a model the library cannot hold (vehicleModelFault)
// or a library that cannot be read, and FileSaveError.
void saveUserVehicle(const std::string& path, const VehicleModel& model);

}  // namespace korvane
