// The axle-load table as RFC 4180 CSV.
#include "datafile/AxleLoadTable.h"

#include "datafile/OutputFileSave.h"
#include "datafile/VehicleSurvey.h"
#include "fileio/CsvField.h"
#include "fileio/CsvReader.h"
#include "fileio/RegularFileRead.h"
#include "text/Utf8Text.h"

#include <array>

namespace korvane {
namespace {

// Turns an axle-load CSV into rows with their file lines, converts them for a check, and writes
// rows back as CSV. loadAxleLoadSurvey reads the file through readAxleLoadTable and
// parseAxleLoadTable, where readHeader settles which field holds which column and readTable
// collects the cells. Rows by vehicle are then expanded and the whole table converted to Ns. Line
// numbers travel beside the rows throughout, so that a fault found late can still name its line.
// Faults leave as AxleLoadTableError.
constexpr std::size_t columnCount = 4;
// The index in this array is the column number used throughout: in englishNames, in the positions
// from readHeader, in its test for columns 1 and 2, and in cell(0) to cell(3). A change of order
// has to be made in all of them.
constexpr std::array<AxleLoadColumn, columnCount> columns{AxleLoadColumn::vehicle, AxleLoadColumn::axleType,
                                                          AxleLoadColumn::load, AxleLoadColumn::dailyCount};
constexpr std::array<std::string_view, columnCount> englishNames{"vehicle", "axleType", "loadKN", "dailyCount"};

using Problem = AxleLoadTableError::Problem;

std::string lineLabel(std::size_t line) { return "第" + std::to_string(line) + "行"; }

std::string columnLabel(AxleLoadColumn column) { return "“" + std::string(axleLoadColumnCaption(column)) + "”"; }

[[noreturn]] void fail(std::size_t line, std::optional<AxleLoadColumn> column, std::string message) {
    throw AxleLoadTableError({{line, column, std::move(message)}});
}

// Marks a column the header lacks. As the largest std::size_t it also exceeds real field counts,
// so it must be tested for before a position is compared with a row's size.
constexpr std::size_t absentColumn = static_cast<std::size_t>(-1);

// The field index of each column; columns of other names are left out.
std::array<std::size_t, columnCount> readHeader(std::span<const std::string> names, std::size_t line) {
    constexpr std::size_t absent = absentColumn;
    std::array<std::size_t, columnCount> positions;
    positions.fill(absent);
    for (std::size_t field = 0; field < names.size(); ++field) {
        const std::string_view name = trimBlanks(names[field]);
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (name != axleLoadColumnCaption(columns[c]) && name != englishNames[c]) continue;
            // Caption and English name stand for the same column, so a header with both 车型 and
            // vehicle is a duplicate as well.
            if (positions[c] != absent) {
                fail(line, columns[c], lineLabel(line) + "：表头中" + columnLabel(columns[c]) + "列出现了两次");
            }
            positions[c] = field;
        }
    }
    // A survey by vehicle: the groups come from the library.
    const bool byVehicle = positions[1] == absent && positions[2] == absent;
    // Columns 1 and 2 may be missing only together. 车型,日作用次数 gives the positions 0, absent,
    // absent, 1 and passes; 车型,轴型,日作用次数 fails for the missing load.
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (positions[c] == absent && !(byVehicle && (c == 1 || c == 2))) {
            fail(line, columns[c],
                 lineLabel(line) + "：表头中缺少" + columnLabel(columns[c]) + "列，表头应为" +
                     std::string(axleLoadTableHeader));
        }
    }
    return positions;
}

std::string joinMessages(const std::vector<Problem>& problems) {
    std::string out;
    for (const Problem& problem : problems) {
        if (!out.empty()) out += '\n';
        out += problem.message;
    }
    return out;
}

AxleLoadTableFile readTable(CsvReader& reader) {
    if (!reader.next()) fail(1, std::nullopt, "轴载表是空的，第1行应为表头" + std::string(axleLoadTableHeader));
    const std::array<std::size_t, columnCount> positions = readHeader(reader.fields(), reader.line());
    // Taken now because reader.next() moves on to another record.
    const std::size_t headerWidth = reader.fields().size();

    AxleLoadTableFile table;
    while (reader.next()) {
        const std::size_t line = reader.line();
        const std::span<std::string> fields = reader.fields();
        // Tested before the row is added: row 100000 is still accepted and the next one fails.
        if (table.rows.size() == axleLoadTableRowLimit) {
            fail(line, std::nullopt,
                 lineLabel(line) + "：轴载表超过了 " + std::to_string(axleLoadTableRowLimit) + " 行的上限");
        }
        // Blank cells beyond the header are let through, so trailing commas do no harm; under a
        // four-column header, text in a fifth cell is an error.
        for (std::size_t field = headerWidth; field < fields.size(); ++field) {
            if (!trimBlanks(fields[field]).empty()) {
                fail(line, std::nullopt, lineLabel(line) + "有" + std::to_string(fields.size()) + "个字段，比表头多");
            }
        }
        for (std::size_t c = 0; c < columnCount; ++c) {
            // A short row is a fault only if a column in use lies beyond its end. With the four
            // columns in order, a row of three fields has no field 3 and fails for the daily
            // count.
            if (positions[c] != absentColumn && positions[c] >= fields.size()) {
                fail(line, columns[c], lineLabel(line) + "缺少" + columnLabel(columns[c]) + "列的值");
            }
        }
        const auto cell = [&](std::size_t c) {
            // Moves the text out of the reader's fields. readHeader refuses duplicate columns, so
            // no field is moved from twice. An absent column yields an empty cell, which is how a
            // row by vehicle appears later.
            return positions[c] == absentColumn ? std::string() : std::move(fields[positions[c]]);
        };
        table.rows.push_back({cell(0), cell(1), cell(2), cell(3)});
        // Kept in step with rows: lines[i] is the file line of rows[i], which loadAxleLoadSurvey
        // relies on to place faults.
        table.lines.push_back(line);
    }
    return table;
}

