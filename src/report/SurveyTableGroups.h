#pragma once

// A long survey as the complete report's table shows it: rows of one model,
// axle type and load become one row with their counts and standard axles
// summed, so that a survey of a count station's size stays a few pages.

#include "calc/AxleLoadConversion.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace korvane {

// Surveys of at most this many rows are shown row by row: about four pages
// of the table at its widths.
inline constexpr std::size_t surveyTableRowLimit = 60;

struct SurveyTableGroup {
    std::size_t firstRow = 0;  // the survey row whose vehicle, axle type, load and δi the group shows
    std::size_t rows = 0;
    double dailyCount = 0;     // Σ Ni
    double standardAxles = 0;  // Σ δi·Ni·(Pi/100)^16, in row order
};

struct SurveyTableGroups {
    std::vector<SurveyTableGroup> groups;  // in the order of their first rows
    // Where there are more than surveyTableRowLimit groups, the groups of the
    // fewest standard axles beyond the limit, summed in one last row.
    std::optional<SurveyTableGroup> rest;
    std::size_t restGroups = 0;
};

// The survey's groups; `conversion` has one result per row. Vehicles compare
// without the blanks around them, loads as numbers.
SurveyTableGroups groupSurveyTable(std::span<const AxleGroupText> rows, const AxleLoadConversion& conversion);

}  // namespace korvane
