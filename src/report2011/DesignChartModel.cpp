/*
 * Lays out two limit-state stresses against slab thickness as a list of lines, markers and labels
 * in page coordinates. One builder makes one model: it gathers the points of the calculated rows,
 * derives both scales, then appends the shapes. The steps share the builder's fields, so points
 * and strength have to be known before the scales, and the scales before anything is placed by
 * thickness or stress. The grid enters the list ahead of the curves and marks, and the legend
 * comes last.
 */
#include "report2011/DesignChartModel.h"

#include "calc/Numbers.h"
#include "report/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace korvane::jtg2011 {
namespace {

constexpr std::string_view fatigueColour = "#1f4e9c";
constexpr std::string_view extremeColour = "#d35400";
constexpr std::string_view strengthColour = "#c0392b";
constexpr std::string_view thinnestColour = "#1e8449";
constexpr std::string_view trialColour = "#7d3c98";
constexpr std::string_view gridColour = "#e3e3e3";
constexpr std::string_view inkColour = "#222";
constexpr std::string_view noteColour = "#8a4b00";

// A text's width at `size`, as the sans faces the page names set it: a
// Chinese character an em, a Greek or Latin letter about half of one.
double estimatedWidth(std::string_view text, double size) {
    double ems = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Only the first byte of a UTF-8 character counts: 0xE0 and up starts one of three or four
        // bytes, 0xC0 to 0xDF one of two, and continuation bytes add nothing. Subscript markup is
        // counted as text, so "弯拉强度 f_{r}" comes to 4 + 6 × 0.55 = 7.3 ems, or 87.6 units at size
        // 12.
        if (byte >= 0xE0) {
            ems += 1;
        } else if (byte >= 0xC0) {
            ems += 0.6;
        } else if (byte < 0x80) {
            ems += 0.55;
        }
    }
    return ems * size;
}

std::string tickText(double value, int decimals) {
    std::string text = formatNumber(roundHalfEven(value, decimals));
    // A small negative value keeps its sign when rounded to zero, as -0.04 does at one decimal.
    return text == "-0" ? "0" : text;
}

class Builder {
public:
    Builder(const ThicknessDesign& design, const ThicknessChartPage& page) : design_(design), page_(page) {
        model_.page = {page.width,
                       page.height,
                       "按 JTG D40-2011 的方法设计板厚：两种极限状态与板厚",
                       "#ffffff",
                       {"Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "PingFang SC",
                        "WenQuanYi Micro Hei", "SimHei", "sans-serif"},
                       13,
                       std::string(inkColour)};
        left_ = 80;
        right_ = page.width - 30;
        top_ = page.printed ? 84 : 14;
        // The margin below the plot holds tick labels, axis title, two legend rows and the failure
        // note: on the 620-high printed page the plot ends at 496, and a note under a second
        // legend row sits at 610.
        bottom_ = page.height - (page.printed ? 124 : 104);
    }

    ChartModel build() {
        gatherPoints();
        axes();
        if (page_.printed) heading();
        grid();
        strengthLine();
        curve(fatigue_, fatigueColour, {});
        curve(extreme_, extremeColour, {7, 4});
        marks();
        legend();
        return std::move(model_);
    }

private:
    struct Point {
        double h;
        double stress;
    };

    void gatherPoints() {
        for (const ThicknessRow& row : design_.rows) {
            const DesignResult* r = row.result();
            if (!r) {
                ++failed_;
                continue;
            }
            fatigue_.push_back({row.thickness, r->fatigueStress});
            extreme_.push_back({row.thickness, r->extremeStress});
            // Each calculated row overwrites the value, so the line shows the fr of the last one;
            // with none it stays unset.
            strength_ = r->inputs.fr;
        }
    }

