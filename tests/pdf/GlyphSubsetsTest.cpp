// Text drawn with the fonts cut to its glyphs against text drawn by pango
// with the installed fonts: the same pixels, run for run, and drawn from the
// cut fonts (a cut that failed would leave every run to pango, to the same
// pixels but a PDF more than twice the size).
#include "pdf/DocumentContext.h"
#include "pdf/GlyphSubsets.h"

#include "WhitePage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

using support::Surface;
using support::whitePage;

struct Text {
    const char* font;
    const char* markup;
    int width;  // in points; -1: one line
};

using Layouts = std::vector<std::shared_ptr<PangoLayout>>;

constexpr int pageWidth = 420, pageHeight = 300;

Layouts layOut(cairo_t* cr, const std::vector<Text>& texts) {
    const PangoContextPtr context = documentContext(cr);
    Layouts layouts;
    for (const Text& text : texts) {
        std::shared_ptr<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
        PangoFontDescription* font = pango_font_description_from_string(text.font);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        pango_layout_set_width(layout.get(), text.width < 0 ? -1 : text.width * PANGO_SCALE);
        pango_layout_set_justify(layout.get(), true);
        pango_layout_set_markup(layout.get(), text.markup, -1);
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

struct Drawing {
    Surface page;
    int runs = 0;         // in all the layouts
    int runsByPango = 0;  // of them, drawn by pango rather than from their font's cut
};

// Each layout under the one before, drawn by pango or through cut fonts.
Drawing drawn(const std::vector<Text>& texts, bool cut) {
    Drawing drawing{whitePage(pageWidth, pageHeight)};
    cairo_t* cr = cairo_create(drawing.page.get());
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.6);
    const Layouts layouts = layOut(cr, texts);
    GlyphSubsets subsets;
    if (cut) {
        for (const auto& layout : layouts) subsets.collect(layout.get());
        subsets.subsetFonts();
    }
    double top = 8;
    for (const auto& layout : layouts) {
        PangoLayoutIter* iter = pango_layout_get_iter(layout.get());
        do {
            if (const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter)) {
                ++drawing.runs;
                drawing.runsByPango += !(cut && subsets.drawsFromCut(run));
            }
        } while (pango_layout_iter_next_run(iter));
        pango_layout_iter_free(iter);
        if (cut) {
            subsets.showLayout(cr, layout.get(), 8, top);
        } else {
            cairo_move_to(cr, 8, top);
            pango_cairo_show_layout(cr, layout.get());
        }
        int w = 0, h = 0;
        pango_layout_get_size(layout.get(), &w, &h);
        top += static_cast<double>(h) / PANGO_SCALE + 4;
    }
    cairo_destroy(cr);
    cairo_surface_flush(drawing.page.get());
    return drawing;
}

// Pixels whose colour differs by more than `levels` in a channel.
int differingPixels(cairo_surface_t* a, cairo_surface_t* b, int levels = 0) {
    const int stride = cairo_image_surface_get_stride(a);
    int count = 0;
    for (int y = 0; y < pageHeight; ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * stride);
        const auto* q = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * stride);
        for (int x = 0; x < pageWidth; ++x) {
            bool apart = false;
            for (int shift : {0, 8, 16}) {
                const int c = static_cast<int>((p[x] >> shift) & 0xff), d = static_cast<int>((q[x] >> shift) & 0xff);
                apart |= std::abs(c - d) > levels;
            }
            count += apart;
        }
    }
    return count;
}

int inkedPixels(cairo_surface_t* page) {
    const Surface white = whitePage(pageWidth, pageHeight);
    return differingPixels(page, white.get());
}

// Two documents one after the other: the second needs glyphs the first cut
// did not keep, so the fonts are cut anew. Scripts, sizes, a wrapped and
// justified paragraph.
TEST(GlyphSubsets, DrawWhatPangoDrawsFromTheCutFonts) {
    const std::vector<std::vector<Text>> documents = {
        {
            {"Noto Sans CJK SC Bold 14", "一、设计依据", -1},
            {"Noto Serif CJK SC 12",
             "综合疲劳应力 γ<sub>r</sub>(σ<sub>pr</sub>+σ<sub>tr</sub>) = 5.001 MPa &gt; f<sub>r</sub> = 5.0 "
             "MPa，超出 0.001 MPa。交通等级为重交通，Ⅱ级。",
             300},
            {"Noto Serif CJK SC 9", "N<sub>e</sub> = 1.883×10<sup>7</sup> 次 ≤ 1×10<sup>8</sup>", -1},
        },
        {
            {"Noto Sans CJK SC 10", "板块厚度 h (m) 0123456789 L/r B<sub>x</sub>", -1},
            {"Noto Serif CJK SC 12", "路面结构层：水泥稳定碎石基层，E<sub>x</sub>/E<sub>0</sub> ÷ − ≈ ±", 300},
        },
    };
    for (const std::vector<Text>& texts : documents) {
        const Drawing byPango = drawn(texts, false);
        const Drawing cut = drawn(texts, true);
        EXPECT_GT(inkedPixels(byPango.page.get()), 2000);
        EXPECT_EQ(differingPixels(byPango.page.get(), cut.page.get()), 0) << texts.front().markup;
        EXPECT_GE(cut.runs, static_cast<int>(texts.size()));
        EXPECT_EQ(cut.runsByPango, 0) << texts.front().markup;
    }
}

// A character no font has: pango draws that run itself, with its box for
// the character. Drawn as a run rather than within its layout, the box's
// strokes come out within a level of grey of pango's own drawing.
TEST(GlyphSubsets, LeaveACharacterNoFontHasToPango) {
    const std::vector<Text> texts = {{"Noto Serif CJK SC 12", "未定义的字符 \xEE\x80\x80 仍画出", -1}};
    const Drawing byPango = drawn(texts, false);
    const Drawing cut = drawn(texts, true);
    EXPECT_GT(inkedPixels(byPango.page.get()), 500);
    EXPECT_EQ(differingPixels(byPango.page.get(), cut.page.get(), 1), 0);
    EXPECT_GE(cut.runsByPango, 1) << "the run that holds it";
}

}  // namespace
}  // namespace korvane
