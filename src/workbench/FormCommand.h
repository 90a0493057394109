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
    fullReport
};
inline constexpr std::size_t formCommandCount = 11;

}  // namespace korvane
