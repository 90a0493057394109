/*
 * Times the report for the start-up design in two steps: building its content alone, then building
 * it, writing it as RTF and saving it to disk. The calculation runs once ahead of each loop, so
 * neither figure includes it.
 */
#include "calc/CalculateDesign.h"
#include "fixtures/RecordingMessageSink.h"
#include "input/DesignFields.h"
#include "report/ReportContent.h"
#include "report/RtfDocumentWriter.h"
#include "report/WriteReport.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

namespace korvane {
namespace {

namespace fs = std::filesystem;

void BM_BuildReport(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    for (auto _ : state) benchmark::DoNotOptimize(buildReport(input, result));
}
BENCHMARK(BM_BuildReport);

// What the calculate command spends once the calculation is done: the
// paragraphs, the RTF text and the safe save of the file.
void BM_BuildAndWriteReport(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    // The process id keeps two runs at the same time from sharing a folder, which the first to
    // finish would delete under the other.
    const fs::path folder = fs::temp_directory_path() / ("korvane-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "计算书.Doc").string();
    for (auto _ : state) {
        // A fresh writer and sink for each pass carry nothing over from the last report; making
        // them is timed too.
        RtfDocumentWriter writer;
        RecordingMessageSink messages;
        writeReport(buildReport(input, result), writer, messages, path);
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_BuildAndWriteReport)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
