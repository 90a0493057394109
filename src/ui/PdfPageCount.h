#pragma once

#include <string_view>

namespace korvane {

// The number of pages of a PDF as cairo writes it: the /Count of its page
// tree's root, the one /Pages object without a /Parent. 1 when none is found,
// so that a print dialog still offers the first page.
int pdfPageCount(std::string_view pdf);

}  // namespace korvane
