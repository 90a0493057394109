// Save and open of a design data file: the bytes alone, and through a real
// file. The save includes the fsync that makes it safe, which the disk, not
// the program, pays for: compare CPU with wall time.
#include "datafile/DesignDataFile.h"

#include "input/InMemoryDesignControls.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace korvane;

DesignInput steelFibreDesign() {
    DesignInput input = startupDesignInput();
    input.steelFibre = 1;
    input.fibreVolumeFraction = "1.2";
    input.fibreLength = "60";
    input.fibreDiameter = "0.8";
    return input;
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "korvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void BM_FormatDataFile(benchmark::State& state) {
    const DesignInput input = steelFibreDesign();
    for (auto _ : state) benchmark::DoNotOptimize(formatDesignDataFile(input));
}
BENCHMARK(BM_FormatDataFile);

void BM_ParseDataFile(benchmark::State& state) {
    const std::string bytes = formatDesignDataFile(steelFibreDesign());
    for (auto _ : state) benchmark::DoNotOptimize(parseDesignDataFile(bytes));
}
BENCHMARK(BM_ParseDataFile);

void BM_SaveDataFile(benchmark::State& state) {
    TempDir dir;
    const std::string path = dir.file("design.hd1");
    const DesignInput input = steelFibreDesign();
    for (auto _ : state) writeDesignDataFile(path, input);
}
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMicrosecond);

void openDataFile(benchmark::State& state, const std::string& junk) {
    TempDir dir;
    const std::string path = dir.file("design.hd1");
    std::ofstream(path, std::ios::binary) << formatDesignDataFile(steelFibreDesign()) << junk;
    for (auto _ : state) {
        InMemoryDesignControls controls;
        readDesignDataFile(path, controls);
        benchmark::DoNotOptimize(controls.checkState());
    }
}

void BM_OpenDataFile(benchmark::State& state) { openDataFile(state, ""); }
BENCHMARK(BM_OpenDataFile)->Unit(benchmark::kMicrosecond);

// Junk after line 22 is never read, so it costs nothing.
void BM_OpenDataFileWithJunk(benchmark::State& state) { openDataFile(state, std::string(8 << 20, '\xff')); }
BENCHMARK(BM_OpenDataFileWithJunk)->Unit(benchmark::kMicrosecond);

}  // namespace
