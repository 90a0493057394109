#include "calc/CalculateDesign.h"
#include "calc/PlausibilityWarnings.h"
#include "input/DesignFields.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

// Counts heap allocations, to show that a design allocates nothing beyond
// the result's texts (which fit the strings' own buffers).
std::atomic<long> allocations{0};

}  // namespace

// The replaced operator new hands out malloc's memory, so free is its match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace korvane;

void startUpDesign(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateDesign(input));
    }
    state.counters["allocs/design"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(startUpDesign);

void sweepOf1000SlabThicknesses(benchmark::State& state) {
    std::vector<DesignInput> inputs;
    for (int i = 0; i < 1000; ++i) {
        DesignInput input = startupDesignInput();
        char text[16];
        std::snprintf(text, sizeof text, "%.4f", 0.15 + 0.0003 * i);
        input.slabThickness = text;
        inputs.push_back(input);
    }
    for (auto _ : state) {
        for (const DesignInput& input : inputs) benchmark::DoNotOptimize(calculateDesign(input));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(inputs.size()));
}
BENCHMARK(sweepOf1000SlabThicknesses);

// Every checked design is judged as well; a real one draws no warning and
// should cost no allocation.
void plausibilityOfTheStartUpDesign(benchmark::State& state) {
    const DesignInput input = startupDesignInput();
    const DesignResult result = calculateDesign(input);
    const long before = allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(plausibilityWarnings(input, result));
    state.counters["allocs/design"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(plausibilityOfTheStartUpDesign);

}  // namespace
