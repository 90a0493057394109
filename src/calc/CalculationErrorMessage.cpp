/*
 * Builds the message box text for a failed calculation. The error's operation is looked up as a
 * stage; if none is found, the text ends early with general advice. Otherwise one pass over the
 * stage's inputs collects their captions, and those left blank or 0.
 */
#include "calc/CalculationErrorMessage.h"

#include "calc/CalculateDesign.h"
#include "calc/InputReading.h"
#include "input/DesignFields.h"

namespace korvane {
std::string calculationErrorMessage(const CalculationError& error, const DesignInput& input, bool nameBlankInputs) {
    std::string text = "计算未能完成，没有生成计算书。\r";
    text += "错误：" + std::string(error.what()) + "\r";
    const StageInfo* stage = findStage(error.operation());
    if (!stage) return text + "请检查输入数据后重新计算。";

    text += "出错步骤：" + std::string(stage->title) + "\r";
    std::string names;
    std::string blanks;
    for (DesignField field : stage->reads) {
        // Without the steel-fibre box checked the step does not read the fibre inputs.
        if (isFibreField(field) && !isSteelFibreSelected(input.steelFibre)) continue;
        const std::string_view name = captionWithoutColon(fieldInfo(field).caption);
        if (!names.empty()) names += "、";
        names += name;
        const FieldInfo& info = fieldInfo(field);
        // The null test must come before the member pointer is used. A field without one, or not
        // of text kind, is still named but not reported as blank.
        if (info.member && info.kind == FieldKind::text && readsAsBlankOrZero(input.*info.member)) {
            if (!blanks.empty()) blanks += "、";
            blanks += name;
        }
    }
    if (!names.empty()) {
        text += "该步骤读取的输入：" + names + "\r";
        if (nameBlankInputs && !blanks.empty()) text += "其中未填写或为 0 的：" + blanks + "\r";
        return text + "请检查这些输入后重新计算。";
    }
    return text + "该步骤只使用前面步骤的结果，请检查输入数据后重新计算。";
}

}  // namespace korvane
