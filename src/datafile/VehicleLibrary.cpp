/*
 * Turns the CSV text of a vehicle library into an indexed list of models, and back.
 * readLibraryRows maps the columns by their headings, parses each row's axle groups and adds the
 * model; a fault in a row leaves it as a VehicleLibraryError that gives the library and the line.
 * The models stand in a vector in the order they came, and an index from name to place finds them,
 * so a model must keep its place once it has one. Loading lays the engineer's file over the
 * shipped one, and saving rewrites the engineer's file whole.
 */
#include "datafile/VehicleLibrary.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"
#include "datafile/OutputFileSave.h"
#include "fileio/CsvField.h"
#include "fileio/CsvReader.h"
#include "fileio/FileReplacement.h"
#include "fileio/RegularFileRead.h"
#include "fileio/SystemErrorReason.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

namespace korvane {
namespace {

namespace fs = std::filesystem;

// Both name tables follow one order, and cell(0) to cell(3) in readLibraryRows rely on it:
// vehicle, axle groups, sources, status.
constexpr std::size_t columnCount = 4;
constexpr std::array<std::string_view, columnCount> chineseNames{"车型", "轴组", "来源", "状态"};
constexpr std::array<std::string_view, columnCount> englishNames{"vehicle", "axleGroups", "sources", "status"};
// Ends a group of rear axles whose spacing is unknown. readGroups looks for it and
// vehicleGroupsCell writes it, so a changed text would no longer match the files already saved.
constexpr std::string_view unspacedMark = "（间距不明）";

// A fault in the header or a row, without its place: readLibraryRows catches it and puts the
// library and the line in front. It does not derive from std::exception, so it must not get past
// that function.
class RowError {
public:
    explicit RowError(std::string message) : message(std::move(message)) {}
    std::string message;
};

// "单轴-双轮组 60.85": the type, a blank, then a load in kN that is a number
// and not negative.
std::string readLoad(std::string_view text, std::string_view group) {
    double value = 0;
    try {
        value = parseNumberStrict(text, "readVehicleLibrary");
    } catch (const CalculationError&) {
        throw RowError("轴组“" + visibleText(group) + "”的轴载不是一个有效的数值");
    }
    if (value < 0) throw RowError("轴组“" + visibleText(group) + "”的轴载不能为负数");
    // The number is parsed for the checks alone; the text is what is kept, so a load typed as
    // 60.850 does not lose its last zero.
    return std::string(trimBlanks(text));
}

// The caller has made sure that the group ends with unspacedMark, which is cut off by its length.
// "2×110.5（间距不明）" leaves "2×110.5", which gives the count 2 and the load "110.5".
UnspacedRearAxles readUnspaced(std::string_view group) {
    std::string_view axles = trimBlanks(group.substr(0, group.size() - unspacedMark.size()));
    std::size_t times = axles.find("×");
    // In bytes: the sign × takes two in UTF-8, its typed substitutes x, X and * one, and the load
    // starts that far behind it.
    std::size_t timesSize = std::string_view("×").size();
    if (times == std::string_view::npos) {
        times = axles.find_first_of("xX*");
        timesSize = 1;
    }
    const std::string_view count = trimBlanks(axles.substr(0, times));
    // The test for npos is needed beside the count: without a sign, substr takes the whole text,
    // and a lone "2" would pass for a count.
    if (times == std::string_view::npos || (count != "2" && count != "3")) {
        throw RowError("轴组“" + visibleText(group) + "”应写作“2×后轴轴载（间距不明）”，后轴为 2 根或 3 根");
    }
    return {count[0] - '0', readLoad(axles.substr(times + timesSize), group)};
}

VehicleGroup readGroup(std::string_view group) {
    // Split at the last blank, so that a type's name may hold blanks itself. The group arrives
    // trimmed, so some text follows that blank.
    const std::size_t blank = group.find_last_of(" \t");
    const AxleTypeInfo* type = blank == std::string_view::npos ? nullptr : findAxleType(group.substr(0, blank));
    if (!type) {
        throw RowError("轴组“" + visibleText(group) + "”应为轴型和轴载，轴型为" + std::string(axleTypeList()) + "之一");
    }
    return {type->type, readLoad(group.substr(blank + 1), group)};
}

// Unspaced rear axles count one by one against the limit: two groups and "3×" rear axles make 5.
std::size_t groupCount(const VehicleModel& model) {
    return model.groups.size() + (model.unspaced ? static_cast<std::size_t>(model.unspaced->count) : 0);
}

std::string groupLimitFault(std::string_view name) {
    return "车型“" + visibleText(name) + "”的轴组超过了每个车型 " + std::to_string(vehicleGroupLimit) + " 个的上限";
}

std::string nameLimitFault() { return "车型名称超过了 " + std::to_string(vehicleNameLengthLimit) + " 个字符的上限"; }

// Splits the cell at each plus sign and appends to the model, whose name must be set already for
// the limit's message. An empty cell is one empty group and therefore a fault, and so is a plus
// sign with nothing after it.
void readGroups(std::string_view cell, VehicleModel& model) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = cell.find('+', start);
        const std::string_view group = trimBlanks(cell.substr(start, plus - start));
        if (group.empty()) throw RowError("“轴组”中有空的轴组");
        // Tested before the next group is parsed, so whatever follows the unspaced axles is
        // refused, a second unspaced group included.
        if (model.unspaced) throw RowError("间距不明的后轴应为最后一个轴组");
        if (group.ends_with(unspacedMark)) {
            model.unspaced = readUnspaced(group);
        } else {
            model.groups.push_back(readGroup(group));
        }
        // Checked as the groups are read, so that a cell of many groups stops at the limit.
        if (groupCount(model) > vehicleGroupLimit) throw RowError(groupLimitFault(model.name));
        if (plus == std::string_view::npos) return;
        start = plus + 1;
    }
}

