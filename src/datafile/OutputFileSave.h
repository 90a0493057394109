#pragma once

#include <string>
#include <string_view>

namespace korvane {

// Saves a report, a design table or a chart as replaceFileContents does, but
// never over a design data file, whatever its name (a file whose first line
// is the data file's header), nor over a file this run read as its input (a
// design, a survey, a vehicle library: see keepAsInput): either is refused
// with a FileSaveError that names it.
void saveOutputFile(const std::string& path, std::string_view contents);

// The save of an input edited in place (a survey, the engineer's vehicle
// library): it replaces the file it was read from, but never a design data file.
void saveEditedInputFile(const std::string& path, std::string_view contents);

// Throws the FileSaveError of saveOutputFile when `target` is an input of
// this run.
void refuseInputOfThisRun(const std::string& target);

}  // namespace korvane
