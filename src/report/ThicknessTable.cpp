#include "report/ThicknessTable.h"

#include "calc/Numbers.h"
#include "datafile/OutputFileSave.h"
#include "fileio/CsvField.h"

#include <string_view>

namespace korvane {

std::string verdictText(const ThicknessRow& row) {
    std::string text = row.check()->thicknessAdequate ? "满足" : "不满足";
    if (row.outsideMethod) text += "（超出设计方法的适用范围）";
    return text;
}

std::string formatThicknessTableCsv(const ThicknessDesign& design) {
    std::string out = "\xEF\xBB\xBF";
    out +=
        "板块厚度 h (m),荷载疲劳应力 σpr (MPa),温度疲劳应力 σtr (MPa),综合应力 γr(σpr+σtr) (MPa),"
        "弯拉强度标准值 fr (MPa),结论\r\n";
    for (const ThicknessRow& row : design.rows) {
        appendCsvField(out, row.slabThickness);
        if (const ThicknessCheck* check = row.check()) {
            for (float value : {check->sigmaPr, check->sigmaTr, check->combinedStress, check->fr}) {
                out += ',';
                out += formatNumber(value);
            }
            out += ',';
            appendCsvField(out, verdictText(row));
        } else {
            out += ",,,,,";
            appendCsvField(out, "计算失败：" + std::string(row.error()->what()));
        }
        out += "\r\n";
    }
    return out;
}

void writeThicknessTableCsv(const std::string& path, const ThicknessDesign& design) {
    saveOutputFile(path, formatThicknessTableCsv(design));
}

}  // namespace korvane