// Finds each column's field by its Chinese or English heading, so the columns may stand in any
// order and an unknown heading is ignored. header.size() means not found, as no field has that
// position; of two equal headings the later one counts.
std::array<std::size_t, columnCount> readHeader(std::span<const std::string> header) {
    std::array<std::size_t, columnCount> positions;
    positions.fill(header.size());
    for (std::size_t field = 0; field < header.size(); ++field) {
        const std::string_view name = trimBlanks(header[field]);
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (name == chineseNames[c] || name == englishNames[c]) positions[c] = field;
        }
    }
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (positions[c] == header.size()) {
            throw RowError("表头中缺少“" + std::string(chineseNames[c]) + "”列，表头应为" +
                           std::string(vehicleLibraryHeader));
        }
    }
    return positions;
}

std::string lineLabel(std::size_t line) { return "第" + std::to_string(line) + "行："; }

// A library is a few kilobytes; the cap keeps a wrong file from being read whole.
constexpr std::size_t vehicleLibraryByteLimit = 4u << 20;

std::string readLibraryFile(const std::string& path) {
    // Never returns; the std::string return type lets the callers below write it as a return
    // statement.
    const auto failRead = [&](const std::string& reason) -> std::string {
        throw VehicleLibraryError("无法读取车型库“" + visibleText(path) + "”：" + reason);
    };
    try {
        RegularFile file(path, "车型库");
        std::optional<std::string> bytes = file.readAll(vehicleLibraryByteLimit);
        if (!bytes) return failRead("文件大于车型库 " + std::to_string(vehicleLibraryByteLimit >> 20) + " MiB 的上限");
        // From here on saveOutputFile refuses to write a report over this library.
        keepAsInput(file);
        return *std::move(bytes);
    } catch (const FileReadError& error) {
        return failRead(error.what());
    }
}

}  // namespace

VehicleLibrary::VehicleLibrary(std::vector<VehicleModel> models) : models_(std::move(models)) {
    reserve(models_.size());
    // emplace leaves an existing entry alone, so of two models with one name find() gives the
    // first.
    for (std::size_t i = 0; i < models_.size(); ++i) index_.emplace(models_[i].name, i);
}

// The pointer leads into models_ and is good only until a model is added, which may move the
// vector's storage.
const VehicleModel* VehicleLibrary::find(std::string_view name) const {
    const auto found = index_.find(trimBlanks(name));
    return found == index_.end() ? nullptr : &models_[found->second];
}

