#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// What the window's command line asks for: `korvane [FILE.hd1]`, or one of
// --version and --help. Anything else is a usage error.
struct StartupArguments {
    enum class Action { run, version, help, usageError };
    Action action = Action::run;
    std::optional<std::string> dataFile;
};

StartupArguments parseStartupArguments(const std::vector<std::string>& arguments);

inline constexpr const char* startupUsage = "用法：korvane [--version] [--help] [设计数据文件.hd1]";

}  // namespace korvane
