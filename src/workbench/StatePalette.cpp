/*
 * Looks up the fixed text and background colours of each row state.
 */
#include "workbench/StatePalette.h"

namespace korvane {

StateColours stateColours(RowState state) {
    switch (state) {
    case RowState::plain: return {"", ""};
    case RowState::adequate: return {"#1e8449", ""};
    case RowState::inadequate: return {"#c0392b", ""};
    case RowState::outsideMethod: return {"#a04000", "#fdebd0"};
    case RowState::failed: return {"#c0392b", "#f2f2f2"};
    case RowState::thinnest: return {"#1e8449", "#d5f5e3"};
    case RowState::assumed: return {"#a04000", ""};
    }
    // Only a value outside the enumerators gets here, and it is coloured like plain.
    return {"", ""};
}

}  // namespace korvane
