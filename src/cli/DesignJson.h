#pragma once

// The part of a thickness design's JSON that both editions write alike: the
// range asked for, the rows by thickness with a failed run's error, and the
// thinnest adequate thickness.

#include "cli/CheckerJson.h"
#include "workbench/DesignView.h"

#include <string>

namespace korvane::cli {

// ,"design":{"from":TEXT,"to":TEXT,"step":TEXT
inline void appendDesignRangeJson(std::string& out, const DesignRangeTexts& range) {
    out += ",\"design\":{\"from\":";
    appendJsonString(out, range.from);
    out += ",\"to\":";
    appendJsonString(out, range.to);
    out += ",\"step\":";
    appendJsonString(out, range.step);
}

// ,"rows":[...],"thinnestAdequate":TEXT or null}, closing "design". A row is
// {"slabThickness":TEXT, what appendRow writes of it (the edition's own
// members and its result), then "outsideMethod":true where a computed row
// lies outside the method, or "error":{...} for a failed run}.
template <class Design, class AppendRow>
void appendDesignRowsJson(std::string& out, const Design& design, AppendRow appendRow) {
    out += ",\"rows\":[";
    for (std::size_t i = 0; i < design.rows.size(); ++i) {
        const auto& row = design.rows[i];
        if (i) out += ',';
        out += "{\"slabThickness\":";
        appendJsonString(out, row.slabThickness);
        appendRow(row);
        if (const CalculationError* error = row.error()) {
            out += ",\"error\":";
            appendCalculationErrorJson(out, *error);
        } else if (row.outsideMethod) {
            out += ",\"outsideMethod\":true";
        }
        out += '}';
    }
    out += "],\"thinnestAdequate\":";
    if (design.thinnestAdequate) {
        appendJsonString(out, design.rows[*design.thinnestAdequate].slabThickness);
    } else {
        out += "null";
    }
    out += '}';
}

}  // namespace korvane::cli
