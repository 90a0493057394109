#pragma once

#include "jtg2011/DesignInput.h"
#include "jtg2011/DesignResult.h"
#include "text/MessageSink.h"
#include "workbench/RowState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::jtg2011 {

// One value of the live check: four significant digits on screen, the full
// rendering in its tip.
struct CheckValue {
    std::string_view key;  // the result field, "sigmaPr"
    std::string caption;   // "荷载疲劳应力 σpr"
    std::string_view unit;
    std::string shown;  // "3.283"
    std::string full;   // "3.28294012345678"

    bool operator==(const CheckValue&) const = default;
};

// One limit state as its line reads: "γr(σpr+σtr) = 1.04×(3.283+0.4581) = 3.891 ≤ fr = 4.5".
struct LimitStateView {
    std::string_view key;  // "fatigueAdequate", "extremeAdequate", "baseAdequate"
    std::string title;     // "疲劳极限状态"
    std::string line;
    bool adequate = false;
    RowState state = RowState::failed;

    bool operator==(const LimitStateView&) const = default;
};

struct CheckView {
    bool computed = false;
    std::vector<CheckValue> values;  // the fields the slab model uses, in the order of the check
    std::vector<LimitStateView> limitStates;
    std::string verdict;
    bool adequate = false;
    RowState verdictState = RowState::failed;  // adequate, inadequate, outsideMethod or failed
    // Ne against the class bounds the sources agree on, and the class chosen.
    std::string traffic;
    // Why the inputs do not compute, and the message box of a command that
    // needs the result.
    std::string error;
    Message errorBox;
    std::vector<std::string> warnings;
    std::string noWarnings;  // empty when there are warnings
    std::optional<DesignResult> result;
};

CheckView checkView(const DesignInput& input);

// "Ne = 1.707×10⁷，在 1×10⁶～2×10⁷ 之间（资料一致的交通等级界限）；交通荷载等级：重交通（设计人员选定）"
std::string trafficLine(const DesignResult& result);

}  // namespace korvane::jtg2011
