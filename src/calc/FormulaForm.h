#pragma once

// A formula's printed form, declared beside the function that computes it, so
// that the complete report writes the standard's notation and formula number
// from the stage instead of keeping a second copy that can drift. Texts carry
// the document's inline markup: ^{…} a superscript, _{…} a subscript.

#include <string_view>

namespace korvane {

struct FormulaForm {
    std::string_view symbol;    // e.g. "σ_{ps}"
    std::string_view notation;  // e.g. "0.077r^{0.6}h^{−2}"; empty where the symbol is the whole formula
    std::string_view unit;      // e.g. "MPa"; empty for a pure number
    std::string_view clause;    // e.g. "式(B.1.3-1)"; empty where the standard numbers none
};

}  // namespace korvane
