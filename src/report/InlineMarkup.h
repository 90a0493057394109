#pragma once

// The report's texts mark superscripts as ^{...} and subscripts as _{...}, so
// that one text serves the RTF and the PDF writer and stays readable in a
// test. ~{...} keeps its text on one line: a quantity ("E_{2} = 600 MPa"), a
// number in a table cell, a stretch of a formula between its break points.
// Braces nest inside a mark; a ^, _ or ~ not followed by { is a character.
// A backslash makes the character after it a character: user text (a cover
// field, a file name, a survey cell, a typed input) enters a text through
// literalText, so that no writer reads its ^{ or _{ as a mark.

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class Script { normal, superscript, subscript };

struct TextRun {
    std::string text;
    Script script = Script::normal;
    bool unbroken = false;  // inside ~{...}: no line break within or between such runs
};

// Consecutive runs of the same script and keeping are merged; a mark nested in another
// takes the inner script.
std::vector<TextRun> textRuns(std::string_view marked);

// `text` as marked text that reads back as `text` as the writers print it:
// a malformed byte as U+FFFD, and without DEL and the control characters other
// than tab, CR and LF, which have no printed form.
std::string literalText(std::string_view text);

// The text with the marks removed, as a reader copying it would get it.
std::string plainText(std::string_view marked);

}  // namespace korvane