void VehicleLibrary::add(const VehicleModel& model) {
    // models_.size() is the place a new model is about to get. A known name keeps its old place,
    // so the index needs no change when the model is replaced.
    const auto [place, added] = index_.try_emplace(model.name, models_.size());
    if (added) {
        models_.push_back(model);
    } else {
        models_[place->second] = model;
    }
}

// Moves from `model` only when it returns true. On false the model is untouched, and
// readLibraryRows counts on that when it passes the same model to add().
bool VehicleLibrary::addNew(VehicleModel& model) {
    if (!index_.try_emplace(model.name, models_.size()).second) return false;
    models_.push_back(std::move(model));
    return true;
}

void VehicleLibrary::reserve(std::size_t models) {
    models_.reserve(models);
    // Half-empty buckets: a library at its cap is read a third faster, most
    // names landing in a bucket of their own.
    index_.max_load_factor(0.5);
    // Has to follow the load factor, by which it sizes the table: 1,000 models get at least 2,000
    // buckets.
    index_.reserve(models);
}

std::vector<std::string> VehicleLibrary::closestNames(std::string_view name, std::size_t count) const {
    const std::string_view wanted = trimBlanks(name);
    // NameDistance throws for a name this long, so the answer is no suggestions instead.
    if (characterCount(wanted) > vehicleNameLengthLimit) return {};
    const NameDistance distance(wanted);
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, place in the library
    ranked.reserve(models_.size());
    for (std::size_t i = 0; i < models_.size(); ++i) ranked.emplace_back(distance.to(models_[i].name), i);
    const std::size_t shown = std::min(count, ranked.size());
    // Pairs compare by distance first and place second, so names equally far away come in library
    // order: (2,7), (1,9), (1,4) rank as 4, 9, 7.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown), ranked.end());
    std::vector<std::string> names;
    for (std::size_t i = 0; i < shown; ++i) names.push_back(models_[ranked[i].second].name);
    return names;
}

// Gives the first fault, or an empty text for none. readLibraryRows asks before the groups are
// read, when just the name can fail; saveUserVehicle asks with the groups filled in.
std::string vehicleModelFault(const VehicleModel& model) {
    if (model.name.empty()) return "“车型”是空的";
    if (characterCount(model.name) > vehicleNameLengthLimit) return nameLimitFault();
    if (groupCount(model) > vehicleGroupLimit) return groupLimitFault(model.name);
    return {};
}

// Writes the unspaced axles last, the one position in which readGroups accepts them.
std::string vehicleGroupsCell(const VehicleModel& model) {
    std::string cell = vehicleGroupsText(model.groups);
    if (model.unspaced) {
        if (!cell.empty()) cell += " + ";
        cell += std::to_string(model.unspaced->count) + "×" + model.unspaced->load + std::string(unspacedMark);
    }
    return cell;
}

