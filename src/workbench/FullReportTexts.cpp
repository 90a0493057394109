#include "workbench/FullReportTexts.h"

namespace korvane {

std::string fullReportWritten(std::string_view where) { return "完整计算书已写到" + std::string(where); }

}  // namespace korvane
