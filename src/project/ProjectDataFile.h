#pragma once

// A design data file (.hd1) into a project and back: the 21 inputs are all a
// data file holds, and they pass through unchanged.

#include "project/Project.h"

#include <string>
#include <string_view>

namespace korvane {

// A new section named `name` whose one alternative holds the file's inputs.
// Throws DataFileError (open) as the data file's reader does.
ProjectSection sectionFromDataFile(std::string name, std::string_view bytes);
// The same from the file at `path`, read as the window opens a data file.
ProjectSection importDataFile(std::string name, const std::string& path);

// The data file of an alternative, byte for byte what the form would save.
// Throws DataFileError (save); an alternative of edition 2011 has no data file.
std::string dataFileOfAlternative(const ProjectAlternative& alternative);

// Saves it beside `path` and renames it over, as the form saves a data file
// (over an older data file too). Throws DataFileError (save).
void exportAlternative(const std::string& path, const ProjectAlternative& alternative);

}  // namespace korvane
