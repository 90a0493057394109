#pragma once

#include "input/DesignFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// How the calculation reads a typed number where that differs from how the
// text looks: "按 2100 计算" for "2100x", "按 1 计算（逗号不是小数点）" for
// "1,300", "未填写" for an empty box. Nullopt when the text is one number, as
// it reads. The calculation itself reads every text as it always has: stored
// files rely on it; this only tells the engineer.
std::optional<std::string> readingNote(DesignField field, std::string_view text);

// Whether the calculation reads the text as nothing or as 0: the usual cause
// of a division by zero or an invalid operation.
bool readsAsBlankOrZero(std::string_view text);

}  // namespace korvane
