/*
 * Turns field names and texts from the command line into values in the design controls. An
 * assignment is split at its equals sign, the name is looked up, and steelFibre goes through a
 * number check while other fields hand their text on as it is. Unknown names and rejected values
 * leave as UsageError.
 */
#include "cli/FieldSettings.h"

#include "input/DesignFields.h"
#include "text/Utf8Text.h"

#include <charconv>

namespace korvane::cli {
namespace {

DesignField requireField(std::string_view name) {
    const auto field = findDesignField(name);
    if (!field) throw UsageError("没有名为“" + visibleText(name) + "”的输入项");
    return *field;
}

}  // namespace

void applyCheckState(DesignInputControls& controls, long long state) {
    // The cast to int can drop high bits: 4294967297 would become 1 and pass the first test, so
    // the uncut value is compared too.
    if (!isValidCheckState(static_cast<int>(state)) || state != static_cast<int>(state)) {
        throw UsageError("steelFibre 只能是 0、1 或 2，不能是 " + std::to_string(state));
    }
    setDesignInputField(controls, DesignField::steelFibre, static_cast<int>(state));
}

void applyFieldSetting(DesignInputControls& controls, std::string_view name, const std::string& value) {
    const DesignField field = requireField(name);
    if (field == DesignField::steelFibre) {
        long long state = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), state);
        // The number must fill the whole text: "1x" stops early, and "", " 1" and "+1" do not
        // parse.
        if (ec != std::errc{} || end != value.data() + value.size()) {
            throw UsageError("steelFibre 只能是 0、1 或 2，不能是“" + visibleText(value) + "”");
        }
        applyCheckState(controls, state);
        return;
    }
    try {
        setDesignInputField(controls, field, value);
    } catch (const InputError& error) {
        throw UsageError(error.what());
    }
}

void applyFieldAssignment(DesignInputControls& controls, std::string_view assignment) {
    // Only the first '=' splits, so the value may contain more of them or be empty.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        throw UsageError("--set 需要 FIELD=VALUE 的形式，而不是“" + visibleText(assignment) + "”");
    }
    applyFieldSetting(controls, assignment.substr(0, equals), std::string(assignment.substr(equals + 1)));
}

}  // namespace korvane::cli
