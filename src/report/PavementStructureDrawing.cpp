/*
 * Turns the thicknesses and moduli into chart shapes, working down the page from a running top
 * edge. The thicknesses are read twice, first for their sum and then for each layer's share of the
 * drawn height. Each layer adds its outline and then two labels on one baseline, its name at the
 * left and its modulus at the right.
 */
#include "report/PavementStructureDrawing.h"

#include "calc/Numbers.h"

#include <algorithm>
#include <array>
#include <string>

namespace korvane {
namespace {

constexpr double left = 40;
constexpr double right = pavementDrawingWidth - 40;
constexpr double top = 20;
constexpr double layersHeight = 180;  // slab, base and cushion together
constexpr double thinnest = 30;       // a layer's least height: one line of text
constexpr double subgradeHeight = 50;

struct Layer {
    std::string name;
    std::string thickness;  // empty for the subgrade
    std::string modulus;
};

}  // namespace

ChartModel pavementStructureDrawing(const DesignInput& input, const DesignResult& result) {
    ChartModel model;
    model.page = {pavementDrawingWidth,
                  pavementDrawingHeight,
                  "初拟路面结构",
                  "#ffffff",
                  {"Noto Sans CJK SC", "Source Han Sans SC", "Microsoft YaHei", "SimHei", "sans-serif"},
                  13,
                  "#222"};
    // The order matters: the first three share the scaled height, and index 3 is drawn as the
    // subgrade.
    const std::array<Layer, 4> layers{{
        {"面层：水泥混凝土面板", input.slabThickness, "Ec = " + formatNumber(result.Ec) + " MPa"},
        {"基层：" + input.baseMaterialKind, input.baseThickness, "E1 = " + input.baseModulus + " MPa"},
        {"垫层", input.cushionThickness, "E2 = " + input.cushionModulus + " MPa"},
        {"路基：" + input.subgradeSoil, "", "E0 = " + input.subgradeModulus + " MPa"},
    }};
    double total = 0;
    // A negative thickness counts as zero here and in the share below, so that shares stay between
    // 0 and 1.
    for (std::size_t i = 0; i < 3; ++i) total += std::max(0.0, parseNumberPrefix(layers[i].thickness));
    const ChartStroke ink{"#222", 1.2, {}};
    double y = top;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        // With 0.22, 0.18 and 0.15 m the sum is 0.55, so the slab takes 0.4 of 180, or 72 units. A
        // sum of zero would leave nothing to divide by; each layer then gets a third, or 60.
        const double share = total > 0 ? std::max(0.0, parseNumberPrefix(layer.thickness)) / total : 1.0 / 3;
        const double height = i == 3 ? subgradeHeight : std::max(thinnest, share * layersHeight);
        if (i == 3) {
            // The subgrade goes on below the drawing: open at its foot.
            for (const double x : {left, right}) model.shapes.push_back(ChartLine{x, y, x, y + height, ink});
        } else {
            model.shapes.push_back(ChartFrame{left, y, right - left, height, ink});
        }
        const double baseline = y + height / 2 + 4.5;
        std::string name = layer.name;
        if (!layer.thickness.empty()) name += "　h = " + layer.thickness + " m";
        model.shapes.push_back(ChartLabel{.x = left + 12, .y = baseline, .text = name});
        model.shapes.push_back(
            ChartLabel{.x = right - 12, .y = baseline, .text = layer.modulus, .anchor = TextAnchor::end});
        y += height;
    }
    return model;
}

}  // namespace korvane
