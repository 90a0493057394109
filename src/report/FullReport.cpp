#include "report/FullReport.h"

namespace korvane {

std::vector<std::pair<std::string_view, std::string>> coverFields(const CoverBlock& cover) {
    return {{"项目名称", cover.project}, {"路段/桩号", cover.section}, {"设计", cover.designer},
            {"复核", cover.checker},     {"审核", cover.reviewer},     {"日期", cover.date}};
}

std::string pageFooterText(const std::string& footerName, int page, int pages) {
    std::string text = footerName;
    if (!text.empty()) text += "    ";
    return text + "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

}  // namespace korvane
