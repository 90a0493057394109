// Feeds arbitrary bytes to the survey reader. Whatever it reads must be
// written by the survey's save and read back to the same rows, and converting the rows must give Ns as a finite number or
// name every bad cell: never crash, never a NaN passed on as a count. Rows by
// vehicle are expanded through a small library: within the row cap, or a
// bounded list of problems.
#include "calc/AxleLoadConversion.h"
#include "datafile/AxleLoadTable.h"
#include "datafile/VehicleSurvey.h"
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

    if (korvane::hasVehicleRows(table.rows)) {
        // Names a fuzzer finds from the seeds; one model of many groups, one of unspaced axles.
        static const korvane::VehicleLibrary library = korvane::parseVehicleLibrary(
            "车型,轴组,来源,状态\n甲,单轴-单轮 20+单轴-双轮组 60,,\n乙,单轴-单轮 1+单轴-单轮 2+单轴-单轮 3+单轴-单轮 "
            "4+单轴-单轮 5+单轴-单轮 6+单轴-单轮 7+单轴-单轮 8,,\n丙,单轴-单轮 40+2×79（间距不明）,,\n",
            "fuzz.csv");
        try {
            const korvane::VehicleSurveyRows expanded =
                korvane::expandVehicleRows(table, library, {{"丙", korvane::RearAxleSpacing::apart}});
            if (expanded.table.rows.size() > korvane::axleLoadTableRowLimit) std::abort();
            if (expanded.table.rows.size() != expanded.table.lines.size()) std::abort();
            table = expanded.table;
        } catch (const korvane::AxleLoadTableError& error) {
            if (error.problems().empty() || error.problems().size() > 11) std::abort();
            return 0;
        }
    }
    const korvane::AxleLoadTableConversion conversion = korvane::convertAxleLoadTable(table.rows);
    if (conversion.rows.size() != table.rows.size()) std::abort();
    if (conversion.Ns.has_value() == !conversion.faults.empty()) std::abort();
    if (conversion.Ns && !std::isfinite(*conversion.Ns)) std::abort();
    for (const korvane::AxleLoadFault& fault : conversion.faults) {
        if (fault.row >= table.rows.size() || fault.message.find('\0') != std::string::npos) std::abort();
    }
    return 0;
}
