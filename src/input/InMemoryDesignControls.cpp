/*
 * Keeps the design values in a plain record that stands in for a window's controls. Text and
 * choices go straight into the record, while a change of the check state also updates the
 * notification count and the enabled flag.
 */
#include "input/InMemoryDesignControls.h"

#include <algorithm>

namespace korvane {

InMemoryDesignControls::InMemoryDesignControls() : values_(startupDesignInput()) {}

std::string InMemoryDesignControls::text(DesignField field) const { return fieldText(values_, field); }

void InMemoryDesignControls::setText(DesignField field, const std::string& text) { fieldText(values_, field) = text; }

bool InMemoryDesignControls::selectItem(DesignField field, std::string_view item) {
    if (!isChoiceItem(field, item)) return false;
    fieldText(values_, field) = std::string(item);
    return true;
}

int InMemoryDesignControls::checkState() const { return values_.steelFibre; }

void InMemoryDesignControls::setCheckState(int state) {
    // Setting 1 over 1 counts no notification; going from 1 to 2 counts one.
    if (state == values_.steelFibre) return;
    values_.steelFibre = state;
    ++steelFibreNotifications_;
    fibreInputsEnabled_ = isSteelFibreSelected(state);
}

}  // namespace korvane