// Whether a problem of the same line already says this; the faults come in
// line order, so only the last line's are looked at.
bool isReported(const std::vector<Problem>& problems, const Problem& problem) {
    for (auto earlier = problems.rbegin(); earlier != problems.rend() && earlier->line == problem.line; ++earlier) {
        if (earlier->column == problem.column && earlier->message == problem.message) return true;
    }
    return false;
}

}  // namespace

// The base class is initialised first, so the messages are joined before the vector is moved into
// the member.
AxleLoadTableError::AxleLoadTableError(std::vector<Problem> problems)
    : std::runtime_error(joinMessages(problems)), problems_(std::move(problems)) {}

AxleLoadTableFile parseAxleLoadTable(std::string_view bytes) {
    try {
        CsvReader reader(bytes);
        return readTable(reader);
    } catch (const CsvError& error) {
        fail(error.line(), std::nullopt, error.what());
    }
}

AxleLoadTableFile readAxleLoadTable(const std::string& path) {
    const auto failRead = [&](const std::string& reason) {
        fail(0, std::nullopt, "无法读取轴载表“" + visibleText(path) + "”：" + reason);
    };
    try {
        RegularFile file(path, "轴载表");
        std::optional<std::string> bytes = file.readAll(axleLoadTableByteLimit);
        // An empty result means the file exceeds the limit; the shift turns 16777216 bytes into 16
        // for the message.
        if (!bytes) failRead("文件大于轴载表 " + std::to_string(axleLoadTableByteLimit >> 20) + " MiB 的上限");
        AxleLoadTableFile table = parseAxleLoadTable(*bytes);
        // Reached only when the table parsed; a faulty table throws before it is kept as an input.
        keepAsInput(file);
        return table;
    } catch (const FileReadError& error) {
        failRead(error.what());
    }
    return {};
}

AxleLoadSurvey loadAxleLoadSurvey(const std::string& path, const std::function<VehicleLibrary()>& library) {
    AxleLoadTableFile table = readAxleLoadTable(path);
    if (table.rows.empty()) fail(0, std::nullopt, "轴载表“" + visibleText(path) + "”中没有轴载数据");
    VehicleSurveyRows expanded;
    if (hasVehicleRows(table.rows)) {
        expanded = expandVehicleRows(table, library);
        // The expanded table replaces the one read, so fault rows, lines and models below all
        // index the expanded rows.
        table = std::move(expanded.table);
    }
    AxleLoadTableConversion converted = convertAxleLoadTable(table.rows);
    if (!converted.Ns) {
        std::vector<Problem> problems;
        for (const AxleLoadFault& fault : converted.faults) {
            // fault.row counts table rows, not file lines; blank lines and expanded vehicles make
            // the two differ.
            const std::size_t line = table.lines[fault.row];
            Problem problem{line, fault.column, lineLabel(line) + "：" + fault.message};
            // The groups of one row by vehicle share its count: a bad count is one fault of that row.
            if (!isReported(problems, problem)) problems.push_back(std::move(problem));
        }
        throw AxleLoadTableError(std::move(problems));
    }
    AxleLoadConversion conversion;
    conversion.rows.reserve(converted.rows.size());
    // Relies on each converted row holding a value once Ns does; a row without one must have led
    // to the throw above.
    for (const auto& row : converted.rows) conversion.rows.push_back(*row);
    conversion.Ns = *converted.Ns;
    // Without rows by vehicle, models is still empty here; this gives each row an empty name. It
    // must precede the return, which moves the table away.
    expanded.models.resize(table.rows.size());
    return {std::move(table), std::move(conversion), std::move(expanded.models), std::move(expanded.vehicles)};
}

std::string formatAxleLoadTable(std::span<const AxleGroupText> rows) {
    std::string out(utf8ByteOrderMark);
    out += axleLoadTableHeader;
    out += "\r\n";
    for (const AxleGroupText& row : rows) {
        appendCsvField(out, row.vehicle);
        // The order of these cells has to match axleLoadTableHeader, which is written as fixed
        // text above.
        for (const std::string* cell : {&row.axleType, &row.load, &row.dailyCount}) {
            out += ',';
            appendCsvField(out, *cell);
        }
        out += "\r\n";
    }
    return out;
}

void writeAxleLoadTable(const std::string& path, std::span<const AxleGroupText> rows) {
    saveEditedInputFile(path, formatAxleLoadTable(rows));
}

}  // namespace korvane
