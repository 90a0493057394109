#pragma once

#include "calc/ThicknessDesign.h"
#include "input/DesignInput.h"
#include "text/MessageSink.h"
#include "workbench/RowState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The range of a thickness design as typed.
struct DesignRangeTexts {
    std::string from;
    std::string to;
    std::string step;

    bool operator==(const DesignRangeTexts&) const = default;
};

// The range the checker, the window and the page start from.
DesignRangeTexts defaultDesignRange();

// What the readings table holds: its complete rows, and the rows (numbered
// from 1) with one cell filled, which are left out. Blank rows are skipped.
struct BxReadingTable {
    std::vector<BxReadingText> readings;
    std::vector<int> unfinished;
};

// The table's rows as typed (thickness, Bx), blanks around them ignored.
BxReadingTable readBxReadingTable(const std::vector<BxReadingText>& rows);

// What 采用此厚度 does with a row: the slab thickness it sets, the Bx it sets
// with it (only one read or interpolated for that thickness), and, for a row
// whose Bx was not read for its thickness, what it says before it opens a
// row of the readings table for that thickness.
struct Adoption {
    std::string slabThickness;
    std::optional<std::string> tempStressCoefficient;
    std::optional<Message> readingRequest;

    bool operator==(const Adoption&) const = default;
};

// One row of the design table as it is shown.
struct DesignRowView {
    std::vector<std::string> cells;  // one per designColumns
    RowState state = RowState::plain;
    bool bxAssumed = false;  // its Bx cell is marked
    std::string tip;         // over the row
    std::string lOverRTip;   // over its L/r cell; empty when it failed
    std::string bxTip;       // over its Bx cell

    bool operator==(const DesignRowView&) const = default;
};

// The thickness design beside the form.
struct DesignView {
    // Both the range and the readings can be used: the design is shown.
    bool shown = false;
    std::string rangeError;
    // A bad reading (state failed), or the readings left unfinished (assumed).
    std::string bxProblem;
    RowState bxProblemState = RowState::plain;
    std::string summary;
    std::string bxSummary;  // the Bx assumed and the check it asks for
    bool bxSummaryAssumed = false;
    std::vector<DesignRowView> rows;
    std::optional<std::size_t> thinnest;
    // What 采用此厚度 does now, with the row selected; none when it has no row to take.
    std::optional<Adoption> adoption;
    ThicknessDesign design;  // the rows computed, for the chart, the CSV and the report
};

// The columns of the design table the front ends align and size.
inline constexpr std::size_t designLOverRColumn = 1;
inline constexpr std::size_t designBxColumn = 2;
inline constexpr std::size_t designVerdictColumn = 7;

DesignView designView(const DesignInput& input, const DesignRangeTexts& range,
                      const std::vector<BxReadingText>& readingRows, std::string_view selectedThickness = {});

// The row 采用此厚度 takes: the one selected (by its thickness), else the
// thinnest adequate one; none when neither is there.
const ThicknessRow* rowToAdopt(const ThicknessDesign& design, std::string_view selectedThickness);

Adoption adoption(const ThicknessRow& row);

}  // namespace korvane
