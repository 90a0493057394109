// The axle-load table as RFC 4180 CSV. Written by hand: the table is four
// columns of short cells and every fault must name the file's line, also
// below a quoted field that spans lines; a reader of a few dozen lines does
// that without another package.
#include "datafile/AxleLoadTable.h"

#include "datafile/OutputFileSave.h"
#include "datafile/VehicleSurvey.h"
#include "fileio/CsvField.h"
#include "fileio/RegularFileRead.h"
#include "text/TextEncoding.h"
#include "text/Utf8Text.h"

#include <array>

namespace korvane {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t columnCount = 4;
constexpr std::array<AxleLoadColumn, columnCount> columns{AxleLoadColumn::vehicle, AxleLoadColumn::axleType,
                                                          AxleLoadColumn::load, AxleLoadColumn::dailyCount};
constexpr std::array<std::string_view, columnCount> englishNames{"vehicle", "axleType", "loadKN", "dailyCount"};

using Problem = AxleLoadTableError::Problem;

std::string lineLabel(std::size_t line) { return "第" + std::to_string(line) + "行"; }

std::string columnLabel(AxleLoadColumn column) { return "“" + std::string(axleLoadColumnCaption(column)) + "”"; }

[[noreturn]] void fail(std::size_t line, std::optional<AxleLoadColumn> column, std::string message) {
    throw AxleLoadTableError({{line, column, std::move(message)}});
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (nextCodePoint(text, i) == replacementCharacter && text.substr(start, 3) != "\xEF\xBF\xBD") return false;
    }
    return true;
}

// UTF-8 as saved by most programs, else the GBK of a Chinese Windows
// spreadsheet, read as GB18030 into `decoded`. UTF-8 is read where it lies:
// a copy would double the memory a large survey takes.
std::string_view decodeTable(std::string_view bytes, std::string& decoded) {
    if (bytes.starts_with(byteOrderMark)) {
        bytes.remove_prefix(byteOrderMark.size());
        if (!isValidUtf8(bytes)) fail(0, std::nullopt, "文件以 UTF-8 的字节顺序标记开头，但含有不是 UTF-8 文字的字节");
        return bytes;
    }
    if (isValidUtf8(bytes)) return bytes;
    std::optional<std::string> text = utf8FromGb18030(bytes);
    if (!text) fail(0, std::nullopt, "文件既不是 UTF-8 也不是 GB18030（GBK）编码的文字");
    decoded = *std::move(text);
    return decoded;
}

struct Record {
    std::size_t line = 0;  // where the record starts
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;  // fields beyond it are left over from earlier records
};

bool isBlankRecord(const Record& record) {
    for (std::size_t i = 0; i < record.fieldCount; ++i) {
        if (!trimBlanks(record.fields[i]).empty()) return false;
    }
    return true;
}

bool endsUnquotedField(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Reads records after RFC 4180, taking LF alone as a line end as well, and
// skips blank ones. A quote inside an unquoted field is kept as it stands.
// The fields' strings are reused from record to record.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    bool next(Record& record) {
        while (i_ < text_.size()) {
            readRecord(record);
            if (!isBlankRecord(record)) return true;
        }
        return false;
    }

private:
    static std::string& nextField(Record& record) {
        if (record.fieldCount == record.fields.size()) record.fields.emplace_back();
        std::string& field = record.fields[record.fieldCount++];
        field.clear();
        return field;
    }

    void readQuoted(std::string& field) {
        const std::size_t quoteLine = line_;
        ++i_;
        for (;;) {
            if (i_ >= text_.size()) fail(quoteLine, std::nullopt, lineLabel(quoteLine) + "的引号没有结束");
            const char c = text_[i_++];
            if (c == '"') {
                if (i_ < text_.size() && text_[i_] == '"') {
                    field += '"';
                    ++i_;
                    continue;
                }
                break;
            }
            // A bare CR ends a line as it does outside quotes.
            if (c == '\n' || (c == '\r' && (i_ >= text_.size() || text_[i_] != '\n'))) ++line_;
            field += c;
        }
        if (i_ < text_.size() && !endsUnquotedField(text_[i_])) {
            fail(line_, std::nullopt, lineLabel(line_) + "：引号结束后应为逗号或行尾");
        }
    }

    void readRecord(Record& record) {
        record.line = line_;
        record.fieldCount = 0;
        for (;;) {
            std::string& field = nextField(record);
            if (i_ < text_.size() && text_[i_] == '"') {
                readQuoted(field);
            } else {
                const std::size_t start = i_;
                while (i_ < text_.size() && !endsUnquotedField(text_[i_])) ++i_;
                field.assign(text_.data() + start, i_ - start);
            }
            if (i_ >= text_.size() || text_[i_] != ',') break;
            ++i_;
        }
        if (i_ < text_.size() && text_[i_] == '\r') ++i_;
        if (i_ < text_.size() && text_[i_] == '\n') ++i_;
        ++line_;
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t line_ = 1;
};

constexpr std::size_t absentColumn = static_cast<std::size_t>(-1);

