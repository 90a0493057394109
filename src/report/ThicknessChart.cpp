#include "report/ThicknessChart.h"

#include "calc/DecimalText.h"
#include "calc/Numbers.h"
#include "datafile/OutputFileSave.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace korvane {
namespace {

// The page, in SVG user units (1/96 in): fits A4 landscape with margins.
constexpr double pageWidth = 880;
constexpr double pageHeight = 620;
constexpr double plotLeft = 96;
constexpr double plotRight = 850;
constexpr double plotTop = 84;
constexpr double plotBottom = 474;

constexpr std::string_view fontFamily =
    "'Noto Sans CJK SC', 'Source Han Sans SC', 'Microsoft YaHei', 'PingFang SC', 'WenQuanYi Micro Hei', "
    "SimHei, sans-serif";
constexpr std::string_view stressColour = "#1f4e9c";
constexpr std::string_view strengthColour = "#c0392b";
constexpr std::string_view thinnestColour = "#1e8449";
constexpr std::size_t listedFailures = 8;

std::string coordinate(double v) { return fixedDecimals(v, 2); }

// An axis over round numbers: 1, 2 or 5 times a power of ten per tick.
struct Axis {
    double low = 0;
    double high = 1;
    double tick = 1;
    int decimals = 0;

    Axis(double minimum, double maximum, double targetTicks, double finestTick = 0) {
        if (!(maximum > minimum)) {
            const double pad = minimum == 0 ? 0.5 : std::abs(minimum) * 0.05;
            minimum -= pad;
            maximum += pad;
        }
        const double raw = (maximum - minimum) / targetTicks;
        const double power = std::pow(10.0, std::floor(std::log10(raw)));
        const double m = raw / power;
        tick = std::max((m < 1.5 ? 1 : m < 3 ? 2 : m < 7 ? 5 : 10) * power, finestTick);
        decimals = std::max(0, static_cast<int>(-std::floor(std::log10(tick) + 1e-9)));
        // Small slack so that a bound that is a tick multiple stays the bound.
        low = std::floor(minimum / tick + 1e-9) * tick;
        high = std::ceil(maximum / tick - 1e-9) * tick;
    }

    double at(double v, double from, double to) const { return from + (v - low) / (high - low) * (to - from); }

    std::string label(double v) const {
        std::string text = fixedDecimals(v, decimals);
        return text == "-0" ? "0" : text;
    }

    int tickCount() const { return static_cast<int>(std::lround((high - low) / tick)); }
};

class Svg {
public:
    std::string out;

    void text(double x, double y, std::string_view content, std::string_view attributes = {}) {
        out += "<text x=\"" + coordinate(x) + "\" y=\"" + coordinate(y) + "\"";
        if (!attributes.empty()) {
            out += ' ';
            out += attributes;
        }
        out += '>';
        appendXmlText(out, content);
        out += "</text>\n";
    }
    void line(double x1, double y1, double x2, double y2, std::string_view attributes) {
        out += "<line x1=\"" + coordinate(x1) + "\" y1=\"" + coordinate(y1) + "\" x2=\"" + coordinate(x2) + "\" y2=\"" +
               coordinate(y2) + "\" ";
        out += attributes;
        out += "/>\n";
    }
    void circle(double x, double y, double r, std::string_view attributes) {
        out += "<circle cx=\"" + coordinate(x) + "\" cy=\"" + coordinate(y) + "\" r=\"" + coordinate(r) + "\" ";
        out += attributes;
        out += "/>\n";
    }
    void polyline(const std::vector<std::pair<double, double>>& points, std::string_view attributes) {
        if (points.size() < 2) return;
        out += "<polyline points=\"";
        for (const auto& [x, y] : points) out += coordinate(x) + "," + coordinate(y) + " ";
        out.back() = '"';
        out += " fill=\"none\" ";
        out += attributes;
        out += "/>\n";
    }
};

std::string colourAttribute(std::string_view name, std::string_view colour) {
    return std::string(name) + "=\"" + std::string(colour) + "\"";
}

std::string stressStroke() { return colourAttribute("stroke", stressColour) + " stroke-width=\"2.2\""; }
std::string strengthStroke() {
    return colourAttribute("stroke", strengthColour) + " stroke-width=\"2\" stroke-dasharray=\"8 5\"";
}
std::string thinnestStroke() {
    return colourAttribute("stroke", thinnestColour) + " stroke-width=\"1.6\" stroke-dasharray=\"4 4\"";
}

// The rows that have a check to draw, and those whose run failed.
struct ChartRows {
    std::vector<const ThicknessRow*> drawn;
    std::vector<const ThicknessRow*> failed;

    explicit ChartRows(const ThicknessDesign& design) {
        for (const ThicknessRow& row : design.rows) (row.check() ? drawn : failed).push_back(&row);
    }
    // fr does not change over the sweep, as it does not: one horizontal line.
    bool constantStrength() const {
        return !drawn.empty() && std::all_of(drawn.begin(), drawn.end(), [&](const ThicknessRow* row) {
            return row->check()->fr == drawn.front()->check()->fr;
        });
    }
};

// Thickness across, stress up, each axis over round ticks.
struct Plot {
    Axis x;
    Axis y;

