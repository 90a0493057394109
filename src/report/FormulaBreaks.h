#pragma once

#include <string>
#include <string_view>

namespace korvane {

// A formula's marked text kept on one line but for the places a hand
// calculation breaks it: after a + − × ÷ outside all brackets and scripts.
// Each stretch between them is ~{kept}, and a zero-width space after each
// operator gives every writer the break it may take there and nowhere else.
std::string formulaWithBreaks(std::string_view marked);

}  // namespace korvane
