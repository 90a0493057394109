// The complete report from a finished calculation and thickness design to
// its bytes: the sections, then PDF or RTF. The chart's picture for the RTF
// comes from the graphics layer and is timed on its own.
#include "fixtures/FullReportCases.h"
#include "pdf/ChartPictures.h"
#include "pdf/FullReportPdf.h"
#include "report/FullReportContent.h"
#include "report/FullReportRtf.h"

#include <benchmark/benchmark.h>

namespace korvane {
namespace {

using support::designedFullReportSource;

void BM_FullReportPdf(benchmark::State& state) {
    const FullReportSource source = designedFullReportSource();
    for (auto _ : state) benchmark::DoNotOptimize(formatFullReportPdf(buildFullReport(source)));
}
BENCHMARK(BM_FullReportPdf)->Unit(benchmark::kMillisecond);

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

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
