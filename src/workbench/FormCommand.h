#pragma once

#include <cstddef>

namespace korvane {

// What the window can be told to do. A button and its menu item run the one
// action of their command.
enum class FormCommand {
    calculate,
    save,
    saveAs,
    open,
    openReport,
    exit,
    resultsView,
    axleLoads,
    manual,
    about,
    fullReport,
    newDesign,
    print,
    undo,
    redo
};
inline constexpr std::size_t formCommandCount = 15;

}  // namespace korvane
