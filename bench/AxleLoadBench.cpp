// A traffic survey of 10,000 axle groups, from the CSV bytes to Ns: the
// parse of the table and the conversion, in UTF-8 and in GBK; a survey of
// 10,000 rows by vehicle expanded through the shipped library; and a vehicle
// library at its 4 MiB cap, read and searched for an unknown model.
#include "datafile/AxleLoadTable.h"

#include "datafile/VehicleSurvey.h"

#include "text/TextEncoding.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// Six truck types, front and rear, with loads and counts that vary by row.
std::string surveyCsv(std::size_t rows) {
    std::vector<AxleGroupText> table;
    table.reserve(rows);
    const char* types[] = {"单轴-单轮", "单轴-双轮组", "双轴-双轮组", "三轴-双轮组", "单轴双轮"};
    for (std::size_t i = 0; i < rows; ++i) {
        table.push_back({"黄河JN" + std::to_string(150 + i % 40) + (i % 2 ? " 后轴" : " 前轴"), types[i % 5],
                         std::to_string(20 + (i * 37) % 280) + "." + std::to_string(i % 100),
                         std::to_string(10 + i % 900)});
    }
    return formatAxleLoadTable(table);
}

void convertSurvey(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        const AxleLoadTableFile table = parseAxleLoadTable(bytes);
        const AxleLoadTableConversion conversion = convertAxleLoadTable(table.rows);
        benchmark::DoNotOptimize(conversion.Ns);
    }
}

void BM_ConvertSurveyUtf8(benchmark::State& state) { convertSurvey(state, surveyCsv(10000)); }
BENCHMARK(BM_ConvertSurveyUtf8)->Unit(benchmark::kMillisecond);

void BM_ConvertSurveyGbk(benchmark::State& state) {
    const std::string utf8 = surveyCsv(10000).substr(3);
    convertSurvey(state, *gb18030FromUtf8(utf8));
}
BENCHMARK(BM_ConvertSurveyGbk)->Unit(benchmark::kMillisecond);

// The GB18030 reading alone, which through iconv took twice the whole budget.
void BM_DecodeGbkSurvey(benchmark::State& state) {
    const std::string gbk = *gb18030FromUtf8(surveyCsv(10000).substr(3));
    for (auto _ : state) benchmark::DoNotOptimize(utf8FromGb18030(gbk));
}
BENCHMARK(BM_DecodeGbkSurvey)->Unit(benchmark::kMillisecond);

// A survey file of about 10 MB, read from disk and converted as the checker's
// --axle-loads does. peakRssMiB is the process's peak resident memory, the
// survey text the benchmark made included: it must stay a small multiple of
// the file.
void BM_LoadTenMegabyteSurvey(benchmark::State& state) {
    char path[] = "/tmp/korvane-survey-bench-XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    // The row cap holds: 100,000 rows of longer cells make the 10 MB.
    std::vector<AxleGroupText> rows = parseAxleLoadTable(surveyCsv(100000)).rows;
    for (AxleGroupText& row : rows) row.vehicle += std::string(60, 'V');
    const std::string file = formatAxleLoadTable(rows);
    std::ofstream(path, std::ios::binary) << file;
    for (auto _ : state) benchmark::DoNotOptimize(loadAxleLoadSurvey(path).conversion.Ns);
    std::remove(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fileMB"] = static_cast<double>(file.size()) / 1e6;
    state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_LoadTenMegabyteSurvey)->Unit(benchmark::kMillisecond);

// The shipped library read from its bytes, and 10,000 rows by vehicle
// expanded into their groups and converted.
void BM_ConvertSurveyByVehicle(benchmark::State& state) {
    const VehicleLibrary library = readVehicleLibrary(KORVANE_VEHICLE_LIBRARY, false);
    std::vector<AxleGroupText> rows;
    for (std::size_t i = 0; i < 10000; ++i) {
        const VehicleModel& model = library.models()[i % library.models().size()];
        if (!model.unspaced) rows.push_back({model.name, "", "", std::to_string(10 + i % 900)});
    }
    const std::string bytes = formatAxleLoadTable(rows);
    for (auto _ : state) {
        const VehicleSurveyRows expanded = expandVehicleRows(
            parseAxleLoadTable(bytes), [] { return readVehicleLibrary(KORVANE_VEHICLE_LIBRARY, false); });
        benchmark::DoNotOptimize(convertAxleLoadTable(expanded.table.rows).Ns);
    }
}
BENCHMARK(BM_ConvertSurveyByVehicle)->Unit(benchmark::kMillisecond);

// A user library of about 161,000 models that fills the 4 MiB cap, each of
// one group under a name of its own, as the checker and 按车型添加… read it.
std::string capLibraryCsv() {
    std::string bytes = "车型,轴组,来源,状态\n";
    for (std::size_t i = 0; bytes.size() < (std::size_t{4} << 20) - 40; ++i) {
        bytes += 'M';
        bytes += std::to_string(100000 + i * 7919 % 900000);
        bytes += ",单轴-单轮 2,,\n";
    }
    return bytes;
}

void BM_ReadLibraryAtItsCap(benchmark::State& state) {
    const std::string bytes = capLibraryCsv();
    std::size_t models = 0;
    for (auto _ : state) {
        const VehicleLibrary library = parseVehicleLibrary(bytes, "vehicles.csv");
        models = library.models().size();
        benchmark::DoNotOptimize(library.find("M107919"));
    }
    state.counters["models"] = static_cast<double>(models);
}
BENCHMARK(BM_ReadLibraryAtItsCap)->Unit(benchmark::kMillisecond);

// The same library as the engineer's own, loaded over the shipped one from
// its file as the checker and 按车型添加… load it.
void BM_LoadUserLibraryAtItsCap(benchmark::State& state) {
    char path[] = "/tmp/korvane-library-bench-XXXXXX";
    const int fd = mkstemp(path);
    close(fd);
    std::ofstream(path, std::ios::binary) << capLibraryCsv();
    for (auto _ : state) benchmark::DoNotOptimize(loadVehicleLibrary(KORVANE_VEHICLE_LIBRARY, path).models().size());
    std::remove(path);
}
BENCHMARK(BM_LoadUserLibraryAtItsCap)->Unit(benchmark::kMillisecond);

// The closest names to an unknown model of the longest name taken, over that library.
void BM_ClosestNamesInLibraryAtItsCap(benchmark::State& state) {
    const VehicleLibrary library = parseVehicleLibrary(capLibraryCsv(), "vehicles.csv");
    const std::string unknown(vehicleNameLengthLimit, 'M');
    for (auto _ : state) benchmark::DoNotOptimize(library.closestNames(unknown, 3));
}
BENCHMARK(BM_ClosestNamesInLibraryAtItsCap)->Unit(benchmark::kMillisecond);

}  // namespace
