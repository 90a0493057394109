#pragma once

#include "input/DesignInputControls.h"

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace korvane::cli {

// Sets the fields of one batch line, a JSON object such as
// {"slabThickness": "0.24", "steelFibre": 1}, on the controls. Returns an
// empty text on success, else what is wrong with the line.
std::string applyBatchLine(std::string_view line, DesignInputControls& controls);

// The longest batch line read: a design is a few hundred bytes of JSON, and
// a line of hundreds of MB must not take the memory of the lines after it.
inline constexpr std::size_t batchLineLimit = std::size_t{1} << 20;

enum class BatchLineRead { line, tooLong, end };

// Reads the next line of a batch without its line end, as std::getline does,
// but never holds more than batchLineLimit bytes of it: a longer line is read
// to its end and dropped, and reported as tooLong.
BatchLineRead readBatchLine(std::istream& in, std::string& line);

}  // namespace korvane::cli
