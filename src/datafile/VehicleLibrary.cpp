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

constexpr std::size_t columnCount = 4;
constexpr std::array<std::string_view, columnCount> chineseNames{"车型", "轴组", "来源", "状态"};
constexpr std::array<std::string_view, columnCount> englishNames{"vehicle", "axleGroups", "sources", "status"};
constexpr std::string_view unspacedMark = "（间距不明）";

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
    return std::string(trimBlanks(text));
}

UnspacedRearAxles readUnspaced(std::string_view group) {
    std::string_view axles = trimBlanks(group.substr(0, group.size() - unspacedMark.size()));
    std::size_t times = axles.find("×");
    std::size_t timesSize = std::string_view("×").size();
    if (times == std::string_view::npos) {
        times = axles.find_first_of("xX*");
        timesSize = 1;
    }
    const std::string_view count = trimBlanks(axles.substr(0, times));
    if (times == std::string_view::npos || (count != "2" && count != "3")) {
        throw RowError("轴组“" + visibleText(group) + "”应写作“2×后轴轴载（间距不明）”，后轴为 2 根或 3 根");
    }
    return {count[0] - '0', readLoad(axles.substr(times + timesSize), group)};
}

VehicleGroup readGroup(std::string_view group) {
    const std::size_t blank = group.find_last_of(" \t");
    const AxleTypeInfo* type = blank == std::string_view::npos ? nullptr : findAxleType(group.substr(0, blank));
    if (!type) {
        throw RowError("轴组“" + visibleText(group) + "”应为轴型和轴载，轴型为" + std::string(axleTypeList()) + "之一");
    }
    return {type->type, readLoad(group.substr(blank + 1), group)};
}

void readGroups(std::string_view cell, VehicleModel& model) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = cell.find('+', start);
        const std::string_view group = trimBlanks(cell.substr(start, plus - start));
        if (group.empty()) throw RowError("“轴组”中有空的轴组");
        if (model.unspaced) throw RowError("间距不明的后轴应为最后一个轴组");
        if (group.ends_with(unspacedMark)) {
            model.unspaced = readUnspaced(group);
        } else {
            model.groups.push_back(readGroup(group));
        }
        if (plus == std::string_view::npos) return;
        start = plus + 1;
    }
}

std::array<std::size_t, columnCount> readHeader(const CsvRecord& header) {
    std::array<std::size_t, columnCount> positions;
    positions.fill(header.fields.size());
    for (std::size_t field = 0; field < header.fields.size(); ++field) {
        const std::string_view name = trimBlanks(header.fields[field]);
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (name == chineseNames[c] || name == englishNames[c]) positions[c] = field;
        }
    }
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (positions[c] == header.fields.size()) {
            throw RowError("表头中缺少“" + std::string(chineseNames[c]) + "”列，表头应为" +
                           std::string(vehicleLibraryHeader));
        }
    }
    return positions;
}

std::string lineLabel(std::size_t line) { return "第" + std::to_string(line) + "行："; }

// Edit distance over characters; Latin letters compare without case, as
// engineers type model names either way.
std::size_t editDistance(std::string_view a, std::string_view b) {
    auto characters = [](std::string_view text) {
        std::vector<char32_t> out;
        for (std::size_t i = 0; i < text.size();) {
            const char32_t c = nextCodePoint(text, i);
            out.push_back(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
        }
        return out;
    };
    const std::vector<char32_t> x = characters(a);
    const std::vector<char32_t> y = characters(b);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// A library is a few kilobytes; the cap keeps a wrong file from being read whole.
constexpr std::size_t vehicleLibraryByteLimit = 4u << 20;

std::string readLibraryFile(const std::string& path) {
    const auto failRead = [&](const std::string& reason) -> std::string {
        throw VehicleLibraryError("无法读取车型库“" + visibleText(path) + "”：" + reason);
    };
    try {
        RegularFile file(path, "车型库");
        std::optional<std::string> bytes = file.readAll(vehicleLibraryByteLimit);
        if (!bytes) return failRead("文件大于车型库 " + std::to_string(vehicleLibraryByteLimit >> 20) + " MiB 的上限");
        keepAsInput(file);
        return *std::move(bytes);
    } catch (const FileReadError& error) {
        return failRead(error.what());
    }
}

}  // namespace

const VehicleModel* VehicleLibrary::find(std::string_view name) const {
    const std::string_view wanted = trimBlanks(name);
    const auto model =
        std::find_if(models_.begin(), models_.end(), [&](const VehicleModel& m) { return m.name == wanted; });
    return model == models_.end() ? nullptr : &*model;
}

void VehicleLibrary::add(const VehicleModel& model) {
    const auto same =
        std::find_if(models_.begin(), models_.end(), [&](const VehicleModel& m) { return m.name == model.name; });
    if (same == models_.end()) {
        models_.push_back(model);
    } else {
        *same = model;
    }
}

std::vector<std::string> VehicleLibrary::closestNames(std::string_view name, std::size_t count) const {
    std::vector<std::pair<std::size_t, const std::string*>> ranked;
    for (const VehicleModel& model : models_)
        ranked.emplace_back(editDistance(trimBlanks(name), model.name), &model.name);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) names.push_back(*ranked[i].second);
    return names;
}

