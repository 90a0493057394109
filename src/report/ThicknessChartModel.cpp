#include "report/ThicknessChartModel.h"

#include "calc/DecimalText.h"
#include "calc/Numbers.h"
#include "report/ChartScale.h"
#include "report/ThicknessTable.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane {
namespace {

constexpr double plotLeft = 96;
constexpr double rightMargin = 30;
constexpr double legendRowHeight = 20;
constexpr double noteHeight = 26;
// The Bx note over a printed plot: its size, where its first baseline
// stands, the step to a second line and the room it leaves above the frame
// and the top tick label, whose ascent reaches 6.6 units over the frame.
constexpr double bxNoteSize = 12;
constexpr double bxNoteBaseline = 77;
constexpr double bxNoteStep = 15;
constexpr double bxNoteClearance = 15;

// Under the plot, from its bottom edge: the baselines of the tick labels, the
// axis title and the legend's first row, and the room they take with the
// note of failed runs. The window's is tighter than the printed page's.
struct PlotFoot {
    double tickLabels;
    double axisTitle;
    double legend;
    double height;
};
constexpr PlotFoot printedFoot{20, 48, 84, 146};
constexpr PlotFoot windowFoot{18, 40, 64, 122};

const char* const stressColour = "#1f4e9c";
const char* const strengthColour = "#c0392b";
const char* const thinnestColour = "#1e8449";
const char* const trialColour = "#7d3c98";
const char* const gridColour = "#e3e3e3";
const char* const inkColour = "#222";
const char* const white = "#ffffff";
const char* const noteColour = "#8a4b00";
constexpr std::size_t listedFailures = 8;

const ChartStroke stressStroke{stressColour, 2.2, {}};
const ChartStroke strengthStroke{strengthColour, 2, {8, 5}};
const ChartStroke thinnestStroke{thinnestColour, 1.6, {4, 4}};
const ChartStroke trialStroke{trialColour, 1.6, {}};

// An axis over round numbers, its labels in fixed decimals or, for numbers
// fixed decimals cannot hold, as the program writes numbers elsewhere.
struct Axis {
    ChartScale scale;
    bool compact = false;  // labels as 1.5E+09

    Axis(double minimum, double maximum, double targetTicks, double finestTick = 0)
        : scale(minimum, maximum, targetTicks, StepAtThreshold::coarser, finestTick) {
        // Fixed decimals of a million or of a ten-thousandth outgrow the room
        // between ticks, and at the ends the page.
        const double magnitude = std::max(std::abs(scale.low), std::abs(scale.high));
        compact = magnitude >= 1e6 || (magnitude > 0 && magnitude < 1e-3);
    }

    std::string label(double v) const {
        if (compact && v != 0) return compactLabel(v);
        std::string text = fixedDecimals(v, scale.decimals);
        return text == "-0" ? "0" : text;
    }

