#pragma once

#include <optional>
#include <string>

namespace korvane {

// Creates the main window with the real dialogs, shows it, opens `dataFile`
// when one is given, and runs the event loop until the window is closed.
// Needs a QApplication.
int runKorvane(const std::optional<std::string>& dataFile = std::nullopt);

}  // namespace korvane