std::string vehicleGroupsCell(const VehicleModel& model) {
    std::string cell = vehicleGroupsText(model.groups);
    if (model.unspaced) {
        if (!cell.empty()) cell += " + ";
        cell += std::to_string(model.unspaced->count) + "×" + model.unspaced->load + std::string(unspacedMark);
    }
    return cell;
}

VehicleLibrary parseVehicleLibrary(std::string_view bytes, std::string_view file) {
    const std::string where = "车型库“" + std::string(file) + "”";
    std::vector<CsvRecord> records;
    try {
        records = parseCsvRecords(bytes);
    } catch (const CsvError& error) {
        throw VehicleLibraryError(where + "：" + error.what());
    }
    if (records.empty()) throw VehicleLibraryError(where + "是空的，第1行应为表头" + std::string(vehicleLibraryHeader));
    std::size_t line = records.front().line;
    try {
        const std::array<std::size_t, columnCount> positions = readHeader(records.front());
        VehicleLibrary library;
        for (std::size_t r = 1; r < records.size(); ++r) {
            const CsvRecord& record = records[r];
            line = record.line;
            const auto cell = [&](std::size_t c) {
                return positions[c] < record.fields.size() ? trimBlanks(record.fields[positions[c]])
                                                           : std::string_view();
            };
            VehicleModel model;
            model.name = std::string(cell(0));
            if (model.name.empty()) throw RowError("“车型”是空的");
            if (library.find(model.name)) throw RowError("车型“" + visibleText(model.name) + "”出现了两次");
            readGroups(cell(1), model);
            model.sources = std::string(cell(2));
            model.status = std::string(cell(3));
            library.add(model);
        }
        return library;
    } catch (const RowError& error) {
        throw VehicleLibraryError(where + lineLabel(line) + error.message);
    }
}

VehicleLibrary readVehicleLibrary(const std::string& path, bool missingIsEmpty) {
    std::error_code ignored;
    if (missingIsEmpty && !fs::exists(fs::symlink_status(path, ignored))) return {};
    return parseVehicleLibrary(readLibraryFile(path), path);
}

std::string formatVehicleLibrary(std::span<const VehicleModel> models) {
    std::string out(utf8ByteOrderMark);
    out += vehicleLibraryHeader;
    out += "\r\n";
    for (const VehicleModel& model : models) {
        appendCsvField(out, model.name);
        for (const std::string& cell : {vehicleGroupsCell(model), model.sources, model.status}) {
            out += ',';
            appendCsvField(out, cell);
        }
        out += "\r\n";
    }
    return out;
}

VehicleLibrary loadVehicleLibrary(const std::string& shippedPath, const std::string& userPath) {
    VehicleLibrary library = readVehicleLibrary(shippedPath, false);
    if (!userPath.empty()) {
        const VehicleLibrary own = readVehicleLibrary(userPath, true);
        for (const VehicleModel& model : own.models()) library.add(model);
    }
    return library;
}

void saveUserVehicle(const std::string& path, const VehicleModel& model) {
    VehicleLibrary library = readVehicleLibrary(path, true);
    library.add(model);
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) {
        throw FileSaveError("无法建立文件夹“" + fs::path(path).parent_path().string() + "”：" +
                            systemErrorReason(error.value(), FileAccess::write));
    }
    saveEditedInputFile(path, formatVehicleLibrary(library.models()));
}

}  // namespace korvane
