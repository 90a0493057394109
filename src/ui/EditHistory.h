#pragma once

#include "calc/BxReadings.h"
#include "input/DesignInput.h"
#include "workbench/DesignView.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace korvane {

// What one step of 撤销 / 重做 brings back: the inputs, and the results
// view's range and Bx readings as typed.
struct DesignState {
    DesignInput input;
    DesignRangeTexts range;
    std::vector<BxReadingText> bxReadings;
    bool operator==(const DesignState&) const = default;
};

// The design's states, one for each step the engineer took. Keystrokes typed
// into one field one after another are one step, as a text editor counts
// them; a step that changes nothing is none.
class EditHistory {
public:
    static constexpr std::size_t capacity = 500;

    // A design opened or begun afresh: nothing to undo.
    void reset(DesignState start);
    // `typedInto`: the field the step was typed into, which merges it with a
    // step typed into the same field just before.
    void record(DesignState state, std::optional<int> typedInto = std::nullopt);

    // The next typed step starts afresh, even in the same field.
    void endTyping() { typing_.reset(); }

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < states_.size(); }
    const DesignState& undo();
    const DesignState& redo();
    const DesignState& current() const { return states_[at_]; }

private:
    std::vector<DesignState> states_{DesignState{}};
    std::size_t at_ = 0;
    std::optional<int> typing_;  // the field the current step was typed into
};

}  // namespace korvane
