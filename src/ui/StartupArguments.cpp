/*
 * Reads the command line in one pass, where a second file or an unknown option discards what was
 * gathered and yields a bare usage error.
 */
#include "ui/StartupArguments.h"

namespace korvane {

StartupArguments parseStartupArguments(const std::vector<std::string>& arguments) {
    StartupArguments parsed;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        // After the first `--`, a name such as `-x` or a second `--` counts as a file.
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == "--version" || argument == "--help")) {
            parsed.action =
                argument == "--version" ? StartupArguments::Action::version : StartupArguments::Action::help;
        } else if ((!optionsEnded && argument.starts_with('-')) || parsed.dataFile) {
            return {StartupArguments::Action::usageError, std::nullopt};
        } else {
            parsed.dataFile = argument;
        }
    }
    return parsed;
}

}  // namespace korvane
