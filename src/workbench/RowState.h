#pragma once

#include <string_view>

namespace korvane {

// What a verdict or a row of the design table stands for, which each front end
// shows in the colours of its palette (StatePalette).
enum class RowState {
    plain,          // nothing to mark
    adequate,       // the thickness suffices
    inadequate,     // it does not
    outsideMethod,  // the result lies outside the method: no verdict holds
    failed,         // the calculation failed
    thinnest,       // the thinnest adequate thickness of a design
    assumed,        // a Bx not read for its thickness, or readings left unfinished
};

// "plain", "adequate", …: the state's name, as the page's classes take it.
std::string_view rowStateName(RowState state);

}  // namespace korvane
