#include "calc/CalculationErrorMessage.h"

#include "calc/CalculateDesign.h"
#include "input/DesignFields.h"

namespace korvane {
std::string calculationErrorMessage(const CalculationError& error) {
    std::string out = "计算失败：" + std::string(error.what()) + "\n";
    if (const StageInfo* stage = findStage(error.operation())) {
        out += "出错的步骤：" + std::string(stage->title) + "（" + std::string(stage->operation) + "）\n";
        if (!stage->reads.empty()) {
            out += "该步骤读取的输入：";
            for (std::size_t i = 0; i < stage->reads.size(); ++i) {
                if (i) out += "、";
                out += captionWithoutColon(fieldInfo(stage->reads[i]).caption);
            }
            out += "\n";
        }
    }
    return out;
}

}  // namespace korvane
