#pragma once

#include "jtg2011/DesignInput.h"
#include "jtg2011/ThicknessDesign.h"
#include "workbench/DesignView.h"
#include "workbench/RowState.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

// The columns of the 2011 design table.
std::span<const std::string_view> designColumns();

struct DesignRowView {
    std::vector<std::string> cells;  // one per designColumns()
    RowState state = RowState::plain;
    std::string tip;

    bool operator==(const DesignRowView&) const = default;
};

// The thickness design beside the 2011 form. No Bx is read: every row is the
// complete check at its thickness.
struct DesignView {
    bool shown = false;  // the range can be used
    std::string rangeError;
    std::string inputError;  // an input other than the thickness does not read
    std::string summary;
    std::vector<DesignRowView> rows;
    std::optional<std::size_t> thinnest;
    // The slab thickness 采用此厚度 sets: the row selected, else the thinnest adequate one.
    std::optional<std::string> adoption;
    ThicknessDesign design;  // for the chart, the CSV and the report
};

DesignView designView(const DesignInput& input, const DesignRangeTexts& range, std::string_view selectedThickness = {});

}  // namespace korvane::jtg2011