    // As many digits as tell this tick from the next, at most six.
    std::string compactLabel(double v) const {
        int exponent = static_cast<int>(std::floor(std::log10(std::abs(v))));
        const int digits = std::clamp(exponent - static_cast<int>(std::floor(std::log10(scale.step) + 1e-9)), 0, 6);
        std::string mantissa = fixedDecimals(v / std::pow(10.0, exponent), digits);
        if (mantissa.starts_with("10") || mantissa.starts_with("-10")) {
            ++exponent;
            mantissa = fixedDecimals(v / std::pow(10.0, exponent), digits);
        }
        if (mantissa.find('.') != std::string::npos) {
            mantissa.erase(mantissa.find_last_not_of('0') + 1);
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        const std::string digitsOfExponent = std::to_string(std::abs(exponent));
        return mantissa + (exponent < 0 ? "E-" : "E+") + (digitsOfExponent.size() < 2 ? "0" : "") + digitsOfExponent;
    }
};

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

// One entry of the legend: a sample of the stroke, a marker on it or not.
struct LegendEntry {
    ChartStroke stroke;
    bool marker = false;
    std::string text;
    double advance = 0;  // to the next entry on the same row
};

struct PlacedEntry {
    const LegendEntry* entry;
    double x;
    int row;
};

// Left to right from the plot's left edge, on a new row where an entry would
// run past the plot's right edge.
std::vector<PlacedEntry> placeLegend(const std::vector<LegendEntry>& entries, double right, double fontSize) {
    std::vector<PlacedEntry> placed;
    double x = plotLeft;
    int row = 0;
    for (const LegendEntry& entry : entries) {
        if (x > plotLeft && x + 40 + estimatedEms(entry.text) * fontSize > right) {
            x = plotLeft;
            ++row;
        }
        placed.push_back({&entry, x, row});
        x += entry.advance;
    }
    return placed;
}

const std::vector<LegendEntry>& legendEntries() {
    static const std::vector<LegendEntry> entries{
        {stressStroke, true, "综合应力 γ_{r}(σ_{pr}+σ_{tr})（实心：满足，空心：不满足）", 350},
        {strengthStroke, false, "弯拉强度标准值 f_{r}", 170},
        {thinnestStroke, false, "最薄满足要求厚度", 0},
    };
    return entries;
}

// The trial thickness as a number: a plain decimal such as 0.22 or .3,
// blanks around it allowed.
std::optional<double> trialValue(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool digits = std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!digits || !plain || std::count(text.begin(), text.end(), '.') > 1) return std::nullopt;
    const double value = readDecimal(text);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

class ChartBuilder {
public:
    ChartBuilder(const ThicknessDesign& design, const ThicknessChartPage& page)
        : design_(design),
          rows_(design),
          foot_(page.printed ? printedFoot : windowFoot),
          right_(page.width - rightMargin),
          stressDecimals_(page.stressAtThreeDecimals),
          bxNote_(page.printed ? bxNoteLines(design, page.width) : std::vector<std::string>{}),
          top_(page.printed ? bxNoteBaseline + bxNoteStep * static_cast<double>(bxNote_.size() - 1) + bxNoteClearance
                            : 12) {
        model_.page = {page.width,
                       page.height,
                       "水泥混凝土路面板厚设计：综合应力与板块厚度",
                       white,
                       {"Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "PingFang SC",
                        "WenQuanYi Micro Hei", "SimHei", "sans-serif"},
                       13,
                       inkColour};
        // The thinnest adequate thickness has an entry only where there is one.
        for (const LegendEntry& entry : legendEntries()) {
            if (&entry != &legendEntries().back() || design.thinnestAdequate) entries_.push_back(entry);
        }
        legend_ = placeLegend(entries_, right_, model_.page.fontSize);
        // The printed page keeps its layout whatever the design; the window's
        // gives the plot the room of a note it does not show.
        const double unusedNote = !page.printed && rows_.failed.empty() ? noteHeight : 0;
        bottom_ = page.height - foot_.height - legendRowHeight * legend_.back().row + unusedNote;
    }

    ChartModel build(std::string_view trialThickness, bool printed) {
        placeAxes();
        if (printed) addHeadings();
        addGrid();
        addTrial(trialThickness);
        addCurves();
        addMarkers();
        addThinnest();
        addLegend();
        placePending();
        return std::move(model_);
    }

private:
    // The Bx note as it is set above a printed plot: one line, or two where
    // one would run past the page's edges.
    static std::vector<std::string> bxNoteLines(const ThicknessDesign& design, double pageWidth) {
        const std::string assumption = withBxSubscript(bxAssumption(design));
        const std::string request = withBxSubscript(bxCheckRequest(design));
        if (request.empty() || estimatedEms(assumption + request) * bxNoteSize <= pageWidth - 20) {
            return {assumption + request};
        }
        return {assumption, request};
    }

    std::string stressText(float stress) const {
        return stressDecimals_ ? fixedDecimals(stress, 3) : formatNumber(stress);
    }

    double px(double h) const { return x_->scale.at(h, plotLeft, right_); }
    double py(double s) const { return y_->scale.at(s, bottom_, top_); }

    void add(ChartShape shape) { model_.shapes.push_back(std::move(shape)); }
    void line(double x1, double y1, double x2, double y2, const ChartStroke& stroke) {
        add(ChartLine{x1, y1, x2, y2, stroke});
    }
    void label(ChartLabel label) { add(std::move(label)); }

    // Where a label of the marks may stand: (x, y) of its first line.
    struct Spot {
        double x, y;
        TextAnchor anchor;
    };
    // Labels that stand together, one line under the other, at the first of
    // `spots` where they cover no other label and no line or marker of the
    // plot; placed once the plot is drawn.
    // Where none is clear, a short form of the labels in smaller type.
    struct PendingLabels {
        std::vector<ChartLabel> lines;
        std::vector<Spot> spots;
        std::vector<ChartLabel> shortForm;
    };
    void labelClear(std::vector<ChartLabel> lines, std::vector<Spot> spots, std::vector<ChartLabel> shortForm = {}) {
        pending_.push_back({std::move(lines), std::move(spots), std::move(shortForm)});
    }

