// Benchmark of the golf round detail report over the demo club with 2,000 members and
// 1,000,000 rounds on disk, every round selected and printed in the standard format to a
// report file. Two variants:
//   InProcess: VORNGS07's Run on an in-memory screen with the system clock (the files, the
//              selection, the print lines and the throttled run display);
//   RealTerminal: the real VORNGS07 program in a pseudo-terminal, from the start prompt's Y
//              to "DONE!" on the screen (adds the curses screen and the halt check's polls).
// The demo working directory is made once by the data tool's demo builder and kept in a
// cache folder (PARSCRIBE_BENCH_CACHE, default <temp>/parscribe-bench-cache).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "bench/bench_demo.h"
#include "detail_report/detail_report.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/program.h"

namespace {

constexpr int kMembers = 2000;
constexpr long kRounds = 1000000;
// Every member, every date the demo plays on, every flag Y, the standard format, Y.
constexpr char kCriteriaKeys[] =
    "1<Enter>1<Enter>9999<Enter>9<Enter>01011980<Enter>12312079<Enter>"
    "Y<Enter>Y<Enter>Y<Enter>Y<Enter>Y<Enter>Y<Enter>S<Enter>Y<Enter>";

std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

void BM_DetailReportInProcess(benchmark::State& state) {
  bench::RunReportInProcess(state, bench::DemoDir("detail-report", kMembers, kRounds), "VORNGS07",
                            detail_report::RunWithPrintDevice, "(+5)",
                            std::string(kCriteriaKeys) + "<Enter>", 25);
  state.counters["rounds_per_s"] =
      benchmark::Counter(static_cast<double>(kRounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DetailReportInProcess)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The floor: every member and every round read in key order, nothing else.
void BM_ReadFilesOnly(benchmark::State& state) {
  const std::string dir = bench::DemoDir("detail-report", kMembers, kRounds);
  auto store = platform::NewDiskIndexedFileStore();
  long records = 0;
  for (auto _ : state) {
    records = 0;
    for (shared::DataFile file : {shared::DataFile::kMembers, shared::DataFile::kRounds}) {
      std::unique_ptr<platform::IndexedFile> opened;
      const shared::DataFileLayout& layout = shared::LayoutOf(file);
      if (!store->Open(dir + "/" + std::string(layout.name), layout.record_length,
                       shared::KeySpecOf(file), &opened).exact_ok()) {
        state.SkipWithError("cannot open the data files");
        return;
      }
      std::string record;
      if (!opened->Start(0, platform::Relation::kNotLess, "").exact_ok()) continue;
      while (opened->ReadNext(&record).ok()) ++records;
    }
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ReadFilesOnly)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_DetailReportRealTerminal(benchmark::State& state) {
  const std::string dir = bench::DemoDir("detail-report", kMembers, kRounds);
  const std::string print_path = dir + "/BENCH.PRN";
  // Everything up to the start prompt is typed outside the timing.
  bench::RunRealTerminal(state, dir, "VORNGS07", "(+5)", "F1=PREV-F   F4=QUIT",
                         "1\r1\r9999\r9\r01011980\r12312079\rY\rY\rY\rY\rY\rY\rS\r", print_path, 25);
  state.counters["print_MB"] = static_cast<double>(FileSize(print_path)) / 1e6;
  std::filesystem::remove(print_path);
}
BENCHMARK(BM_DetailReportRealTerminal)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
