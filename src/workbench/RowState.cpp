/*
 * Gives each row state its fixed name, with no default case in the switch.
 */
#include "workbench/RowState.h"

namespace korvane {

std::string_view rowStateName(RowState state) {
    switch (state) {
    case RowState::plain: return "plain";
    case RowState::adequate: return "adequate";
    case RowState::inadequate: return "inadequate";
    case RowState::outsideMethod: return "outside";
    case RowState::failed: return "failed";
    case RowState::thinnest: return "thinnest";
    case RowState::assumed: return "assumed";
    }
    // Reached only by a value outside the enumerators, which is then named as plain.
    return "plain";
}

}  // namespace korvane