// The field index of each column; columns of other names are left out.
std::array<std::size_t, columnCount> readHeader(const Record& header) {
    constexpr std::size_t absent = absentColumn;
    std::array<std::size_t, columnCount> positions;
    positions.fill(absent);
    for (std::size_t field = 0; field < header.fieldCount; ++field) {
        const std::string_view name = trimBlanks(header.fields[field]);
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (name != axleLoadColumnCaption(columns[c]) && name != englishNames[c]) continue;
            if (positions[c] != absent) {
                fail(header.line, columns[c],
                     lineLabel(header.line) + "：表头中" + columnLabel(columns[c]) + "列出现了两次");
            }
            positions[c] = field;
        }
    }
    // A survey by vehicle: the groups come from the library.
    const bool byVehicle = positions[1] == absent && positions[2] == absent;
    for (std::size_t c = 0; c < columnCount; ++c) {
        if (positions[c] == absent && !(byVehicle && (c == 1 || c == 2))) {
            fail(header.line, columns[c],
                 lineLabel(header.line) + "：表头中缺少" + columnLabel(columns[c]) + "列，表头应为" +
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

}  // namespace

AxleLoadTableError::AxleLoadTableError(std::vector<Problem> problems)
    : std::runtime_error(joinMessages(problems)), problems_(std::move(problems)) {}

AxleLoadTableFile parseAxleLoadTable(std::string_view bytes) {
    std::string decoded;
    const std::string_view text = decodeTable(bytes, decoded);
    RecordReader reader(text);
    Record record;
    if (!reader.next(record)) fail(1, std::nullopt, "轴载表是空的，第1行应为表头" + std::string(axleLoadTableHeader));
    const std::array<std::size_t, columnCount> positions = readHeader(record);
    const std::size_t headerWidth = record.fieldCount;

    AxleLoadTableFile table;
    while (reader.next(record)) {
        if (table.rows.size() == axleLoadTableRowLimit) {
            fail(record.line, std::nullopt,
                 lineLabel(record.line) + "：轴载表超过了 " + std::to_string(axleLoadTableRowLimit) + " 行的上限");
        }
        for (std::size_t field = headerWidth; field < record.fieldCount; ++field) {
            if (!trimBlanks(record.fields[field]).empty()) {
                fail(record.line, std::nullopt,
                     lineLabel(record.line) + "有" + std::to_string(record.fieldCount) + "个字段，比表头多");
            }
        }
        for (std::size_t c = 0; c < columnCount; ++c) {
            if (positions[c] != absentColumn && positions[c] >= record.fieldCount) {
                fail(record.line, columns[c], lineLabel(record.line) + "缺少" + columnLabel(columns[c]) + "列的值");
            }
        }
        const auto cell = [&](std::size_t c) {
            return positions[c] == absentColumn ? std::string() : std::move(record.fields[positions[c]]);
        };
        table.rows.push_back({cell(0), cell(1), cell(2), cell(3)});
        table.lines.push_back(record.line);
    }
    return table;
}

AxleLoadTableFile readAxleLoadTable(const std::string& path) {
    const auto failRead = [&](const std::string& reason) {
        fail(0, std::nullopt, "无法读取轴载表“" + visibleText(path) + "”：" + reason);
    };
    try {
        RegularFile file(path, "轴载表");
        std::optional<std::string> bytes = file.readAll(axleLoadTableByteLimit);
        if (!bytes) failRead("文件大于轴载表 " + std::to_string(axleLoadTableByteLimit >> 20) + " MiB 的上限");
        AxleLoadTableFile table = parseAxleLoadTable(*bytes);
        keepAsInput(file);
        return table;
    } catch (const FileReadError& error) {
        failRead(error.what());
    }
    return {};
}

std::vector<CsvRecord> parseCsvRecords(std::string_view bytes) {
    std::string decoded;
    const std::string_view text = decodeTable(bytes, decoded);
    RecordReader reader(text);
    Record record;
    std::vector<CsvRecord> records;
    while (reader.next(record)) {
        const auto fields = record.fields.begin();
        records.push_back({record.line, {fields, fields + static_cast<std::ptrdiff_t>(record.fieldCount)}});
    }
    return records;
}

AxleLoadSurvey loadAxleLoadSurvey(const std::string& path, const std::function<VehicleLibrary()>& library) {
    AxleLoadTableFile table = readAxleLoadTable(path);
    if (table.rows.empty()) fail(0, std::nullopt, "轴载表“" + visibleText(path) + "”中没有轴载数据");
    VehicleSurveyRows expanded;
    if (hasVehicleRows(table.rows)) {
        expanded = expandVehicleRows(table, library);
        table = std::move(expanded.table);
    }
    AxleLoadTableConversion converted = convertAxleLoadTable(table.rows);
    if (!converted.Ns) {
        std::vector<Problem> problems;
        for (const AxleLoadFault& fault : converted.faults) {
            const std::size_t line = table.lines[fault.row];
            problems.push_back({line, fault.column, lineLabel(line) + "：" + fault.message});
        }
        throw AxleLoadTableError(std::move(problems));
    }
    AxleLoadConversion conversion;
    conversion.rows.reserve(converted.rows.size());
    for (const auto& row : converted.rows) conversion.rows.push_back(*row);
    conversion.Ns = *converted.Ns;
    expanded.models.resize(table.rows.size());
    return {std::move(table), std::move(conversion), std::move(expanded.models), std::move(expanded.vehicles)};
}

std::string formatAxleLoadTable(std::span<const AxleGroupText> rows) {
    std::string out(byteOrderMark);
    out += axleLoadTableHeader;
    out += "\r\n";
    for (const AxleGroupText& row : rows) {
        appendCsvField(out, row.vehicle);
        for (const std::string* cell : {&row.axleType, &row.load, &row.dailyCount}) {
            out += ',';
            appendCsvField(out, *cell);
        }
        out += "\r\n";
    }
    return out;
}

void writeAxleLoadTable(const std::string& path, std::span<const AxleGroupText> rows) {
    saveAxleLoadTableFile(path, formatAxleLoadTable(rows));
}

}  // namespace korvane
