#pragma once

#include "datafile/AxleLoadTable.h"

#include <ostream>
#include <string>

namespace korvane::cli {

// The conversion of --axle-loads for a person: each group with its δi and
// standard axles, then Ns and the initialAxleLoads it gives.
void writeAxleLoads(std::ostream& out, const AxleLoadSurvey& survey);

// {"rows": [{"vehicle", "axleType", "loadKN", "delta" (null where it has no
// value), "dailyCount", "standardAxles"}], "Ns": TEXT, "initialAxleLoads": TEXT}
void appendAxleLoadsJson(std::string& out, const AxleLoadSurvey& survey);

// Puts "axleLoads" as the first member of the JSON object `json`.
void insertAxleLoadsJson(std::string& json, const AxleLoadSurvey& survey);

}  // namespace korvane::cli
