#pragma once

#include <emscripten/val.h>

namespace korvane {

// The structs the 2011 bindings hand the page, for structFields().
emscripten::val jtg2011StructFields();

}  // namespace korvane
