#pragma once

#include "input/DesignInput.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// In the order of the window's control groups.
enum class DesignField {
    naturalZone,
    highwayGrade,
    subgradeSoil,
    pavementWidth,
    initialAxleLoads,
    growthRate,
    slabThickness,
    baseThickness,
    cushionThickness,
    slabWidth,
    slabLength,
    subgradeModulus,
    baseModulus,
    cushionModulus,
    tempStressCoefficient,
    baseMaterialKind,
    longitudinalJoint,
    steelFibre,
    fibreVolumeFraction,
    fibreLength,
    fibreDiameter,
};

inline constexpr std::size_t designFieldCount = 21;

// The order in which a data file stores the inputs on its lines 2 to 22 and
// the report restates them: the window's control arrays, so
// `tempStressCoefficient` (Txtcailiao(3)) follows the two drop-down lists of
// the materials group. The report stops before the steel-fibre inputs.
inline constexpr std::array<DesignField, designFieldCount> storedFieldOrder{
    DesignField::naturalZone,
    DesignField::highwayGrade,
    DesignField::subgradeSoil,
    DesignField::pavementWidth,
    DesignField::initialAxleLoads,
    DesignField::growthRate,
    DesignField::slabThickness,
    DesignField::baseThickness,
    DesignField::cushionThickness,
    DesignField::slabWidth,
    DesignField::slabLength,
    DesignField::subgradeModulus,
    DesignField::baseModulus,
    DesignField::cushionModulus,
    DesignField::baseMaterialKind,
    DesignField::longitudinalJoint,
    DesignField::tempStressCoefficient,
    DesignField::steelFibre,
    DesignField::fibreVolumeFraction,
    DesignField::fibreLength,
    DesignField::fibreDiameter,
};

enum class FieldKind { text, choice, checkState };

struct FieldInfo {
    DesignField field;
    std::string_view name;  // the DesignInput member's name, e.g. "slabThickness"
    FieldKind kind;
    std::string_view control;  // control array, e.g. "Txtjiegou"; "Check1" for the check box
    int controlIndex;          // -1 for the check box
    std::string_view label;    // label array, e.g. "Labjiegou"; empty for the check box
    int labelIndex;
    std::string_view caption;                   // the label's caption, or the check box's own caption
    std::string_view unit;                      // empty where the window shows none
    std::string_view startupValue;              // the check box starts as "0"
    std::span<const std::string_view> choices;  // in list order; empty unless kind is choice
    std::string DesignInput::*member;           // null for the check state
};

const std::array<FieldInfo, designFieldCount>& designFields();
const FieldInfo& fieldInfo(DesignField field);
std::optional<DesignField> findDesignField(std::string_view name);

// The caption without its full-width colon, as sentences name the field.
std::string_view captionWithoutColon(std::string_view caption);

bool isChoiceItem(DesignField field, std::string_view text);

// The three steel-fibre inputs, read only while the steel-fibre box is checked.
bool isFibreField(DesignField field);

DesignInput startupDesignInput();

const std::string& fieldText(const DesignInput& input, DesignField field);
std::string& fieldText(DesignInput& input, DesignField field);

}  // namespace korvane
