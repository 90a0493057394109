/*
 * Keeps the states in one list with at_ on the current one: undo and redo just move at_, while
 * record cuts off what follows it, then appends or overwrites.
 */
#include "ui/EditHistory.h"

#include <utility>

namespace korvane {

void EditHistory::reset(DesignState start) {
    states_.assign(1, std::move(start));
    at_ = 0;
    typing_.reset();
}

void EditHistory::record(DesignState state, std::optional<int> typedInto) {
    if (state == states_[at_]) return;
    states_.resize(at_ + 1);  // a new step drops what was undone
    if (typedInto && typedInto == typing_ && at_ > 0) {
        states_[at_] = std::move(state);
        return;
    }
    typing_ = typedInto;
    states_.push_back(std::move(state));
    // A 501st state pushes out the oldest, and at_ ends at 499.
    if (states_.size() > capacity) states_.erase(states_.begin());
    at_ = states_.size() - 1;
}

const DesignState& EditHistory::undo() {
    if (canUndo()) --at_;
    typing_.reset();
    return states_[at_];
}

const DesignState& EditHistory::redo() {
    if (canRedo()) ++at_;
    typing_.reset();
    return states_[at_];
}

}  // namespace korvane
