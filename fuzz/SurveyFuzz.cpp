// Feeds arbitrary bytes to the survey reader. Whatever it reads must be
// written by the survey's save and read back to the same rows, and converting the rows must give Ns as a finite number or
// name every bad cell: never crash, never a NaN passed on as a count.
#include "calc/AxleLoadConversion.h"
#include "datafile/AxleLoadTable.h"
#include "text/Utf8Text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    korvane::AxleLoadTableFile table;
    try {
        table = korvane::parseAxleLoadTable(bytes);
    } catch (const korvane::AxleLoadTableError& error) {
        if (error.problems().empty()) std::abort();
        return 0;
    }
    if (table.rows.size() != table.lines.size()) std::abort();
    const std::string saved = korvane::formatAxleLoadTable(table.rows);
    const korvane::AxleLoadTableFile again = korvane::parseAxleLoadTable(saved);
    // A row that held text only in columns of other names is saved as four
    // blank cells, which a reader skips as a blank line.
    std::vector<korvane::AxleGroupText> kept;
    for (const korvane::AxleGroupText& row : table.rows) {
        const std::string_view cells[] = {row.vehicle, row.axleType, row.load, row.dailyCount};
        for (const std::string_view cell : cells) {
            if (!korvane::trimBlanks(cell).empty()) {
                kept.push_back(row);
                break;
            }
        }
    }
    if (again.rows != kept) std::abort();

    const korvane::AxleLoadTableConversion conversion = korvane::convertAxleLoadTable(table.rows);
    if (conversion.rows.size() != table.rows.size()) std::abort();
    if (conversion.Ns.has_value() == !conversion.faults.empty()) std::abort();
    if (conversion.Ns && !std::isfinite(*conversion.Ns)) std::abort();
    for (const korvane::AxleLoadFault& fault : conversion.faults) {
        if (fault.row >= table.rows.size() || fault.message.find('\0') != std::string::npos) std::abort();
    }
    return 0;
}
