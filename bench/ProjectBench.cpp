// A road of 200 sections, two alternatives each, every one with a survey,
// Bx readings and a thickness range: its save and open (the bytes alone, and
// through a real file, whose fsync the disk pays for: compare CPU with wall
// time), and its comparison, from nothing and after an edit.
#include "input/DesignFields.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFile.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

Project road() {
    Project project;
    project.cover = {"某高速公路", "", "张工", "李工", "王工", "2027-01-02"};
    for (int s = 0; s < 200; ++s) {
        ProjectSection section = newProjectSection("K" + std::to_string(s) + "+000");
        section.station = "K" + std::to_string(s) + "+000～K" + std::to_string(s + 1) + "+000";
        ProjectAlternative& plain = section.alternatives.front();
        plain.input.slabThickness = "0.2" + std::to_string(s % 10);
        plain.range = DesignRangeTexts{"0.16", "0.40", "0.01"};
        plain.bxReadings = {{"0.20", "0.78"}, {"0.24", "0.66"}, {"0.30", "0.45"}};
        for (int r = 0; r < 20; ++r)
            plain.surveyRows.push_back({"车型" + std::to_string(r), "单轴-双轮组", std::to_string(60 + r), "300"});
        plain.nsFromSurvey = true;
        ProjectAlternative fibre = plain;
        fibre.name = "方案二";
        fibre.input.steelFibre = 1;
        fibre.input.fibreVolumeFraction = "0.8";
        fibre.input.fibreLength = "35";
        fibre.input.fibreDiameter = "0.5";
        section.alternatives.push_back(fibre);
        project.sections.push_back(std::move(section));
    }
    return project;
}

void BM_FormatProject(benchmark::State& state) {
    const Project project = road();
    for (auto _ : state) benchmark::DoNotOptimize(formatProjectFile(project));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * formatProjectFile(project).size()));
}
BENCHMARK(BM_FormatProject)->Unit(benchmark::kMillisecond);

void BM_ParseProject(benchmark::State& state) {
    const std::string bytes = formatProjectFile(road());
    for (auto _ : state) benchmark::DoNotOptimize(parseProjectFile(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state) {
    const support::ScratchFolder dir("korvane-bench");
    const std::string path = (dir / "road.kvproj").string();
    const Project project = road();
    for (auto _ : state) writeProjectFile(path, project);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenProject(benchmark::State& state) {
    const support::ScratchFolder dir("korvane-bench");
    const std::string path = (dir / "road.kvproj").string();
    writeProjectFile(path, road());
    for (auto _ : state) benchmark::DoNotOptimize(readProjectFile(path));
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareProject(benchmark::State& state) {
    const Project project = road();
    for (auto _ : state) benchmark::DoNotOptimize(compareProject(project));
}
BENCHMARK(BM_CompareProject)->Unit(benchmark::kMillisecond);

// The same road with one alternative a section, the plain one, whose search
// for the thinnest adequate thickness runs eight rows (the fibre one's, one).
void BM_CompareProjectOneAlternativeEach(benchmark::State& state) {
    Project project = road();
    for (ProjectSection& section : project.sections) section.alternatives.resize(1);
    for (auto _ : state) benchmark::DoNotOptimize(compareProject(project));
}
BENCHMARK(BM_CompareProjectOneAlternativeEach)->Unit(benchmark::kMillisecond);

// What the window and the page do as the engineer types: one alternative
// changed since the last comparison.
void BM_CompareProjectAfterAnEdit(benchmark::State& state) {
    Project project = road();
    ComparisonCache cache;
    cache.compare(project);
    int edit = 0;
    for (auto _ : state) {
        project.sections[static_cast<std::size_t>(edit % 200)].alternatives[0].input.slabThickness =
            edit % 2 ? "0.25" : "0.26";
        ++edit;
        benchmark::DoNotOptimize(cache.compare(project));
    }
}
BENCHMARK(BM_CompareProjectAfterAnEdit)->Unit(benchmark::kMillisecond);

}  // namespace
