/*
 * Words the Ns line: the total if there is one, else that the table is empty, else the number of
 * bad cells.
 */
#include "workbench/SurveyViewTexts.h"

#include "calc/Numbers.h"

namespace korvane {

std::string surveyTotal(const AxleLoadTableConversion& conversion, std::size_t rows) {
    if (rows > 0 && conversion.Ns) {
        return "Ns = " + formatNumber(*conversion.Ns) + " 次/日，初期标准轴载取 " +
               initialAxleLoadsText(*conversion.Ns) + " 次/日";
    }
    if (rows == 0) return "Ns：表中还没有轴载";
    return "Ns：有 " + std::to_string(conversion.faults.size()) + " 个单元格有误（已标出，提示中有说明）";
}

}  // namespace korvane
