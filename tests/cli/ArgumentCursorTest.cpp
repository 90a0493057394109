// The argument walk every command's options share: a value taken from the
// argument after its option, a missing one refused by the option's name, an
// optional one never taken from the next option.
#include "cli/ArgumentCursor.h"
#include "cli/FieldSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace korvane::cli {
namespace {

// argv as main gets it, over strings that outlive the cursor.
struct Arguments {
    // Owns the characters that argv points into. The strings must not be added to or changed once
    // the pointers are taken.
    std::vector<std::string> texts;
    std::vector<char*> argv;

    explicit Arguments(std::vector<std::string> given) : texts(std::move(given)) {
        // Inserted before the pointers are collected, since inserting moves the strings. The
        // cursor steps over this program name: the first next() lands on the argument after it.
        texts.insert(texts.begin(), "korvane-check");
        for (std::string& text : texts) argv.push_back(text.data());
    }
    // The count ends the walk, as argv holds no closing null here.
    ArgumentCursor cursor() { return {static_cast<int>(argv.size()), argv.data()}; }
};

// Stands for a command that reads a .hd1 argument as its data file; optionalPath must leave such
// an argument alone.
bool endsInHd1(const std::string& argument) { return argument.ends_with(".hd1"); }

TEST(ArgumentCursor, TakesEachValueAfterItsOptionAndKeepsTheOptionsName) {
    Arguments given({"--csv", "a.csv", "--set", "slabThickness=0.24", "X.hd1"});
    ArgumentCursor args = given.cursor();
    ASSERT_TRUE(args.next());
    // Taking the value moves past it, yet argument() still names the option, which error messages
    // need. The following next() therefore reaches --set, not a.csv.
    EXPECT_EQ(args.path(), "a.csv");
    EXPECT_EQ(args.argument(), "--csv");
    ASSERT_TRUE(args.next());
    EXPECT_EQ(args.text(), "slabThickness=0.24");
    ASSERT_TRUE(args.next());
    EXPECT_EQ(args.argument(), "X.hd1");
    EXPECT_FALSE(args.next());
}

TEST(ArgumentCursor, RefusesAMissingValueByTheOptionsName) {
    // Both ways of taking a value must refuse alike.
    for (const bool asText : {false, true}) {
        Arguments given({"--full-report"});
        ArgumentCursor args = given.cursor();
        ASSERT_TRUE(args.next());
        try {
            asText ? args.text() : args.path();
            ADD_FAILURE() << "a missing value was taken";
        } catch (const UsageError& error) {
            EXPECT_STREQ(error.what(), "--full-report 需要一个参数");
        }
    }
}

TEST(ArgumentCursor, TakesAnOptionalValueOnlyWhereOneFollows) {
    const struct {
        const char* name;
        std::vector<std::string> given;
        std::optional<std::string> value;
        std::optional<std::string> nextArgument;
    } cases[] = {
        {"a path", {"--report", "out.doc", "--json"}, "out.doc", "--json"},
        {"standard output", {"--report", "-", "--json"}, "-", "--json"},
        {"another option", {"--report", "--json"}, std::nullopt, "--json"},
        {"a data file the other reading claims", {"--report", "X.hd1"}, std::nullopt, "X.hd1"},
        {"nothing after it", {"--report"}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        Arguments given(c.given);
        ArgumentCursor args = given.cursor();
        ASSERT_TRUE(args.next());
        EXPECT_EQ(args.optionalPath(endsInHd1), c.value) << c.name;
        const bool more = args.next();
        // Shows what was consumed: a declined value has to come back as the next argument. A lone
        // "-" is taken although it begins like an option.
        EXPECT_EQ(more ? std::optional(args.argument()) : std::nullopt, c.nextArgument) << c.name;
    }
}

}  // namespace
}  // namespace korvane::cli
