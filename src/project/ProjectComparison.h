#pragma once

// The comparison of a project's sections and alternatives, one row each, as
// plain data that the checker, the window and the page lay out as a table.

#include "calc/BxReadings.h"
#include "project/Project.h"
#include "workbench/RowState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvane {

enum class ComparisonColumn {
    section,
    alternative,
    chosen,
    slabThickness,
    verdict,
    margin,
    thinnest,
    Ns,
    Ne,
    trafficClass,
    bx,
    bxSource,
};
inline constexpr std::size_t comparisonColumnCount = 12;

// The column's caption, e.g. "板厚 h (m)".
std::string_view comparisonColumnCaption(ComparisonColumn column);
// The column's key in the checker's CSV and JSON, e.g. "slabThickness".
std::string_view comparisonColumnKey(ComparisonColumn column);

// One alternative of one section.
struct ComparisonRow {
    std::size_t section = 0;      // index into the project's sections
    std::size_t alternative = 0;  // index into its alternatives
    bool chosen = false;
    // The check of its inputs computed (edition 2002, inputs that compute).
    bool computed = false;
    bool adequate = false;
    RowState state = RowState::failed;                     // adequate, inadequate, outsideMethod or failed
    std::optional<BxSource> bxSource;                      // where the trial thickness's Bx came from
    std::array<std::string, comparisonColumnCount> cells;  // as the table shows them
    std::string error;                                     // why it did not compute; empty when it did

    bool operator==(const ComparisonRow&) const = default;
};

struct ProjectComparison {
    std::vector<ComparisonRow> rows;  // sections in order, each's alternatives in order
    // Every section's chosen alternative is computed and adequate.
    bool allChosenAdequate = false;

    bool operator==(const ProjectComparison&) const = default;
};

ProjectComparison compareProject(const Project& project);

// The comparison of a project as it is edited: a row is computed again only
// when what it is computed from (the edition, the inputs, the range, the
// readings) changed, so that an edit costs the rows it touched.
class ComparisonCache {
public:
    ProjectComparison compare(const Project& project);

private:
    std::unordered_map<std::string, ComparisonRow> rows_;
};

// The table as CSV for a spreadsheet: UTF-8 with a byte order mark, the
// captions, then one line of cells per row, CR LF ends.
std::string formatComparisonCsv(const ProjectComparison& comparison);

// The row of one alternative.
ComparisonRow comparisonRow(const Project& project, std::size_t section, std::size_t alternative);

}  // namespace korvane
