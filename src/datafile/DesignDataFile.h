#pragma once

#include "input/DesignFields.h"
#include "input/DesignInput.h"
#include "input/DesignInputControls.h"

#include <stdexcept>
#include <string>

namespace korvane {

// A failed save or open. The message box shows userMessage(); what() says
// exactly what was wrong (the system's reason, or the line, field and value).
class DataFileError : public std::runtime_error {
public:
    enum class Kind { save, open };
    DataFileError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Writes the 22 lines beside `path`, then renames over it. Throws DataFileError (save).
void writeDesignDataFile(const std::string& path, const DesignInput& input);

// Reads and checks the whole file, then puts the 21 values into the controls
// in file order. A failed open (DataFileError, open) changes no control.
void readDesignDataFile(const std::string& path, DesignInputControls& controls);

}  // namespace korvane