    // The lines and markers a label must not cover, and the labels placed.
    bool clear(const ChartBox& box, const std::vector<ChartBox>& taken) const {
        if (box.left < plotLeft || box.right > right_ || box.top < top_ || box.bottom > bottom_) return false;
        for (const ChartBox& other : taken) {
            if (box.overlaps(other)) return false;
        }
        for (const ChartShape& shape : model_.shapes) {
            if (const auto* l = std::get_if<ChartLine>(&shape); l && l->stroke.colour != gridColour) {
                if (box.crosses(l->x1, l->y1, l->x2, l->y2)) return false;
            } else if (const auto* p = std::get_if<ChartPolyline>(&shape)) {
                for (std::size_t i = 1; i < p->points.size(); ++i) {
                    if (box.crosses(p->points[i - 1].x, p->points[i - 1].y, p->points[i].x, p->points[i].y)) {
                        return false;
                    }
                }
            } else if (const auto* m = std::get_if<ChartMarker>(&shape)) {
                if (box.overlaps({m->x - m->radius, m->y - m->radius, m->x + m->radius, m->y + m->radius})) {
                    return false;
                }
            }
        }
        return true;
    }

    void placePending() {
        std::vector<ChartBox> taken;
        for (const ChartShape& shape : model_.shapes) {
            if (const auto* l = std::get_if<ChartLabel>(&shape)) taken.push_back(labelBox(*l, model_.page));
        }
        for (PendingLabels& pending : pending_) {
            const auto at = [&](const Spot& spot, const std::vector<ChartLabel>& lines) {
                std::vector<ChartLabel> placed = lines;
                for (std::size_t i = 0; i < placed.size(); ++i) {
                    placed[i].x = spot.x;
                    placed[i].y = spot.y + 18 * static_cast<double>(i);
                    placed[i].anchor = spot.anchor;
                }
                return placed;
            };
            std::vector<ChartLabel> chosen = at(pending.spots.front(), pending.lines);
            // Where no spot beside its mark is clear, anywhere along the
            // plot's sides: a label standing off its line still names it by
            // its colour and its number.
            std::vector<Spot> spots = pending.spots;
            for (int line = 0; top_ + 20 + 18 * line <= bottom_ - 8; ++line) {
                spots.push_back({right_ - 6, top_ + 20 + 18 * line, TextAnchor::end});
                spots.push_back({plotLeft + 6, top_ + 20 + 18 * line, TextAnchor::start});
            }
            const auto find = [&](const std::vector<ChartLabel>& lines) {
                if (lines.empty()) return false;
                for (const Spot& spot : spots) {
                    std::vector<ChartLabel> tried = at(spot, lines);
                    if (std::all_of(tried.begin(), tried.end(),
                                    [&](const ChartLabel& l) { return clear(labelBox(l, model_.page), taken); })) {
                        chosen = std::move(tried);
                        return true;
                    }
                }
                return false;
            };
            if (!find(pending.lines)) find(pending.shortForm);
            for (ChartLabel& l : chosen) {
                taken.push_back(labelBox(l, model_.page));
                add(std::move(l));
            }
        }
    }

    // Beside a vertical line at x, the preferred side first, from y onward
    // in steps of a line.
    static std::vector<Spot> besideLine(double x, double gap, bool leftFirst, double y, double step, double until) {
        std::vector<Spot> spots;
        for (const bool left : {leftFirst, !leftFirst}) {
            for (int line = 0; step > 0 ? y + step * line <= until : y + step * line >= until; ++line) {
                spots.push_back({x + (left ? -gap : gap), y + step * line, left ? TextAnchor::end : TextAnchor::start});
            }
        }
        return spots;
    }

