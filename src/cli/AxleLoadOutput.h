#pragma once

#include "datafile/AxleLoadTable.h"

#include <ostream>
#include <string>
#include <string_view>

namespace korvane::cli {

// The conversion of --axle-loads for a person: each group with its δi and
// standard axles, then Ns and the initialAxleLoads it gives.
void writeAxleLoads(std::ostream& out, const AxleLoadSurvey& survey);

// {"rows": [{"vehicle", "model" (only for a group of a survey row by vehicle),
// "axleType", "loadKN", "delta" (null where it has no value), "dailyCount",
// "standardAxles"}], "Ns": TEXT, "initialAxleLoads": TEXT}
void writeAxleLoadsJson(std::ostream& out, const AxleLoadSurvey& survey);

// The JSON object `json` with "axleLoads" as its first member.
void writeJsonWithAxleLoads(std::ostream& out, std::string_view json, const AxleLoadSurvey& survey);

}  // namespace korvane::cli
