#pragma once

namespace korvane {

// How the results view lays out its check panel and its design panel, chosen
// once for the screen: side by side, or, where the screen beside the form is
// too narrow for that, in one column, the check's values in two halves, the
// design table under them, and the chart below the buttons, reached by
// scrolling. Widgets, names and behaviour are the same in both.
enum class ResultsLayout { sideBySide, oneColumn };

}  // namespace korvane