    // Thickness across, stress up, each axis over round ticks, as many as the
    // plot has room for.
    void placeAxes() {
        double hMin = 0, hMax = 0;
        if (!design_.rows.empty()) {
            hMin = design_.rows.front().thickness;
            hMax = design_.rows.back().thickness;
        }
        double sMin = 0, sMax = 1;
        if (!rows_.drawn.empty()) {
            sMin = sMax = rows_.drawn.front()->check()->combinedStress;
            for (const ThicknessRow* row : rows_.drawn) {
                for (double v : {double(row->check()->combinedStress), double(row->check()->fr)}) {
                    sMin = std::min(sMin, v);
                    sMax = std::max(sMax, v);
                }
            }
        }
        // The strength's line always inside the plot, not on its frame: a
        // little room beyond it where it bounds the stresses.
        if (!rows_.drawn.empty() && sMax > sMin) {
            const double fr = rows_.drawn.front()->check()->fr;
            const double room = (sMax - sMin) * 0.05;
            if (fr <= sMin) sMin -= room;
            if (fr >= sMax) sMax += room;
        }
        // No tick between two thicknesses the user could have asked for.
        double finestThicknessTick = 0;
        if (!design_.rows.empty()) {
            const std::string& text = design_.rows.front().slabThickness;
            const std::size_t point = text.find('.');
            finestThicknessTick =
                std::pow(10.0, -static_cast<double>(point == std::string::npos ? 0 : text.size() - point - 1));
        }
        const double across = ticksWithRoom(right_ - plotLeft, AxisRun::across, 12);
        const double up = ticksWithRoom(bottom_ - top_, AxisRun::up, 8);
        x_.emplace(hMin, hMax, across, finestThicknessTick);
        y_.emplace(sMin, sMax, up);
        model_.x = x_->scale.axis([&](double h) { return px(h); }, [&](double h) { return x_->label(h); });
        model_.y = y_->scale.axis([&](double s) { return py(s); }, [&](double s) { return y_->label(s); });
    }

    void addHeadings() {
        const double middle = model_.page.width / 2;
        label(
            {.x = middle, .y = 34, .text = model_.page.title, .anchor = TextAnchor::middle, .size = 20, .bold = true});
        std::string summary;
        if (design_.thinnestAdequate) {
            const ThicknessRow& row = design_.rows[*design_.thinnestAdequate];
            summary = "最薄的满足要求的板块厚度 h = " + row.slabThickness +
                      " m：γ_{r}(σ_{pr}+σ_{tr}) = " + stressText(row.check()->combinedStress) +
                      " MPa ≤ f_{r} = " + formatNumber(row.check()->fr) + " MPa";
        } else if (!design_.rows.empty()) {
            summary = "板块厚度 " + design_.rows.front().slabThickness + " m 至 " + design_.rows.back().slabThickness +
                      " m 范围内没有满足要求的厚度";
        }
        label({.x = middle, .y = 60, .text = summary, .anchor = TextAnchor::middle, .size = 14});
        addBxAssumption();
    }

    // Bx is read for a thickness: a curve whose Bx was not says so above it.
    void addBxAssumption() {
        const bool assumed = std::any_of(design_.rows.begin(), design_.rows.end(),
                                         [](const ThicknessRow& row) { return row.bxAssumed(); });
        for (std::size_t i = 0; i < bxNote_.size(); ++i) {
            ChartLabel line{.x = model_.page.width / 2,
                            .y = bxNoteBaseline + bxNoteStep * static_cast<double>(i),
                            .text = bxNote_[i],
                            .anchor = TextAnchor::middle,
                            .size = bxNoteSize};
            if (assumed) line.colour = noteColour;
            label(std::move(line));
        }
    }

    // The font size at which the longest tick label fits `room` units: the
    // page's unless that is too large. A tick label is ASCII, and a digit,
    // sign, point or E of the sans-serif fonts named is at most 0.6 em wide.
    std::optional<double> tickLabelSize(const ChartAxis& axis, double room) const {
        constexpr double characterWidth = 0.6;
        std::size_t longest = 0;
        for (const ChartTick& tick : axis.ticks) longest = std::max(longest, tick.label.size());
        const double wanted = static_cast<double>(longest) * characterWidth * model_.page.fontSize;
        if (wanted <= room) return std::nullopt;
        return std::round(model_.page.fontSize * room / wanted * 100) / 100;
    }

