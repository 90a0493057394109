/*
 * Flattens a report's blocks into one list of paragraphs in block order, empty ones included, and
 * counts them.
 */
#include "report/ReportDocument.h"

namespace korvane {

std::size_t ReportDocument::paragraphCount() const {
    std::size_t count = 0;
    for (const auto& block : blocks) count += block.size();
    return count;
}

std::vector<std::string> ReportDocument::paragraphs() const {
    std::vector<std::string> all;
    // Counting first lets the list be allocated once.
    all.reserve(paragraphCount());
    for (const auto& block : blocks) all.insert(all.end(), block.begin(), block.end());
    return all;
}

}  // namespace korvane
