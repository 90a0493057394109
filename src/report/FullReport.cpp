/*
 * Pairs the cover's captions with their values through the member pointers in coverBlockFields,
 * and composes the page footer.
 */
#include "report/FullReport.h"

namespace korvane {

std::vector<std::pair<std::string_view, std::string>> coverFields(const CoverBlock& cover) {
    std::vector<std::pair<std::string_view, std::string>> fields;
    for (const CoverField& field : coverBlockFields) fields.emplace_back(field.caption, cover.*field.member);
    return fields;
}

std::string pageFooterText(const std::string& footerName, int page, int pages) {
    std::string text = footerName;
    // The gap belongs to the name: without one the footer starts at "第", as in "第 2 页 共 5 页".
    if (!text.empty()) text += "    ";
    return text + "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

}  // namespace korvane