    // Grid lines, ticks and their labels, the plot's frame and the axis titles.
    void addGrid() {
        // A thickness label stays between its neighbours' and within the page;
        // a stress label between the page's edge and its tick.
        const double tickSpacing =
            (right_ - plotLeft) / static_cast<double>(std::max<std::size_t>(1, model_.x.ticks.size() - 1));
        const std::optional<double> xSize =
            tickLabelSize(model_.x, std::min(tickSpacing - 4, 2 * (model_.page.width - right_ - 2)));
        const std::optional<double> ySize = tickLabelSize(model_.y, plotLeft - 9 - 4);
        const ChartStroke grid{gridColour, 1, {}};
        const ChartStroke ink{inkColour, 1, {}};
        for (const ChartTick& tick : model_.x.ticks) {
            line(tick.position, top_, tick.position, bottom_, grid);
            line(tick.position, bottom_, tick.position, bottom_ + 5, ink);
            label({.x = tick.position,
                   .y = bottom_ + foot_.tickLabels,
                   .text = tick.label,
                   .anchor = TextAnchor::middle,
                   .size = xSize});
        }
        for (const ChartTick& tick : model_.y.ticks) {
            line(plotLeft, tick.position, right_, tick.position, grid);
            line(plotLeft - 5, tick.position, plotLeft, tick.position, ink);
            label({.x = plotLeft - 9,
                   .y = tick.position + 4.5,
                   .text = tick.label,
                   .anchor = TextAnchor::end,
                   .size = ySize});
        }
        add(ChartFrame{plotLeft, top_, right_ - plotLeft, bottom_ - top_, {inkColour, 1.2, {}}});
        label({.x = (plotLeft + right_) / 2,
               .y = bottom_ + foot_.axisTitle,
               .text = "板块厚度 h (m)",
               .anchor = TextAnchor::middle,
               .size = 15});
        // Along a short plot the symbol alone; the legend names it.
        const std::string yTitle = "综合应力 γ_{r}(σ_{pr}+σ_{tr}) (MPa)";
        const bool fits = estimatedEms(yTitle) * 15 <= bottom_ - top_;
        label({.x = 30,
               .y = (top_ + bottom_) / 2,
               .text = fits ? yTitle : "γ_{r}(σ_{pr}+σ_{tr}) (MPa)",
               .anchor = TextAnchor::middle,
               .size = 15,
               .rotation = -90});
    }

    // The combined stress, and the strength: one horizontal line when it is
    // constant, otherwise the values the rows give. Curves break where a run
    // failed.
    void addCurves() {
        const bool constantStrength = rows_.constantStrength();
        if (constantStrength) {
            const float fr = rows_.drawn.front()->check()->fr;
            const double y = py(fr);
            line(plotLeft, y, right_, y, strengthStroke);
            // Above the line at its right end, else below it, else further left.
            std::vector<Spot> spots;
            for (int step = 0; right_ - 6 - 40 * step > plotLeft + 60; ++step) {
                spots.push_back({right_ - 6 - 40 * step, y - 7, TextAnchor::end});
                spots.push_back({right_ - 6 - 40 * step, y + 17, TextAnchor::end});
            }
            labelClear({{.text = "f_{r} = " + formatNumber(fr) + " MPa", .colour = strengthColour}}, std::move(spots));
        }
        ChartPolyline stress{{}, stressStroke};
        ChartPolyline strength{{}, strengthStroke};
        const auto endSegments = [&] {
            if (stress.points.size() >= 2) add(stress);
            if (!constantStrength && strength.points.size() >= 2) add(strength);
            stress.points.clear();
            strength.points.clear();
        };
        for (const ThicknessRow& row : design_.rows) {
            if (const ThicknessCheck* check = row.check()) {
                stress.points.push_back({px(row.thickness), py(check->combinedStress)});
                strength.points.push_back({px(row.thickness), py(check->fr)});
            } else {
                endSegments();
            }
        }
        endSegments();
    }

    // A marker on each thickness, filled where it is adequate; only while
    // they stay apart, as a dense sweep reads as a curve.
    void addMarkers() {
        if (rows_.drawn.size() > 60) return;
        for (const ThicknessRow* row : rows_.drawn) {
            const double x = px(row->thickness), y = py(row->check()->combinedStress);
            if (row->adequate()) {
                add(ChartMarker{x, y, 3.2, stressColour, std::nullopt});
            } else {
                add(ChartMarker{x, y, 3.2, white, ChartStroke{stressColour, 1.5, {}}});
            }
        }
    }

