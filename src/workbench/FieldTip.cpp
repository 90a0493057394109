/*
 * Joins a field's caption, meaning, unit, plausible range and clause into one sentence. Parts that
 * are empty are left out together with their separator, and the steel-fibre choice is passed on to
 * the range lookup.
 */
#include "workbench/FieldTip.h"

#include "calc/PlausibilityWarnings.h"
#include "input/FieldHelp.h"

namespace korvane {

std::string fieldTip(DesignField field, bool steelFibre) {
    const FieldInfo& info = fieldInfo(field);
    const FieldHelp& help = fieldHelp(field);
    std::string tip = std::string(captionWithoutColon(info.caption)) + "：" + std::string(help.meaning);
    if (!info.unit.empty()) tip += "；单位 " + std::string(info.unit);
    if (const std::string range = plausibleRangeText(info.name, steelFibre); !range.empty()) tip += "；" + range;
    if (!help.clause.empty()) tip += "；JTG D40-2002 " + std::string(help.clause);
    return tip + "。";
}

}  // namespace korvane