    void axes() {
        // The first and last rows give the ends of the axis, so the rows need to run from thin to
        // thick. Failed rows count here too, though they have no point on the curves.
        const double hLow = design_.rows.empty() ? 0 : design_.rows.front().thickness;
        const double hHigh = design_.rows.empty() ? 1 : design_.rows.back().thickness;
        // A box on screen gets as many ticks as it has room for, no more than
        // the printed page's, whose drawing stays as it is.
        const double across = page_.printed ? 8 : ticksWithRoom(right_ - left_, AxisRun::across, 8);
        const double up = page_.printed ? 6 : ticksWithRoom(bottom_ - top_, AxisRun::up, 6);
        x_.emplace(hLow, hHigh, across, StepAtThreshold::finer);
        // Starting from the strength keeps its line within the range even when both stresses lie
        // well below it.
        double sLow = strength_ ? *strength_ : 0;
        double sHigh = sLow;
        for (const auto* points : {&fatigue_, &extreme_}) {
            for (const Point& p : *points) {
                sLow = std::min(sLow, p.stress);
                sHigh = std::max(sHigh, p.stress);
            }
        }
        y_.emplace(sLow, sHigh, up, StepAtThreshold::finer);
        model_.x = x_->axis([&](double h) { return xAt(h); }, [&](double h) { return tickText(h, x_->decimals); });
        model_.y = y_->axis([&](double s) { return yAt(s); }, [&](double s) { return tickText(s, y_->decimals); });
    }

    double xAt(double h) const { return x_->at(h, left_, right_); }
    // Page y grows downwards, so the low end of the scale goes to bottom_ and the high end to
    // top_.
    double yAt(double s) const { return y_->at(s, bottom_, top_); }

    void label(double x, double y, std::string text, TextAnchor anchor, std::optional<double> size = {},
               std::optional<std::string_view> colour = {}, double rotation = 0) {
        ChartLabel l{x, y, std::move(text), anchor, size, std::nullopt, false, rotation};
        if (colour) l.colour = std::string(*colour);
        model_.shapes.emplace_back(std::move(l));
    }

    void heading() {
        ChartLabel title{page_.width / 2, 34, model_.page.title, TextAnchor::middle, 20, std::nullopt, true, 0};
        model_.shapes.emplace_back(std::move(title));
        label(page_.width / 2, 60, summary(), TextAnchor::middle, 14);
    }

    std::string summary() const {
        if (design_.thinnestAdequate) {
            return "满足两种极限状态的最薄板厚：" + design_.rows[*design_.thinnestAdequate].slabThickness + " m";
        }
        return "所验算的厚度中没有满足两种极限状态的板厚";
    }

    void grid() {
        const ChartStroke gridStroke{std::string(gridColour), 1, {}};
        for (const ChartTick& tick : model_.x.ticks) {
            model_.shapes.emplace_back(ChartLine{tick.position, top_, tick.position, bottom_, gridStroke});
            label(tick.position, bottom_ + 20, tick.label, TextAnchor::middle);
        }
        for (const ChartTick& tick : model_.y.ticks) {
            model_.shapes.emplace_back(ChartLine{left_, tick.position, right_, tick.position, gridStroke});
            label(left_ - 8, tick.position + 4, tick.label, TextAnchor::end);
        }
        model_.shapes.emplace_back(
            ChartFrame{left_, top_, right_ - left_, bottom_ - top_, ChartStroke{std::string(inkColour), 1, {}}});
        label((left_ + right_) / 2, bottom_ + 44, "面层板厚度 h_{c} (m)", TextAnchor::middle);
        label(left_ - 52, (top_ + bottom_) / 2, "应力 (MPa)", TextAnchor::middle, std::nullopt, std::nullopt, -90);
    }

    void strengthLine() {
        if (!strength_) return;
        const double y = yAt(*strength_);
        model_.shapes.emplace_back(ChartLine{left_, y, right_, y, ChartStroke{std::string(strengthColour), 2, {8, 5}}});
    }

    void curve(const std::vector<Point>& points, std::string_view colour, std::vector<double> dashes) {
        const ChartStroke stroke{std::string(colour), 2.2, std::move(dashes)};
        ChartPolyline line{{}, stroke};
        for (const Point& p : points) line.points.push_back({xAt(p.h), yAt(p.stress)});
        // A lone point makes no line but still gets its marker below. The points either side of a
        // failed run are joined directly.
        if (line.points.size() >= 2) model_.shapes.emplace_back(std::move(line));
        for (const Point& p : points) {
            model_.shapes.emplace_back(ChartMarker{xAt(p.h), yAt(p.stress), 3, std::string(colour), std::nullopt});
        }
    }

