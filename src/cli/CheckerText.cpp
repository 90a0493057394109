#include "cli/CheckerText.h"

#include "calc/Numbers.h"
#include "calc/ResultFields.h"
#include "input/DesignFields.h"
#include "text/Utf8Text.h"

#include <algorithm>

namespace korvane::cli {

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t code = nextCodePoint(text, i);
        width += code >= 0x2E80 && code < 0xFFEF ? 2 : 1;
    }
    return width;
}

namespace {

void appendRow(std::string& out, std::size_t labelColumns, std::string_view label, const std::string& value,
               std::string_view unit) {
    out += "  ";
    out += label;
    out.append(labelColumns - displayWidth(label), ' ');
    out += value;
    if (!unit.empty() && !value.empty()) {
        out += ' ';
        out += unit;
    }
    out += '\n';
}

}  // namespace

std::string describeInputs(const DesignInput& input) {
    std::string out = "原始资料\n";
    std::size_t columns = 0;
    for (const FieldInfo& field : designFields()) {
        columns = std::max(columns, displayWidth(captionWithoutColon(field.caption)) + 2);
    }
    for (const FieldInfo& field : designFields()) {
        std::string value = field.member ? "“" + visibleText(input.*field.member) + "”" : std::to_string(input.steelFibre);
        if (!field.member) value += isSteelFibreSelected(input.steelFibre) ? "（钢纤维混凝土）" : "（普通混凝土）";
        appendRow(out, columns, captionWithoutColon(field.caption), value, field.unit);
    }
    return out;
}

std::string describeResult(const DesignResult& result) {
    std::string out = "计算结果\n";
    std::size_t columns = 0;
    for (const ResultFieldInfo& field : resultFields()) columns = std::max(columns, displayWidth(field.meaning) + 2);
    for (const ResultFieldInfo& field : resultFields()) {
        if (field.name == "thicknessAdequate") continue;
        appendRow(out, columns, field.meaning, renderResultField(result, field), field.unit);
    }
    out += "\n结论：γr(σpr+σtr) = " + formatNumber(result.combinedStress) + " MPa " +
           (result.thicknessAdequate ? "≤" : ">") + " fr = " + formatNumber(result.fr) + " MPa，" +
           (result.thicknessAdequate ? "所选的混凝土面板厚度满足要求。" : "所选的混凝土面板厚度不满足要求。") + "\n";
    return out;
}

std::string describeWarnings(const std::vector<PlausibilityWarning>& warnings) {
    if (warnings.empty()) return {};
    std::string out = "\n注意：\n";
    for (const PlausibilityWarning& warning : warnings) out += "  " + warning.message + "\n";
    return out;
}

}  // namespace korvane::cli
