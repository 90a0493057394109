#include "cli/AxleLoadOutput.h"

#include "calc/Numbers.h"
#include "cli/CheckerJson.h"
#include "cli/CheckerText.h"
#include "text/Utf8Text.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace korvane::cli {
namespace {

constexpr std::size_t columnCount = 6;
using Cells = std::array<std::string, columnCount>;

const Cells headings{"车型", "轴型", "轴载(kN)", "δi", "日作用次数", "标准轴载(次/日)"};

// Loads and counts as typed, escaped as every text from a file on the
// terminal; the type by its full name, whichever form was read.
Cells rowCells(const AxleLoadSurvey& survey, std::size_t i) {
    const AxleGroupText& row = survey.table.rows[i];
    const AxleGroupResult& result = survey.conversion.rows[i];
    return {visibleText(row.vehicle),    std::string(findAxleType(row.axleType)->name),
            visibleText(row.load),       result.delta ? formatNumber(*result.delta) : "—",
            visibleText(row.dailyCount), formatNumber(result.standardAxles)};
}

// Texts left, numbers right, as in a spreadsheet.
void writeRow(std::ostream& out, const Cells& row, const std::array<std::size_t, columnCount>& widths) {
    std::string line = " ";
    for (std::size_t c = 0; c < columnCount; ++c) {
        line += ' ';
        const std::size_t pad = widths[c] - displayWidth(row[c]);
        if (c < 2) {
            line += row[c];
            if (c + 1 < columnCount) line.append(pad, ' ');
        } else {
            line.append(pad, ' ');
            line += row[c];
        }
    }
    line += '\n';
    out << line;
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

// Row by row in two passes, widths then lines: a survey of 100,000 rows
// never stands in memory a second time as text.
void writeAxleLoads(std::ostream& out, const AxleLoadSurvey& survey) {
    std::array<std::size_t, columnCount> widths{};
    const auto widen = [&](const Cells& row) {
        for (std::size_t c = 0; c < columnCount; ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
    };
    widen(headings);
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) widen(rowCells(survey, i));
    out << "轴载换算 Ns = Σ δi·Ni·(Pi/100)^16\n";
    writeRow(out, headings, widths);
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) writeRow(out, rowCells(survey, i), widths);
    std::string end = "  Ns = " + formatNumber(survey.conversion.Ns) + " 次/日，初期标准轴载取 " +
                      initialAxleLoadsText(survey.conversion.Ns) + " 次/日\n";
    appendVehicleSources(end, survey.vehicles);
    out << end;
}

// Row by row, as the table: the JSON of 100,000 rows is tens of MB.
void writeAxleLoadsJson(std::ostream& out, const AxleLoadSurvey& survey) {
    out << "{\"rows\":[";
    std::string text;
    for (std::size_t i = 0; i < survey.table.rows.size(); ++i) {
        const AxleGroupText& row = survey.table.rows[i];
        const AxleGroupResult& result = survey.conversion.rows[i];
        text.clear();
        if (i > 0) text += ',';
        text += "{\"vehicle\":";
        appendJsonString(text, row.vehicle);
        if (!survey.models[i].empty()) {
            text += ",\"model\":";
            appendJsonString(text, survey.models[i]);
        }
        text += ",\"axleType\":";
        appendJsonString(text, findAxleType(row.axleType)->name);
        text += ",\"loadKN\":";
        appendJsonString(text, row.load);
        text += ",\"delta\":";
        if (result.delta) {
            appendJsonString(text, formatNumber(*result.delta));
        } else {
            text += "null";
        }
        text += ",\"dailyCount\":";
        appendJsonString(text, row.dailyCount);
        text += ",\"standardAxles\":";
        appendJsonString(text, formatNumber(result.standardAxles));
        text += '}';
        out << text;
    }
    text = "],\"Ns\":";
    appendJsonString(text, formatNumber(survey.conversion.Ns));
    text += ",\"initialAxleLoads\":";
    appendJsonString(text, initialAxleLoadsText(survey.conversion.Ns));
    text += '}';
    out << text;
}

void writeJsonWithAxleLoads(std::ostream& out, std::string_view json, const AxleLoadSurvey& survey) {
    out << "{\"axleLoads\":";
    writeAxleLoadsJson(out, survey);
    out << ',' << json.substr(1);
}

}  // namespace korvane::cli