    void verticalMark(double h, std::string_view colour, std::vector<double> dashes, std::string caption,
                      double captionY) {
        const double x = xAt(h);
        model_.shapes.emplace_back(
            ChartLine{x, top_, x, bottom_, ChartStroke{std::string(colour), 1.6, std::move(dashes)}});
        // The caption stands right of the line only with more than 150 units to spare: with right_
        // at 850, a mark at 690 is captioned on its right and one at 700 on its left.
        const bool roomRight = x + 150 < right_;
        label(roomRight ? x + 6 : x - 6, captionY, std::move(caption), roomRight ? TextAnchor::start : TextAnchor::end,
              12, colour);
    }

    // The two captions sit 18 units apart in height, so they do not share a line when the
    // thicknesses are close or equal. The trial mark needs only the row's thickness, so it is
    // drawn even where that run failed.
    void marks() {
        if (design_.thinnestAdequate) {
            const ThicknessRow& row = design_.rows[*design_.thinnestAdequate];
            verticalMark(row.thickness, thinnestColour, {4, 4}, "最薄满足厚度 " + row.slabThickness + " m", top_ + 16);
        }
        const auto trial = std::find_if(design_.rows.begin(), design_.rows.end(),
                                        [](const ThicknessRow& row) { return row.trialThickness; });
        if (trial != design_.rows.end()) {
            verticalMark(trial->thickness, trialColour, {}, "试算厚度 " + trial->slabThickness + " m", top_ + 34);
        }
    }

    void legend() {
        struct Entry {
            std::string_view colour;
            std::vector<double> dashes;
            std::string text;
        };
        // The colours and dashes repeat those used in build() and strengthLine() and have to
        // change with them.
        const std::vector<Entry> entries{{fatigueColour, {}, "疲劳极限状态 γ_{r}(σ_{pr}+σ_{tr})"},
                                         {extremeColour, {7, 4}, "最重轴载极限状态 γ_{r}(σ_{p,max}+σ_{t,max})"},
                                         {strengthColour, {8, 5}, "弯拉强度 f_{r}"}};
        double x = left_;
        double y = bottom_ + (page_.printed ? 76 : 62);
        for (const Entry& entry : entries) {
            const double width = 36 + estimatedWidth(entry.text, 12) + 24;
            // The 24 is the gap to the next entry, which the last in a row does not need. A row's
            // first entry never wraps, as that would leave an empty row. On the printed page the
            // third entry runs from 688.4 to 812, short of 850, so all stay in one row.
            if (x > left_ && x + width - 24 > right_) {
                x = left_;
                y += 18;
            }
            model_.shapes.emplace_back(
                ChartLine{x, y - 4, x + 30, y - 4, ChartStroke{std::string(entry.colour), 2.2, entry.dashes}});
            label(x + 36, y, entry.text, TextAnchor::start, 12);
            x += width;
        }
        // Here y is still the baseline of the last legend row, so the note lands under it however
        // often the legend wrapped.
        if (failed_ > 0) {
            label(left_, y + 20, std::to_string(failed_) + " 个厚度计算失败，未画入曲线", TextAnchor::start, 12,
                  noteColour);
        }
    }

    // Held by reference, so the design has to outlive the builder.
    const ThicknessDesign& design_;
    ThicknessChartPage page_;
    ChartModel model_;
    double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    // Unset until axes() runs; xAt() and yAt() dereference them unchecked.
    std::optional<ChartScale> x_, y_;
    std::vector<Point> fatigue_, extreme_;
    std::optional<double> strength_;
    std::size_t failed_ = 0;
};

}  // namespace

ChartModel designChartModel(const ThicknessDesign& design, const ThicknessChartPage& page) {
    return Builder(design, page).build();
}

}  // namespace korvane::jtg2011
