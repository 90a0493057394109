#pragma once

// The axle-load table file: a survey as CSV, one axle group per row under the
// header 车型,轴型,轴载(kN),日作用次数.

#include "calc/AxleLoadConversion.h"
#include "datafile/VehicleLibrary.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The header as written; the English names vehicle, axleType, loadKN and
// dailyCount are also read, in any column order. A survey by vehicle may
// leave out both 轴型 and 轴载(kN).
inline constexpr std::string_view axleLoadTableHeader = "车型,轴型,轴载(kN),日作用次数";

// The most a survey may hold: far above any count station's table, and small
// enough that the table and its conversion stay well within memory.
inline constexpr std::size_t axleLoadTableByteLimit = std::size_t{16} << 20;
inline constexpr std::size_t axleLoadTableRowLimit = 100000;

// A table that could not be read or whose cells are bad. what() names the
// line (from 1, the header's being 1) and, where one is to blame, the column.
class AxleLoadTableError : public std::runtime_error {
public:
    struct Problem {
        std::size_t line;  // 0 when no line is to blame (the file itself)
        std::optional<AxleLoadColumn> column;
        std::string message;  // Chinese, with line and column
    };
    explicit AxleLoadTableError(std::vector<Problem> problems);
    const std::vector<Problem>& problems() const { return problems_; }

private:
    std::vector<Problem> problems_;
};

// The rows of a table with the file line each came from.
struct AxleLoadTableFile {
    std::vector<AxleGroupText> rows;
    std::vector<std::size_t> lines;
};

// Reads UTF-8 with or without a byte order mark, or GB18030 as a Chinese
// Windows spreadsheet saves it; RFC 4180 quoting; blank lines skipped; at
// most axleLoadTableRowLimit rows. Cells are not checked. Throws
// AxleLoadTableError.
AxleLoadTableFile parseAxleLoadTable(std::string_view bytes);

// parseAxleLoadTable on a regular file of at most axleLoadTableByteLimit
// bytes; a FIFO, device, socket or folder is refused before it is opened.
// A file that cannot be read is an AxleLoadTableError too. The file read is
// kept as an input of this run (keepAsInput).
AxleLoadTableFile readAxleLoadTable(const std::string& path);

// Reads and converts a table for a check: every bad cell, or a table without
// rows, is an AxleLoadTableError naming the file's lines. Rows that name only
// a vehicle and its count become the model's groups; `library` is asked for
// only when there are such rows.
struct AxleLoadSurvey {
    AxleLoadTableFile table;
    AxleLoadConversion conversion;
    std::vector<std::string> models;     // per row: the model it came from; empty for a row of its own
    std::vector<VehicleModel> vehicles;  // those models, in the order of their first row
};
AxleLoadSurvey loadAxleLoadSurvey(const std::string& path, const std::function<VehicleLibrary()>& library = {});

// The table in UTF-8 with a byte order mark and CR LF ends, quoted where a
// spreadsheet needs it.
std::string formatAxleLoadTable(std::span<const AxleGroupText> rows);

// Saves beside `path` and renames over it, never over a design data file;
// throws FileSaveError.
void writeAxleLoadTable(const std::string& path, std::span<const AxleGroupText> rows);

}  // namespace korvane
