#pragma once

#include <optional>
#include <string>

namespace korvane::cli {

// The checker's arguments one at a time, as each command's option parser
// walks them: an option takes its value from the argument after it.
class ArgumentCursor {
public:
    ArgumentCursor(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Steps to the next argument; false past the last.
    bool next();
    // The argument stepped to: the option whose value the calls below take.
    const std::string& argument() const { return argument_; }

    // The argument after the option, as a path: its bytes, which name the
    // file. Throws UsageError "OPTION 需要一个参数" when there is none.
    std::string path();
    // The same read as text in the locale's encoding; throws UsageError.
    std::string text();
    // The argument after the option when it is a value rather than another
    // option ("-", or not starting with '-') and `other` does not claim it;
    // nothing, and nothing taken, otherwise.
    std::optional<std::string> optionalPath(bool (*other)(const std::string&) = nullptr);
    // Passes over the argument after the option, whatever it is.
    void skipValue() { ++index_; }

private:
    int argc_;
    char** argv_;
    int index_ = 0;  // argv[0] names the program
    std::string argument_;
};

}  // namespace korvane::cli
