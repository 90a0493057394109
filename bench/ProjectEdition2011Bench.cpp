// The comparison of a 200-section project whose alternatives are all of the
// 2011 edition: each row is a check and a design over the default range.
#include "project/Alternative2011.h"
#include "project/ProjectComparison.h"
#include "support/Jtg2011Examples.h"

#include <benchmark/benchmark.h>

#include <string>

namespace korvane {
namespace {

Project road2011() {
    Project project;
    for (int s = 0; s < 200; ++s) {
        ProjectSection section;
        section.name = "K" + std::to_string(s);
        ProjectAlternative alternative;
        alternative.name = "方案一";
        setAlternativeInput2011(alternative, s % 2 ? support::exampleB1() : support::exampleB2());
        section.alternatives.push_back(alternative);
        project.sections.push_back(section);
    }
    return project;
}

void BM_CompareProject2011(benchmark::State& state) {
    const Project project = road2011();
    for (auto _ : state) benchmark::DoNotOptimize(compareProject(project));
}
BENCHMARK(BM_CompareProject2011)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
