#pragma once

#include "input/DesignFields.h"

#include <string_view>

namespace korvane {

// What an input means to the design and where in JTG D40-2002 it is used,
// for tool tips and help in either front end. The unit is the field's own
// (FieldInfo::unit); the plausible range comes from the plausibility table.
struct FieldHelp {
    std::string_view meaning;  // a short phrase, with the symbol the standard uses
    std::string_view clause;   // the clauses of the standard; empty where the calculation does not use it
};

const FieldHelp& fieldHelp(DesignField field);

}  // namespace korvane
