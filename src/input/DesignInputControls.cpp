/*
 * Moves design input between a DesignInput record and whatever implements DesignInputControls.
 * Reading gathers the fields into a fresh record; writing sets one field, and first checks the
 * value against the field's kind. A value that fails the check ends in an InputError naming the
 * field.
 */
#include "input/DesignInputControls.h"

#include "text/Utf8Text.h"

namespace korvane {

DesignInput readDesignInput(const DesignInputControls& controls) {
    DesignInput input;
    for (const FieldInfo& f : designFields()) {
        // The check state is an int, read on its own after the loop; fields without a text member
        // are skipped here.
        if (f.member) input.*f.member = controls.text(f.field);
    }
    input.steelFibre = controls.checkState();
    return input;
}

void setDesignInputField(DesignInputControls& controls, DesignField field, const std::string& value) {
    const FieldInfo& info = fieldInfo(field);
    switch (info.kind) {
    case FieldKind::text: controls.setText(field, value); return;
    case FieldKind::choice:
        if (!controls.selectItem(field, value)) {
            throw InputError(
                InputError::Kind::notAChoiceItem, field,
                "“" + visibleText(value) + "”不是" + std::string(captionWithoutColon(info.caption)) + "的可选项");
        }
        return;
    // Text cannot set the check state, so this kind leaves the switch and reaches the throw below.
    case FieldKind::checkState: break;
    }
    throw InputError(InputError::Kind::wrongFieldKind, field, std::string(info.caption) + "只能是 0、1 或 2");
}

void setDesignInputField(DesignInputControls& controls, DesignField field, int checkState) {
    if (fieldInfo(field).kind != FieldKind::checkState) {
        throw InputError(InputError::Kind::wrongFieldKind, field,
                         std::string(fieldInfo(field).caption) + "不是复选框，不能设为数值状态");
    }
    if (!isValidCheckState(checkState)) {
        throw InputError(InputError::Kind::invalidCheckState, field,
                         "钢纤维混凝土计算的状态只能是 0、1 或 2，不能是 " + std::to_string(checkState));
    }
    controls.setCheckState(checkState);
}

}  // namespace korvane
