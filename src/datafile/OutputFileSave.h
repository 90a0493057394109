#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Saves a report, a design table or a chart as replaceFileContents does, but
// never over a design data file, whatever its name (a file whose first line
// is the data file's header), nor over a file this run read as its input (see
// keepAsInput): either is refused with a FileSaveError that names it.
void saveOutputFile(const std::string& path, std::string_view contents);

// The axle-load table's own save: it replaces the survey it was opened from,
// but never a design data file.
void saveAxleLoadTableFile(const std::string& path, std::string_view contents);

// Throws the FileSaveError of saveOutputFile when `target` is an input of
// this run.
void refuseInputOfThisRun(const std::string& target);

}  // namespace korvane
