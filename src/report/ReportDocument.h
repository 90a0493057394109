#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvane {

// The report's paragraphs (texts without terminator), grouped into the blocks
// that one insertion each carries.
struct ReportDocument {
    std::vector<std::vector<std::string>> blocks;

    std::size_t paragraphCount() const;
    std::vector<std::string> paragraphs() const;
};

}  // namespace korvane
