#pragma once

#include "input/DesignInput.h"

#include <ostream>
#include <string>
#include <string_view>

namespace korvane::cli {

// Message box texts break their lines with carriage returns; a terminal wants
// line feeds, and every other control character made visible.
std::string terminalText(std::string_view text);

// Writes the report of a successful calculation of `input` to `path` ("-":
// standard output) and tells `progress` where it lies. A failed calculation
// gets no report; the check says why. Throws DocumentWriterError.
void writeReportFor(const DesignInput& input, const std::string& path, std::ostream& progress);

}  // namespace korvane::cli
