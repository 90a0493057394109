#include "calc/InputReading.h"

#include "calc/CalculationError.h"
#include "calc/Numbers.h"

#include <algorithm>

namespace korvane {
namespace {

// The blanks, tabs and line feeds the lenient reading skips.
std::string withoutSkippedBlanks(std::string_view text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept),
                 [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
    return kept;
}

bool readsWhole(const std::string& text) {
    try {
        parseNumberStrict(text, "readingNote");
        return true;
    } catch (const CalculationError&) {
        return false;
    }
}

// Full-width forms (U+FF01 to U+FF5E) are three bytes EF BC xx or EF BD xx.
bool hasFullWidthForms(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) == 0xEF &&
            (static_cast<unsigned char>(text[i + 1]) == 0xBC || static_cast<unsigned char>(text[i + 1]) == 0xBD)) {
            return true;
        }
    }
    return false;
}

// The inputs a stage reads with the strict reading: a text that is not one
// number fails the calculation instead of being read in part.
bool isReadStrictly(DesignField field) {
    return field == DesignField::slabThickness || field == DesignField::pavementWidth;
}

}  // namespace

std::optional<std::string> readingNote(DesignField field, std::string_view text) {
    const std::string kept = withoutSkippedBlanks(text);
    if (kept.empty()) return std::string(isReadStrictly(field) ? "未填写：验算将出错" : "未填写，按 0 计算");
    if (readsWhole(kept)) return std::nullopt;
    std::string why;
    if (hasFullWidthForms(kept))
        why = "（全角字符不是数字，请用半角数字）";
    else if (kept.find(',') != std::string::npos)
        why = "（逗号不是小数点）";
    if (isReadStrictly(field)) return "不是一个数：验算将出错" + why;
    return "按 " + formatNumber(parseNumberPrefix(text)) + " 计算" + why;
}

bool readsAsBlankOrZero(std::string_view text) {
    return withoutSkippedBlanks(text).empty() || parseNumberPrefix(text) == 0;
}

}  // namespace korvane
