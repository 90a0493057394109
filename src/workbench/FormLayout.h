#pragma once

#include "input/DesignFields.h"
#include "workbench/FormCommand.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

enum class ControlKind { frame, label, textBox, dropDown, checkBox, button, creditLabel };

// One control of the main window as the form designer placed it, in twips.
// A frame is placed in the window's client area, anything else in its frame
// (or in the client area when `frame` is empty).
struct ControlLayout {
    std::string_view control;  // control or control-array name, e.g. "Txtjiegou"
    int index;                 // index in the control array; -1 for a single control
    ControlKind kind;
    std::string_view caption;  // frames, the check box and the buttons; labels take theirs from the field table
    std::string_view frame;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    std::optional<DesignField> field = std::nullopt;    // what a text box, list, check box or label shows
    std::optional<FormCommand> command = std::nullopt;  // what a button runs
};

inline constexpr int clientWidthTwips = 6630;
inline constexpr int clientHeightTwips = 5610;

std::span<const ControlLayout> formLayout();

// The text box, list or check box that shows a field, and the label of its
// caption (none for the check box, which carries its own).
const ControlLayout& inputControl(DesignField field);
const ControlLayout* captionLabel(DesignField field);

// "Txtjiegou(0)" for a member of a control array, "Check1" for a single control.
std::string controlName(const ControlLayout& layout);

// 1440 twips to the inch, so 15 twips to a pixel at 96 dpi.
int twipsToPixels(int twips, double logicalDpi);

}  // namespace korvane
