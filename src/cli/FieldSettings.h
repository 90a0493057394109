#pragma once

#include "input/DesignInputControls.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace korvane::cli {

// A mistake in what the user asked the checker for; exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sets the field named as in DesignInput through setDesignInputField. The
// check state is given as "0", "1" or "2". Throws UsageError for an unknown
// field, a text that is not an item of a choice field, or a bad check state.
void applyFieldSetting(DesignInputControls& controls, std::string_view name, const std::string& value);
void applyCheckState(DesignInputControls& controls, long long state);

// "FIELD=VALUE" as given to --set.
void applyFieldAssignment(DesignInputControls& controls, std::string_view assignment);

}  // namespace korvane::cli
