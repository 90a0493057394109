// The complete report from a finished calculation and thickness design to
// its bytes: the sections, then PDF or RTF. The chart's picture for the RTF
// comes from the graphics layer and is timed on its own.
#include "calc/CalculateDesign.h"
#include "input/DesignFields.h"
#include "pdf/ChartPictures.h"
#include "pdf/FullReportPdf.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

FullReportSource designedSource() {
    FullReportSource source;
    source.input = startupDesignInput();
    source.result = calculateDesign(source.input);
    source.design = designSlabThickness(source.input);
    source.cover = {"某公路改建工程", "K12+300～K15+000", "张工", "李工", "王工", "2026-12-22"};
    source.footerName = "设计 计算书.pdf";
    source.version = "0.9";
    return source;
}

void BM_FullReportPdf(benchmark::State& state) {
    const FullReportSource source = designedSource();
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
}
BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond);

void BM_FullReportPdfWithoutDesign(benchmark::State& state) {
    FullReportSource source = designedSource();
    source.design.reset();
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
}
BENCHMARK(BM_FullReportPdfWithoutDesign)->Unit(benchmark::kMillisecond);

void BM_FullReportRtf(benchmark::State& state) {
    const FullReportSource source = designedSource();
    const std::vector<ChartPicture> pictures = chartPictures(buildFullReport(source));
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportRtf(buildFullReport(source), pictures));
}
BENCHMARK(BM_FullReportRtf)->Unit(benchmark::kMillisecond);

void BM_ChartPicture(benchmark::State& state) {
    const FullReport report = buildFullReport(designedSource());
    for (auto _ : state) benchmark::DoNotOptimize(chartPictures(report));
}
BENCHMARK(BM_ChartPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
