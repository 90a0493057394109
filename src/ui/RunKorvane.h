#pragma once

namespace korvane {

// Creates the main window with the real dialogs, shows it and runs the event
// loop until the window is closed. Needs a QApplication.
int runKorvane();

}  // namespace korvane
