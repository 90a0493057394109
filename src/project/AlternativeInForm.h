#pragma once

// Whether the form of the window and of the page can hold an alternative:
// both hold the 21 inputs of JTG D40-2002, each list only its own items.

#include "input/DesignFields.h"
#include "project/Project.h"

#include <algorithm>
#include <optional>
#include <string>

namespace korvane {

// Why the form cannot hold the alternative: an edition it does not compute, a
// choice its list does not have, a check state beyond its three. None when it can.
inline std::optional<std::string> whyNotInForm(const ProjectSection& section, const ProjectAlternative& alternative) {
    const std::string which = "路段“" + section.name + "”的方案“" + alternative.name + "”";
    if (alternative.edition != DesignEdition::jtg2002)
        return which + "按 JTG D40-2011 设计，窗体只能编辑 JTG D40-2002 的方案。";
    for (const FieldInfo& field : designFields()) {
        if (field.kind == FieldKind::choice) {
            const std::string& value = alternative.input.*field.member;
            if (std::find(field.choices.begin(), field.choices.end(), value) == field.choices.end())
                return which + "的“" + std::string(field.caption) + "”为“" + value + "”，不是窗体列表中的项。";
        } else if (field.kind == FieldKind::checkState &&
                   (alternative.input.steelFibre < 0 || alternative.input.steelFibre > 2)) {
            return which + "的“" + std::string(field.caption) + "”状态不是 0、1 或 2。";
        }
    }
    return std::nullopt;
}

}  // namespace korvane
