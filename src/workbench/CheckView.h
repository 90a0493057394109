#pragma once

#include "input/DesignInput.h"
#include "text/MessageSink.h"
#include "workbench/RowState.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One result value of the live check, as its line shows it: the values an
// engineer reads first (`key`) in the order of the check, then the others.
struct CheckLine {
    std::string_view field;    // the result field's name, e.g. "sigmaPr"
    std::string_view caption;  // its meaning with the symbol, "荷载疲劳应力 σpr"
    std::string_view meaning;  // without the symbol, "荷载疲劳应力"
    std::string_view symbol;   // "σpr"; empty for "交通等级"
    std::string_view unit;
    bool key = false;
};

// Every result field but the verdict's flag, the key values first.
std::span<const CheckLine> checkLines();

// A value as the screen shows it (engineering notation: "1.867×10⁷") and as
// the checker renders it, which the value's tip gives in full.
struct ShownValue {
    std::string shown;
    std::string full;

    bool operator==(const ShownValue&) const = default;
};

// The live check of the inputs as they stand.
struct CheckView {
    bool computed = false;
    std::vector<ShownValue> values;  // one per checkLines(); checkNoValue when not computed
    std::string verdict;
    bool adequate = false;                     // the result's verdict, whether or not it lies within the method
    RowState verdictState = RowState::failed;  // adequate, inadequate, outsideMethod or failed
    std::string marginLine;                    // empty when not computed
    // Why the inputs do not compute: under the verdict, naming the step's
    // blank inputs (lines separated by "\n"); and the message box of a
    // command that needs the result, as the window's commands show it.
    std::string error;
    Message errorBox;
    std::vector<std::string> warnings;  // the plausibility warnings
    std::string noWarnings;             // what the warnings say when there are none; empty when there are
};

CheckView checkView(const DesignInput& input);

}  // namespace korvane
