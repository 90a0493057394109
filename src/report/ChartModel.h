#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

// A chart as plain data, in page units with y down, for painters that only
// paint: the SVG writer and the window each turn these shapes into their own
// calls, in the order given, later shapes over earlier ones. Colours are CSS
// hex texts ("#1f4e9c", "#222").

struct ChartStroke {
    std::string colour{};
    double width = 1;
    std::vector<double> dashes{};  // on and off lengths in page units; empty: solid

    bool operator==(const ChartStroke&) const = default;
};

struct ChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ChartStroke stroke{};

    bool operator==(const ChartLine&) const = default;
};

// An unfilled rectangle.
struct ChartFrame {
    double x = 0, y = 0, width = 0, height = 0;
    ChartStroke stroke{};

    bool operator==(const ChartFrame&) const = default;
};

struct ChartPoint {
    double x = 0, y = 0;

    bool operator==(const ChartPoint&) const = default;
};

// At least two points.
struct ChartPolyline {
    std::vector<ChartPoint> points{};
    ChartStroke stroke{};

    bool operator==(const ChartPolyline&) const = default;
};

// A circle around a data point.
struct ChartMarker {
    double x = 0, y = 0, radius = 0;
    std::optional<std::string> fill{};  // none: hollow
    std::optional<ChartStroke> stroke{};

    bool operator==(const ChartMarker&) const = default;
};

inline constexpr double chartScriptScale = 0.7;
inline constexpr double chartSubscriptDrop = 0.2;
inline constexpr double chartSuperscriptRise = 0.35;

enum class TextAnchor { start, middle, end };

// A text standing on its baseline at (x, y), with the report's ^{} and _{}
// marks for its scripts (σ_{pr}). Every painter sets a script at
// `chartScriptScale` of the text's size; the window's painter drops a
// subscript by `chartSubscriptDrop` of the size and raises a superscript by
// `chartSuperscriptRise`, where SVG and pango shift by the font's own
// metrics. What it leaves unset it takes from the page, as an SVG text
// inherits from its root; the SVG states only what is set.
struct ChartLabel {
    double x = 0, y = 0;
    std::string text{};
    std::optional<TextAnchor> anchor{};  // the page's is start
    std::optional<double> size{};
    std::optional<std::string> colour{};
    bool bold = false;
    double rotation = 0;  // degrees, clockwise, about (x, y)

    bool operator==(const ChartLabel&) const = default;
};

using ChartShape = std::variant<ChartLine, ChartFrame, ChartPolyline, ChartMarker, ChartLabel>;

struct ChartPage {
    double width = 0;
    double height = 0;
    std::string title{};
    std::string background{};
    std::vector<std::string> fontFamilies{};  // the first one installed is used
    double fontSize = 0;
    std::string textColour{};

    bool operator==(const ChartPage&) const = default;
};

// One of the chart's axes: its range in the data's units and where its ticks
// stand, each with its label.
struct ChartTick {
    double value = 0;
    double position = 0;  // across for the x axis, down for the y axis
    std::string label{};

    bool operator==(const ChartTick&) const = default;
};

struct ChartAxis {
    double low = 0;
    double high = 0;
    std::vector<ChartTick> ticks{};

    bool operator==(const ChartAxis&) const = default;
};

// A label's box in page units, from its text's estimated width without its
// marks (a CJK character or full-width sign one em, anything else 0.6, a
// script's characters at the script's scale) and the font's
// ascent and descent; a label turned a quarter turn has its box turned too.
struct ChartBox {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool overlaps(const ChartBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    // Whether the segment from (x1, y1) to (x2, y2) passes through the box.
    bool crosses(double x1, double y1, double x2, double y2) const;
};

double estimatedEms(std::string_view marked);
ChartBox labelBox(const ChartLabel& label, const ChartPage& page);

struct ChartModel {
    ChartPage page;
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartShape> shapes{};

    bool operator==(const ChartModel&) const = default;
};

}  // namespace korvane
