#include "cli/CheckerText.h"

#include "calc/Numbers.h"
#include "calc/ResultFields.h"
#include "input/DesignFields.h"
#include "text/Utf8Text.h"

#include <locale.h>
#include <wchar.h>
#include <algorithm>
#include <clocale>
#include <cwchar>
#include <stdexcept>

namespace korvane::cli {

namespace {

// The C library's own character widths, which follow Unicode's East Asian
// Width and know combining marks, half-width forms and the planes beyond the
// BMP. They hold only under a UTF-8 locale, and the checker may run under
// any: it asks C.UTF-8's for the moment of the call.
class Utf8Widths {
public:
    Utf8Widths() : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr))) {
        if (!locale_) throw std::runtime_error("C.UTF-8 区域设置不可用，无法计算终端上的文字宽度");
    }
    ~Utf8Widths() { freelocale(locale_); }
    Utf8Widths(const Utf8Widths&) = delete;
    Utf8Widths& operator=(const Utf8Widths&) = delete;

    std::size_t columns(std::string_view text) const {
        const locale_t previous = uselocale(locale_);
        std::size_t width = 0;
        for (std::size_t i = 0; i < text.size();) {
            // A character the terminal cannot print has been escaped before it
            // gets here; should one slip through, it takes a column.
            const int w = wcwidth(static_cast<wchar_t>(nextCodePoint(text, i)));
            width += w < 0 ? 1 : static_cast<std::size_t>(w);
        }
        uselocale(previous);
        return width;
    }

private:
    locale_t locale_;
};

}  // namespace

std::size_t displayWidth(std::string_view text) {
    static const Utf8Widths widths;
    return widths.columns(text);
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
        std::string value =
            field.member ? "“" + visibleText(input.*field.member) + "”" : std::to_string(input.steelFibre);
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
