#pragma once

#include "workbench/RowState.h"

#include <string_view>

namespace korvane {

// The colours of each state, as CSS hex texts, for the window's widgets and
// the page's style sheet alike: the text of a verdict or a mark, and the
// background of a row of the design table. Empty: the widget's own.
struct StateColours {
    std::string_view text;
    std::string_view background;
};

StateColours stateColours(RowState state);

// The survey table's cells: a bad one, selected or not, and a computed one;
// and a box of the form read otherwise than it looks (a caution, not an error).
struct NamedColours {
    std::string_view name;  // as the page's style sheet names it
    StateColours colours;
};
inline constexpr NamedColours badCellColours{"bad-cell", {"", "#fadbd8"}};
inline constexpr NamedColours selectedBadCellColours{"selected-bad-cell", {"", "#e88e84"}};
inline constexpr NamedColours computedCellColours{"computed-cell", {"", "#f4f4f4"}};
inline constexpr NamedColours readingMarkColours{"reading-mark", {"", "#fff0c0"}};
inline constexpr NamedColours cellColours[] = {badCellColours, selectedBadCellColours, computedCellColours,
                                               readingMarkColours};

inline constexpr RowState rowStates[] = {RowState::plain,         RowState::adequate, RowState::inadequate,
                                         RowState::outsideMethod, RowState::failed,   RowState::thinnest,
                                         RowState::assumed};

}  // namespace korvane
