/*
 * Builds the design table as one string: a byte order mark, a fixed header row, then one record
 * per thickness. A calculated row takes its numbers from the row's result and ends in a verdict; a
 * row without a result carries its error text instead.
 */
#include "report2011/DesignTable.h"

#include "calc/Numbers.h"
#include "fileio/CsvField.h"

#include <optional>

namespace korvane::jtg2011 {
namespace {

// The comma goes in front of the value, so an absent optional still leaves an empty cell and the
// cells after it keep their places.
void appendNumber(std::string& out, std::optional<double> value) {
    out += ',';
    if (value) out += formatNumber(*value);
}

}  // namespace

std::string formatDesignTableCsv(const ThicknessDesign& design) {
    std::string out = "\xEF\xBB\xBF";
    out +=
        "面层板厚度 hc (m),相对刚度半径 r 或 rg (m),温度应力系数 BL,荷载疲劳应力 σpr (MPa),"
        "温度疲劳应力 σtr (MPa),疲劳极限状态 γr(σpr+σtr) (MPa),最大荷载应力 σp,max (MPa),"
        "最大温度翘曲应力 σt,max (MPa),最重轴载极限状态 γr(σp,max+σt,max) (MPa),基层 γrσbpr (MPa),"
        "弯拉强度标准值 fr (MPa),结论\r\n";
    for (std::size_t i = 0; i < design.rows.size(); ++i) {
        const ThicknessRow& row = design.rows[i];
        appendCsvField(out, row.slabThickness);
        if (const DesignResult* r = row.result()) {
            for (const double value : {r->radius(), r->BL, r->sigmaPr, r->sigmaTr, r->fatigueStress, r->sigmaPmax,
                                       r->sigmaTmax, r->extremeStress}) {
                appendNumber(out, value);
            }
            appendNumber(out, r->baseStress);
            appendNumber(out, r->inputs.fr);
            out += ',';
            // The first true case wins, so a row outside the method is not called adequate. An
            // empty thinnestAdequate equals no index.
            appendCsvField(out, row.outsideMethod              ? "超出适用范围"
                                : !r->thicknessAdequate        ? "不满足"
                                : design.thinnestAdequate == i ? "满足（最薄）"
                                                               : "满足");
        } else {
            out += ",,,,,,,,,,,";
            appendCsvField(out, std::string("计算失败：") + row.error()->what());
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace korvane::jtg2011
