#pragma once

#include "input/DesignInputControls.h"

#include <functional>

namespace korvane {

// A holder of the 21 values with the window's rules and no window: it starts
// from the start-up values and keeps the fibre inputs enabled exactly when the
// box is checked.
class InMemoryDesignControls : public DesignInputControls {
public:
    InMemoryDesignControls();

    std::string text(DesignField field) const override;
    void setText(DesignField field, const std::string& text) override;
    bool selectItem(DesignField field, std::string_view item) override;
    int checkState() const override;
    void setCheckState(int state) override;

    bool fibreInputsEnabled() const { return fibreInputsEnabled_; }
    int steelFibreNotifications() const { return steelFibreNotifications_; }

private:
    DesignInput values_;
    bool fibreInputsEnabled_ = false;
    int steelFibreNotifications_ = 0;
};

}  // namespace korvane
