/*
 * Words the messages about writing the complete report; the cut notice extends the cap text, so a
 * change to the cap's wording shows in both.
 */
#include "workbench/FullReportTexts.h"

#include "report/FullReport.h"

namespace korvane {

std::string coverFieldCapText(std::string_view name) {
    return std::string(name) + "至多 " + std::to_string(coverFieldMaxCharacters) + " 个字符、" +
           std::to_string(coverFieldMaxLines) + " 行";
}

std::string coverFieldCutText(std::string_view caption) {
    return coverFieldCapText(caption) + "：记住的内容已截短，请核对";
}

std::string fullReportWritten(std::string_view where) { return "完整计算书已写到" + std::string(where); }

}  // namespace korvane
