// The complete report from a finished calculation and thickness design to
// its bytes: the sections, then PDF or RTF. The chart's picture for the RTF
// comes from the graphics layer and is timed on its own, and so is the
// chart's share of the PDF: its vector drawing on a page of its own, with
// the fonts of its labels embedded.
#include "fixtures/FullReportCases.h"
#include "pdf/CairoChart.h"
#include "pdf/ChartPictures.h"
#include "pdf/FullReportPdf.h"
#include "pdf/GlyphSubsets.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"
#include "text/Utf8Text.h"

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <variant>

namespace korvane {
namespace {

using support::designedFullReportSource;

void BM_FullReportPdf(benchmark::State& state) {
    const FullReportSource source = designedFullReportSource();
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
}
BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond);

// Each report names a project with a character no report before it had, so
// that its face is cut anew every time, as when the window writes reports
// for one project after another.
void BM_FullReportPdfWithNewGlyphs(benchmark::State& state) {
    FullReportSource source = designedFullReportSource();
    const std::string project = source.cover.project;
    static char32_t next = U'\u4E00';  // on across repetitions too
    for (auto _ : state) {
        source.cover.project = project;
        appendUtf8(source.cover.project, next++);
        benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
    }
}
BENCHMARK(BM_FullReportPdfWithNewGlyphs)->Unit(benchmark::kMillisecond);

void BM_FullReportPdfWithoutDesign(benchmark::State& state) {
    FullReportSource source = designedFullReportSource();
    source.design.reset();
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
}
BENCHMARK(BM_FullReportPdfWithoutDesign)->Unit(benchmark::kMillisecond);

void BM_FullReportRtf(benchmark::State& state) {
    const FullReportSource source = designedFullReportSource();
    const std::vector<ChartPicture> pictures = chartPictures(buildFullReport(source));
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportRtf(buildFullReport(source), pictures));
}
BENCHMARK(BM_FullReportRtf)->Unit(benchmark::kMillisecond);

void BM_ChartPicture(benchmark::State& state) {
    const FullReport report = buildFullReport(designedFullReportSource());
    for (auto _ : state) benchmark::DoNotOptimize(chartPictures(report));
}
BENCHMARK(BM_ChartPicture)->Unit(benchmark::kMillisecond);

void BM_ChartPdf(benchmark::State& state) {
    const FullReport report = buildFullReport(designedFullReportSource());
    const SheetChart* chart = nullptr;
    for (const SheetBlock& block : report.blocks) {
        if (const auto* c = std::get_if<SheetChart>(&block)) chart = c;
    }
    const auto discard = [](void*, const unsigned char*, unsigned int) { return CAIRO_STATUS_SUCCESS; };
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(discard, nullptr, 595, 842);
        cairo_t* cr = cairo_create(surface);
        GlyphSubsets text;
        const CairoChart painter(cr, chart->model);
        painter.collect(text);
        text.subsetFonts();
        painter.paint(cr, 480, 480 * chart->heightPt / chart->widthPt, text);
        cairo_show_page(cr);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
}
BENCHMARK(BM_ChartPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
