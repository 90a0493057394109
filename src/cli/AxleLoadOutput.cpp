#include "cli/AxleLoadOutput.h"

#include "calc/Numbers.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace korvane::cli {
namespace {

constexpr std::size_t columnCount = 6;
using Cells = std::array<std::string, columnCount>;

// Loads and counts as typed; the type by its full name, whichever form was read.
std::vector<Cells> tableCells(const AxleLoadSurvey& survey) {
    std::vector<Cells> cells;
    cells.push_back({"车型", "轴型", "轴载(kN)", "δi", "日作用次数", "标准轴载(次/日)"});
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) {
        const AxleGroupText& row = survey.table.rows[i];
        const AxleGroupResult& result = survey.conversion.rows[i];
        cells.push_back({row.vehicle, std::string(findAxleType(row.axleType)->name), row.load,
                         result.delta ? formatNumber(*result.delta) : "—", row.dailyCount,
                         formatNumber(result.standardAxles)});
    }
    return cells;
}

// Where the groups of a survey by vehicle came from, for the engineer who signs.
void appendVehicleSources(std::string& out, const std::vector<VehicleModel>& vehicles) {
    if (vehicles.empty()) return;
    out += "  车型的轴组取自车型库：\n";
    for (const VehicleModel& model : vehicles) {
        // A user's library may hold any text: none of it may drive the terminal.
        out += "    " + visibleText(model.name) + "  " + vehicleGroupsCell(model) + "（" + visibleText(model.status);
        if (!model.sources.empty()) out += "，来源 " + visibleText(model.sources);
        out += "）\n";
    }
}

}  // namespace

std::string describeAxleLoads(const AxleLoadSurvey& survey) {
    const std::vector<Cells> cells = tableCells(survey);
    std::array<std::size_t, columnCount> widths{};
    for (const Cells& row : cells) {
        for (std::size_t c = 0; c < columnCount; ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    }
    std::string out = "轴载换算 Ns = Σ δi·Ni·(Pi/100)^16\n";
    for (const Cells& row : cells) {
        out += ' ';
        for (std::size_t c = 0; c < columnCount; ++c) {
            out += ' ';
            // Texts left, numbers right, as in a spreadsheet.
            const std::size_t pad = widths[c] - displayWidth(row[c]);
            if (c < 2) {
                out += row[c];
                if (c + 1 < columnCount) out.append(pad, ' ');
            } else {
                out.append(pad, ' ');
                out += row[c];
            }
        }
        out += '\n';
    }
    out += "  Ns = " + formatNumber(survey.conversion.Ns) + " 次/日，初期标准轴载取 " +
           initialAxleLoadsText(survey.conversion.Ns) + " 次/日\n";
    appendVehicleSources(out, survey.vehicles);
    return out;
}

void appendAxleLoadsJson(std::string& out, const AxleLoadSurvey& survey) {
    out += "{\"rows\":[";
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) {
        const AxleGroupText& row = survey.table.rows[i];
        const AxleGroupResult& result = survey.conversion.rows[i];
        if (i > 0) out += ',';
        out += "{\"vehicle\":";
        appendJsonString(out, row.vehicle);
        if (!survey.models[i].empty()) {
            out += ",\"model\":";
            appendJsonString(out, survey.models[i]);
        }
        out += ",\"axleType\":";
        appendJsonString(out, findAxleType(row.axleType)->name);
        out += ",\"loadKN\":";
        appendJsonString(out, row.load);
        out += ",\"delta\":";
        if (result.delta) {
            appendJsonString(out, formatNumber(*result.delta));
        } else {
            out += "null";
        }
        out += ",\"dailyCount\":";
        appendJsonString(out, row.dailyCount);
        out += ",\"standardAxles\":";
        appendJsonString(out, formatNumber(result.standardAxles));
        out += '}';
    }
    out += "],\"Ns\":";
    appendJsonString(out, formatNumber(survey.conversion.Ns));
    out += ",\"initialAxleLoads\":";
    appendJsonString(out, initialAxleLoadsText(survey.conversion.Ns));
    out += '}';
}

void insertAxleLoadsJson(std::string& json, const AxleLoadSurvey& survey) {
    std::string member = "\"axleLoads\":";
    appendAxleLoadsJson(member, survey);
    member += ',';
    json.insert(1, member);
}

}  // namespace korvane::cli
