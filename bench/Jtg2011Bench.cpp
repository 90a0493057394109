// The check by the 2011 method: one check from its typed inputs (target
// ≤ 1 µs) and a 25-row thickness design (target ≤ 30 µs), for both models.
#include "jtg2011/CalculateDesign.h"
#include "jtg2011/ThicknessDesign.h"
#include "support/Jtg2011Examples.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

jtg2011::DesignInput example(std::int64_t model) { return model == 0 ? support::exampleB1() : support::exampleB2(); }

void checkFromTypedInputs(benchmark::State& state) {
    const jtg2011::DesignInput input = example(state.range(0));
    for (auto _ : state) {
        jtg2011::DesignResult result = jtg2011::calculateDesign(input);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(checkFromTypedInputs)->ArgName("twoLayer")->Arg(0)->Arg(1);

void designOf25Thicknesses(benchmark::State& state) {
    const jtg2011::DesignInput input = example(state.range(0));
    const ThicknessRange range("0.16", "0.40", "0.01");
    for (auto _ : state) {
        jtg2011::ThicknessDesign design = jtg2011::designSlabThickness(input, range);
        benchmark::DoNotOptimize(design);
    }
    state.counters["rows"] = static_cast<double>(range.count());
}
BENCHMARK(designOf25Thicknesses)->ArgName("twoLayer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
