/*
 * Splits marked text into runs of one script and keeping, and escapes plain text so that it
 * survives that split. parse calls itself for each mark, sharing the read position and the list of
 * runs, while append joins equal neighbours. plainText is the same parse with the formatting
 * dropped.
 */
#include "report/InlineMarkup.h"

#include "text/Utf8Text.h"

namespace korvane {
namespace {

struct Level {
    Script script = Script::normal;
    bool unbroken = false;
};

void append(std::vector<TextRun>& runs, Level level, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().script == level.script && runs.back().unbroken == level.unbroken) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), level.script, level.unbroken});
    }
}

// Reads from `i` up to the closing brace of this level (or the end).
void parse(std::string_view s, std::size_t& i, Level script, std::vector<TextRun>& runs, bool nested) {
    std::size_t start = i;
    while (i < s.size()) {
        const char c = s[i];
        // Flushes what came before and restarts at the escaped character, stepping over it unread.
        // In "a\^{b" the pieces "a" and "^{b" merge again into one run. A lone backslash at the
        // end stays a character.
        if (c == '\\' && i + 1 < s.size()) {
            append(runs, script, s.substr(start, i - start));
            start = ++i;
            ++i;
            continue;
        }
        if (nested && c == '}') {
            append(runs, script, s.substr(start, i - start));
            ++i;
            return;
        }
        if ((c == '^' || c == '_' || c == '~') && i + 1 < s.size() && s[i + 1] == '{') {
            append(runs, script, s.substr(start, i - start));
            i += 2;
            // A copy, so the outer level returns after the brace. Keeping is inherited: the 2 in
            // "~{E_{2}}" is subscript and unbroken.
            Level inner = script;
            if (c == '~') {
                inner.unbroken = true;
            } else {
                inner.script = c == '^' ? Script::superscript : Script::subscript;
            }
            parse(s, i, inner, runs, true);
            start = i;
            continue;
        }
        ++i;
    }
    // An unclosed mark simply runs to the end of the text.
    append(runs, script, s.substr(start, i - start));
}

}  // namespace

std::vector<TextRun> textRuns(std::string_view marked) {
    std::vector<TextRun> runs;
    std::size_t i = 0;
    parse(marked, i, Level{}, runs, false);
    return runs;
}

std::string literalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = nextCodePoint(text, i);
        // "{" needs no backslash, since it opens a mark only after one of the characters escaped
        // here; "}" would close a mark around the text.
        if (c == '\\' || c == '^' || c == '_' || c == '~' || c == '}') out += '\\';
        if ((c >= 0x20 && c != 0x7F) || c == '\t' || c == '\r' || c == '\n') appendUtf8(out, c);
    }
    return out;
}

std::string plainText(std::string_view marked) {
    std::string out;
    for (const TextRun& run : textRuns(marked)) out += run.text;
    return out;
}

}  // namespace korvane