    void addThinnest() {
        if (!design_.thinnestAdequate) return;
        const ThicknessRow& row = design_.rows[*design_.thinnestAdequate];
        const double x = px(row.thickness);
        const double y = py(row.check()->combinedStress);
        line(x, bottom_, x, top_, thinnestStroke);
        add(ChartMarker{x, y, 6.5, std::nullopt, ChartStroke{thinnestColour, 2.2, {}}});
        // Its labels stand on the side of the line away from the plot's
        // nearer edge, from its head down.
        const bool left = x > (plotLeft + right_) / 2;
        const std::string name = trialIsThinnest_ ? "最薄满足要求厚度（即试算厚度）h = " : "最薄满足要求厚度 h = ";
        labelClear({{.text = name + row.slabThickness + " m", .colour = thinnestColour, .bold = true},
                    {.text = "γ_{r}(σ_{pr}+σ_{tr}) = " + stressText(row.check()->combinedStress) + " MPa",
                     .colour = thinnestColour}},
                   besideLine(x, 8, left, top_ + 20, 18, bottom_ - 30),
                   {{.text = "最薄 " + row.slabThickness + " m", .size = 11, .colour = thinnestColour, .bold = true}});
    }

    // Under the curves; labelled at the foot of the plot, clear of the
    // thinnest adequate thickness's labels at its head when the two coincide,
    // and to the left of its line where it fits: the stress falls with the
    // thickness, so left of where it crosses fr the curve runs high.
    void addTrial(std::string_view text) {
        if (design_.rows.empty()) return;
        const std::optional<double> h = trialValue(text);
        const double slack = 1e-9 * std::max(1.0, std::abs(x_->scale.high));
        if (!h || *h < x_->scale.low - slack || *h > x_->scale.high + slack) return;
        // Where it is the thinnest adequate thickness, that mark names it.
        if (design_.thinnestAdequate && std::abs(design_.rows[*design_.thinnestAdequate].thickness - *h) <= slack) {
            trialIsThinnest_ = true;
            return;
        }
        const double x = px(*h);
        line(x, bottom_, x, top_, trialStroke);
        std::string shown(text);
        shown.erase(0, shown.find_first_not_of(" \t"));
        shown.erase(shown.find_last_not_of(" \t") + 1);
        const std::string caption = "试算厚度 h = " + shown + " m";
        const bool left = x - 6 - estimatedEms(caption) * model_.page.fontSize >= plotLeft;
        labelClear({{.text = caption, .colour = trialColour, .bold = true}},
                   besideLine(x, 6, left, bottom_ - 8, -18, top_ + 20),
                   {{.text = "试算 " + shown + " m", .size = 11, .colour = trialColour, .bold = true}});
    }

    // Below the axis title, where no curve can reach it; then the thicknesses
    // whose run failed.
    void addLegend() {
        const double firstRow = bottom_ + foot_.legend;
        for (const PlacedEntry& placed : legend_) {
            const double y = firstRow + legendRowHeight * placed.row;
            line(placed.x, y - 4, placed.x + 32, y - 4, placed.entry->stroke);
            if (placed.entry->marker) add(ChartMarker{placed.x + 16, y - 4, 3.2, stressColour, std::nullopt});
            label({.x = placed.x + 40, .y = y, .text = placed.entry->text});
        }
        if (rows_.failed.empty()) return;
        std::string note = "计算失败、未绘出的厚度（" + std::to_string(rows_.failed.size()) + " 个）：";
        for (std::size_t i = 0; i < rows_.failed.size() && i < listedFailures; ++i) {
            if (i) note += "、";
            note += rows_.failed[i]->slabThickness;
        }
        if (rows_.failed.size() > listedFailures) note += " 等";
        note += " m";
        label({.x = plotLeft,
               .y = firstRow + legendRowHeight * legend_.back().row + noteHeight,
               .text = note,
               .size = 12,
               .colour = noteColour});
    }

    const ThicknessDesign& design_;
    const ChartRows rows_;
    const PlotFoot foot_;
    const double right_;
    const bool stressDecimals_;
    const std::vector<std::string> bxNote_;
    const double top_;
    double bottom_ = 0;
    std::vector<LegendEntry> entries_;
    std::vector<PlacedEntry> legend_;
    std::vector<PendingLabels> pending_;
    bool trialIsThinnest_ = false;
    std::optional<Axis> x_;
    std::optional<Axis> y_;
    ChartModel model_;
};

}  // namespace

ChartModel thicknessChartModel(const ThicknessDesign& design, std::string_view trialThickness,
                               const ThicknessChartPage& page) {
    return ChartBuilder(design, page).build(trialThickness, page.printed);
}

}  // namespace korvane