    double px(double h) const { return x.at(h, plotLeft, plotRight); }
    double py(double s) const { return y.at(s, plotBottom, plotTop); }
};

Plot plotAxes(const ThicknessDesign& design, const ChartRows& rows) {
    double hMin = 0, hMax = 0;
    if (!design.rows.empty()) {
        hMin = design.rows.front().thickness;
        hMax = design.rows.back().thickness;
    }
    double sMin = 0, sMax = 1;
    if (!rows.drawn.empty()) {
        sMin = sMax = rows.drawn.front()->check()->combinedStress;
        for (const ThicknessRow* row : rows.drawn) {
            for (double v : {double(row->check()->combinedStress), double(row->check()->fr)}) {
                sMin = std::min(sMin, v);
                sMax = std::max(sMax, v);
            }
        }
    }
    // No tick between two thicknesses the user could have asked for.
    double finestThicknessTick = 0;
    if (!design.rows.empty()) {
        const std::string& text = design.rows.front().slabThickness;
        const std::size_t point = text.find('.');
        finestThicknessTick =
            std::pow(10.0, -static_cast<double>(point == std::string::npos ? 0 : text.size() - point - 1));
    }
    return {Axis(hMin, hMax, 12, finestThicknessTick), Axis(sMin, sMax, 8)};
}

void drawHeading(Svg& svg, const ThicknessDesign& design) {
    std::string& out = svg.out;
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + coordinate(pageWidth) + "\" height=\"" +
           coordinate(pageHeight) + "\" viewBox=\"0 0 " + coordinate(pageWidth) + " " + coordinate(pageHeight) +
           "\" font-family=\"" + std::string(fontFamily) + "\" font-size=\"13\" fill=\"#222\">\n";
    out += "<title>水泥混凝土路面板厚设计：综合应力与板块厚度</title>\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";

    svg.text(pageWidth / 2, 34, "水泥混凝土路面板厚设计：综合应力与板块厚度",
             "text-anchor=\"middle\" font-size=\"20\" font-weight=\"bold\"");
    std::string summary;
    if (design.thinnestAdequate) {
        const ThicknessRow& row = design.rows[*design.thinnestAdequate];
        summary = "最薄的满足要求的板块厚度 h = " + row.slabThickness +
                  " m：γr(σpr+σtr) = " + formatNumber(row.check()->combinedStress) +
                  " MPa ≤ fr = " + formatNumber(row.check()->fr) + " MPa";
    } else if (!design.rows.empty()) {
        summary = "板块厚度 " + design.rows.front().slabThickness + " m 至 " + design.rows.back().slabThickness +
                  " m 范围内没有满足要求的厚度";
    }
    svg.text(pageWidth / 2, 60, summary, "text-anchor=\"middle\" font-size=\"14\"");
}

// Grid lines, ticks and their labels, the plot's frame and the axis titles.
void drawGrid(Svg& svg, const Plot& plot) {
    for (int i = 0; i <= plot.x.tickCount(); ++i) {
        const double h = plot.x.low + i * plot.x.tick;
        svg.line(plot.px(h), plotTop, plot.px(h), plotBottom, "stroke=\"#e3e3e3\" stroke-width=\"1\"");
        svg.line(plot.px(h), plotBottom, plot.px(h), plotBottom + 5, "stroke=\"#222\" stroke-width=\"1\"");
        svg.text(plot.px(h), plotBottom + 20, plot.x.label(h), "text-anchor=\"middle\"");
    }
    for (int i = 0; i <= plot.y.tickCount(); ++i) {
        const double s = plot.y.low + i * plot.y.tick;
        svg.line(plotLeft, plot.py(s), plotRight, plot.py(s), "stroke=\"#e3e3e3\" stroke-width=\"1\"");
        svg.line(plotLeft - 5, plot.py(s), plotLeft, plot.py(s), "stroke=\"#222\" stroke-width=\"1\"");
        svg.text(plotLeft - 9, plot.py(s) + 4.5, plot.y.label(s), "text-anchor=\"end\"");
    }
    std::string& out = svg.out;
    out += "<rect x=\"" + coordinate(plotLeft) + "\" y=\"" + coordinate(plotTop) + "\" width=\"" +
           coordinate(plotRight - plotLeft) + "\" height=\"" + coordinate(plotBottom - plotTop) +
           "\" fill=\"none\" stroke=\"#222\" stroke-width=\"1.2\"/>\n";
    svg.text((plotLeft + plotRight) / 2, plotBottom + 48, "板块厚度 h (m)", "text-anchor=\"middle\" font-size=\"15\"");
    out += "<text transform=\"translate(30," + coordinate((plotTop + plotBottom) / 2) +
           ") rotate(-90)\" text-anchor=\"middle\" font-size=\"15\">综合应力 γr(σpr+σtr) (MPa)</text>\n";
}

// The combined stress, and the strength: one horizontal line when it is
// constant, otherwise the values the rows give. Curves break where a run failed.
void drawCurves(Svg& svg, const Plot& plot, const ThicknessDesign& design, const ChartRows& rows) {
    const bool constantStrength = rows.constantStrength();
    if (constantStrength) {
        const float fr = rows.drawn.front()->check()->fr;
        const double y = plot.py(fr);
        svg.line(plotLeft, y, plotRight, y, strengthStroke());
        svg.text(plotRight - 6, y - 7, "fr = " + formatNumber(fr) + " MPa",
                 "text-anchor=\"end\" " + colourAttribute("fill", strengthColour));
    }

    std::vector<std::pair<double, double>> stressSegment;
    std::vector<std::pair<double, double>> strengthSegment;
    const auto endSegments = [&] {
        svg.polyline(stressSegment, stressStroke());
        if (!constantStrength) svg.polyline(strengthSegment, strengthStroke());
        stressSegment.clear();
        strengthSegment.clear();
    };
    for (const ThicknessRow& row : design.rows) {
        if (const ThicknessCheck* check = row.check()) {
            stressSegment.emplace_back(plot.px(row.thickness), plot.py(check->combinedStress));
            strengthSegment.emplace_back(plot.px(row.thickness), plot.py(check->fr));
        } else {
            endSegments();
        }
    }
    endSegments();
}

// A marker on each thickness, filled where it is adequate, and the thinnest
// adequate thickness picked out.
void drawMarks(Svg& svg, const Plot& plot, const ThicknessDesign& design, const ChartRows& rows) {
    // Markers only while they stay apart; a dense sweep reads as a curve.
    if (rows.drawn.size() <= 60) {
        for (const ThicknessRow* row : rows.drawn) {
            svg.circle(plot.px(row->thickness), plot.py(row->check()->combinedStress), 3.2,
                       row->adequate()
                           ? colourAttribute("fill", stressColour)
                           : "fill=\"#ffffff\" " + colourAttribute("stroke", stressColour) + " stroke-width=\"1.5\"");
        }
    }
    if (!design.thinnestAdequate) return;
    const ThicknessRow& row = design.rows[*design.thinnestAdequate];
    const double x = plot.px(row.thickness);
    const double y = plot.py(row.check()->combinedStress);
    svg.line(x, plotBottom, x, plotTop, thinnestStroke());
    svg.circle(x, y, 6.5, "fill=\"none\" " + colourAttribute("stroke", thinnestColour) + " stroke-width=\"2.2\"");
    const bool leftOfLine = x > (plotLeft + plotRight) / 2;
    const std::string anchor = leftOfLine ? "text-anchor=\"end\" " : "text-anchor=\"start\" ";
    svg.text(x + (leftOfLine ? -8 : 8), plotTop + 20, "最薄满足要求厚度 h = " + row.slabThickness + " m",
             anchor + colourAttribute("fill", thinnestColour) + " font-weight=\"bold\"");
    svg.text(x + (leftOfLine ? -8 : 8), plotTop + 38,
             "γr(σpr+σtr) = " + formatNumber(row.check()->combinedStress) + " MPa",
             anchor + colourAttribute("fill", thinnestColour));
}

// Below the axis title, where no curve can reach it; then the thicknesses
// whose run failed.
void drawLegend(Svg& svg, const ChartRows& rows) {
    const double legendY = plotBottom + 84;
    double lx = plotLeft;
    svg.line(lx, legendY - 4, lx + 32, legendY - 4, stressStroke());
    svg.circle(lx + 16, legendY - 4, 3.2, colourAttribute("fill", stressColour));
    svg.text(lx + 40, legendY, "综合应力 γr(σpr+σtr)（实心：满足，空心：不满足）");
    lx += 350;
    svg.line(lx, legendY - 4, lx + 32, legendY - 4, strengthStroke());
    svg.text(lx + 40, legendY, "弯拉强度标准值 fr");
    lx += 170;
    svg.line(lx, legendY - 4, lx + 32, legendY - 4, thinnestStroke());
    svg.text(lx + 40, legendY, "最薄满足要求厚度");

    if (rows.failed.empty()) return;
    std::string note = "计算失败、未绘出的厚度（" + std::to_string(rows.failed.size()) + " 个）：";
    for (std::size_t i = 0; i < rows.failed.size() && i < listedFailures; ++i) {
        if (i) note += "、";
        note += rows.failed[i]->slabThickness;
    }
    if (rows.failed.size() > listedFailures) note += " 等";
    note += " m";
    svg.text(plotLeft, legendY + 26, note, "font-size=\"12\" fill=\"#8a4b00\"");
}

}  // namespace

void appendXmlText(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

std::string renderThicknessChart(const ThicknessDesign& design) {
    const ChartRows rows(design);
    const Plot plot = plotAxes(design, rows);
    Svg svg;
    drawHeading(svg, design);
    drawGrid(svg, plot);
    drawCurves(svg, plot, design, rows);
    drawMarks(svg, plot, design, rows);
    drawLegend(svg, rows);
    svg.out += "</svg>\n";
    return svg.out;
}

void writeThicknessChart(const std::string& path, const ThicknessDesign& design) {
    saveOutputFile(path, renderThicknessChart(design));
}

}  // namespace korvane
