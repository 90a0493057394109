/*
 * Times the thickness sweep over the default range and over a far finer one, from the same
 * start-up inputs. Both count thicknesses as items, so their rates compare per calculation.
 */
#include "calc/ThicknessDesign.h"
#include "input/DesignFields.h"

#include <benchmark/benchmark.h>

namespace {

using namespace korvane;

// The default sweep, 0.16 m to 0.40 m by 0.01 m: 25 calculations.
void defaultDesign(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    const ThicknessRange range;
    for (auto _ : state) benchmark::DoNotOptimize(designSlabThickness(input, range));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(range.count()));
}
BENCHMARK(defaultDesign)->Unit(benchmark::kMicrosecond);

// The largest sweep allowed.
void tenThousandThicknesses(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    // Both ends count: (1 - 0.0001) / 0.0001 + 1 = 10,000 thicknesses, so ten passes report
    // 100,000 items.
    const ThicknessRange range("0.0001", "1", "0.0001");
    for (auto _ : state) benchmark::DoNotOptimize(designSlabThickness(input, range));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(range.count()));
}
BENCHMARK(tenThousandThicknesses)->Unit(benchmark::kMillisecond);

}  // namespace
