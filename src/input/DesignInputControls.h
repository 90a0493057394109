#pragma once

#include "input/DesignFields.h"
#include "input/DesignInput.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane {

// What the record needs of whatever holds the 21 controls: the main window in
// the program, an in-memory holder in the checker and the tests.
class DesignInputControls {
public:
    virtual ~DesignInputControls() = default;

    // The text box's text, or the text of the drop-down list's selected item.
    virtual std::string text(DesignField field) const = 0;
    virtual void setText(DesignField field, const std::string& text) = 0;
    // Selects the item whose text equals `item`; false, with the selection
    // kept, when there is none.
    virtual bool selectItem(DesignField field, std::string_view item) = 0;
    virtual int checkState() const = 0;
    // Must notify the holder exactly as a click does when the state changes.
    virtual void setCheckState(int state) = 0;
};

class InputError : public std::runtime_error {
public:
    enum class Kind { notAChoiceItem, invalidCheckState, wrongFieldKind };
    InputError(Kind kind, DesignField field, const std::string& message)
        : std::runtime_error(message), kind_(kind), field_(field) {}
    Kind kind() const { return kind_; }
    DesignField field() const { return field_; }

private:
    Kind kind_;
    DesignField field_;
};

DesignInput readDesignInput(const DesignInputControls& controls);

// A text or choice field. Throws InputError for a text that is not an item of
// a choice field, leaving the control unchanged.
void setDesignInputField(DesignInputControls& controls, DesignField field, const std::string& value);
// The steel-fibre check state. Throws InputError outside 0..2.
void setDesignInputField(DesignInputControls& controls, DesignField field, int checkState);

}  // namespace korvane
