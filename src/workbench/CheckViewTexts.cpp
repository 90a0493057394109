/*
 * Words the verdict and the margin line; the margin arrives already formatted and is inserted
 * unchanged, without parsing or rounding.
 */
#include "workbench/CheckViewTexts.h"

namespace korvane {

std::string checkVerdict(bool adequate, bool outsideMethod) {
    std::string verdict = adequate ? "结论：满足" : "结论：不满足";
    if (outsideMethod) verdict += "（超出适用范围）";
    return verdict;
}

std::string checkMarginLine(std::string_view margin) {
    return "富余 fr − γr(σpr+σtr) = " + std::string(margin) + " MPa";
}

}  // namespace korvane
