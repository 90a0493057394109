/*
 * Copies a formula while tracking bracket and brace depth, closing and reopening the kept stretch
 * after an operator at depth zero: "a+b" becomes "~{a+}", a zero-width space and "~{b}".
 */
#include "report/FormulaBreaks.h"

#include <initializer_list>

namespace korvane {

std::string formulaWithBreaks(std::string_view marked) {
    std::string out = "~{";
    int brackets = 0;
    int braces = 0;
    std::size_t i = 0;
    while (i < marked.size()) {
        const char c = marked[i];
        // A backslash and the character after it go across together, so an escaped bracket or
        // brace leaves the depths alone.
        if (c == '\\' && i + 1 < marked.size()) {
            out.append(marked, i, 2);
            i += 2;
            continue;
        }
        brackets += (c == '(' || c == '[') - (c == ')' || c == ']');
        braces += (c == '{') - (c == '}');
        std::size_t length = 0;
        for (std::string_view op : {"+", "−", "×", "÷"}) {
            if (marked.compare(i, op.size(), op) == 0) length = op.size();
        }
        out.append(marked, i, length == 0 ? 1 : length);
        i += length == 0 ? 1 : length;
        if (length != 0 && brackets == 0 && braces == 0 && i < marked.size()) out += "}\u200B~{";
    }
    return out + "}";
}

}  // namespace korvane
