#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Saves a report, a design table, a chart or an axle-load table as
// replaceFileContents does, but
// never over a design data file, whatever its name: a file whose first line is
// the data file's header is refused with a FileSaveError that names it.
void saveOutputFile(const std::string& path, std::string_view contents);

}  // namespace korvane