namespace {

bool isMissing(const std::string& path) {
    // Looks at a symbolic link itself, not at its target: a link whose target is gone counts as
    // present and goes on to be read, instead of passing for an empty library.
    std::error_code ignored;
    return !fs::exists(fs::symlink_status(path, ignored));
}

// Reads the library's rows into `library`: a model of a name already there
// replaces it in its place, once; a name twice in these rows is a fault.
void readLibraryRows(std::string_view bytes, std::string_view file, VehicleLibrary& library) {
    const std::string where = "车型库“" + std::string(file) + "”";
    try {
        CsvReader reader(bytes);
        if (!reader.next()) {
            throw VehicleLibraryError(where + "是空的，第1行应为表头" + std::string(vehicleLibraryHeader));
        }
        try {
            const std::array<std::size_t, columnCount> positions = readHeader(reader.fields());
            // Places below `earlier` belong to models from before these rows. With 3 of them, a
            // row naming the one at place 1 replaces it and sets replaced[1], and a second such
            // row is a fault; a new name gets place 3 or higher, so its repeat is a fault at once.
            const std::size_t earlier = library.models().size();
            std::vector<bool> replaced(earlier);
            // Whether these rows have named the model already.
            const auto named = [&](std::string_view name) {
                const VehicleModel* model = library.find(name);
                if (!model) return false;
                const auto place = static_cast<std::size_t>(model - library.models().data());
                return place >= earlier || replaced[place];
            };
            // Line feeds only estimate the rows, as the header and quoted line breaks count too; a
            // wrong estimate costs time or memory, not models.
            library.reserve(earlier + static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
            while (reader.next()) {
                const std::span<std::string> fields = reader.fields();
                const auto cell = [&](std::size_t c) {
                    // A row shorter than the header reads as empty cells: a fault for the name and
                    // the groups, but accepted for sources and status.
                    return positions[c] < fields.size() ? trimBlanks(fields[positions[c]]) : std::string_view();
                };
                VehicleModel model;
                model.name = std::string(cell(0));
                if (std::string fault = vehicleModelFault(model); !fault.empty()) throw RowError(std::move(fault));
                const auto repeated = [&] { return RowError("车型“" + visibleText(cell(0)) + "”出现了两次"); };
                try {
                    readGroups(cell(1), model);
                } catch (const RowError&) {
                    if (named(model.name)) throw repeated();  // the first fault of the row
                    throw;
                }
                model.sources = std::string(cell(2));
                model.status = std::string(cell(3));
                if (library.addNew(model)) continue;
                // addNew has failed, so the name is known; what remains is whether these rows
                // brought it or an earlier library did.
                if (named(model.name)) throw repeated();
                replaced[static_cast<std::size_t>(library.find(model.name) - library.models().data())] = true;
                library.add(model);
            }
        } catch (const RowError& error) {
            throw VehicleLibraryError(where + lineLabel(reader.line()) + error.message);
        }
    } catch (const CsvError& error) {
        throw VehicleLibraryError(where + "：" + error.what());
    }
}

}  // namespace

VehicleLibrary parseVehicleLibrary(std::string_view bytes, std::string_view file) {
    VehicleLibrary library;
    readLibraryRows(bytes, file, library);
    return library;
}

VehicleLibrary readVehicleLibrary(const std::string& path, bool missingIsEmpty) {
    // Lets the first save of a vehicle start without a file. Otherwise a missing file goes on to
    // readLibraryFile and is reported there.
    if (missingIsEmpty && isMissing(path)) return {};
    return parseVehicleLibrary(readLibraryFile(path), path);
}

std::string formatVehicleLibrary(std::span<const VehicleModel> models) {
    std::string out(utf8ByteOrderMark);
    out += vehicleLibraryHeader;
    out += "\r\n";
    for (const VehicleModel& model : models) {
        appendCsvField(out, model.name);
        // The order of these cells must be that of vehicleLibraryHeader, since the reader goes by
        // the headings.
        for (const std::string& cell : {vehicleGroupsCell(model), model.sources, model.status}) {
            out += ',';
            appendCsvField(out, cell);
        }
        out += "\r\n";
    }
    return out;
}

// Shipped models A, B, C and the engineer's B, D give A, the engineer's B, C, D. The engineer's
// file may be missing, the shipped one may not.
VehicleLibrary loadVehicleLibrary(const std::string& shippedPath, const std::string& userPath) {
    VehicleLibrary library = readVehicleLibrary(shippedPath, false);
    // Read straight into the shipped models, so that a large library of the
    // engineer's is indexed once.
    if (!userPath.empty() && !isMissing(userPath)) {
        readLibraryRows(readLibraryFile(userPath), userPath, library);
    }
    return library;
}

void saveUserVehicle(const std::string& path, const VehicleModel& model) {
    // The library would refuse it when next read.
    if (const std::string fault = vehicleModelFault(model); !fault.empty()) {
        throw VehicleLibraryError(fault + "，未存入车型库");
    }
    // A file with a fault throws here, before anything is written, so it stays as the engineer
    // left it.
    VehicleLibrary library = readVehicleLibrary(path, true);
    library.add(model);
    std::error_code error;
    // A folder that already exists is no error.
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) {
        throw FileSaveError("无法建立文件夹“" + fs::path(path).parent_path().string() + "”：" +
                            systemErrorReason(error.value(), FileAccess::write));
    }
    // saveOutputFile would refuse this path, because reading the library above has marked it as an
    // input of this run.
    saveEditedInputFile(path, formatVehicleLibrary(library.models()));
}

}  // namespace korvane
