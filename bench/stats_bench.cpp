// Benchmark of the statistics reports over the demo club of 10,000 members and 1,000,000
// rounds on disk (the programs benchmark's cache, programs-10000x1000000): the hole summary
// (VORNGS08) for the club and by member, and the rounds summary (VORNGS09) in the standard
// and the expanded format, every round selected, each as the real program in a
// pseudo-terminal from the start prompt's Y to "DONE!", printing to a report file.
// Counters: the rounds selected as the run display shows them, the report file's size and
// the program's peak resident memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_demo.h"

namespace {

constexpr int kMembers = 10000;
constexpr long kRounds = 1000000;

// Every member (blank member numbers), every date, every tee area, then the choice.
constexpr const char* kHoleCriteria[] = {
    "\r\r\r\r01011980\r12312079\rY\rY\rY\rC\r",  // for the club
    "\r\r\r\r01011980\r12312079\rY\rY\rY\rM\r",  // by member
};
// The same with every round type, then the format.
constexpr const char* kRoundsCriteria[] = {
    "\r\r\r\r01011980\r12312079\rY\rY\rY\rY\rY\rY\rS\r",  // standard
    "\r\r\r\r01011980\r12312079\rY\rY\rY\rY\rY\rY\rE\r",  // expanded
};

void RunReport(benchmark::State& state, const char* program, const char* criteria) {
  const std::string dir = bench::DemoDir("programs", kMembers, kRounds);
  const std::string print_path = dir + "/STATS-BENCH.PRN";
  bench::RunRealTerminal(state, dir, program, "(+5)", "F1=PREV-F   F4=QUIT", criteria,
                         print_path, 25);
  std::error_code error;
  const auto size = std::filesystem::file_size(print_path, error);
  state.counters["print_MB"] = error ? 0.0 : static_cast<double>(size) / 1e6;
  std::filesystem::remove(print_path, error);
}

void BM_HoleSummary(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "club" : "by member");
  RunReport(state, "VORNGS08", kHoleCriteria[state.range(0)]);
}
BENCHMARK(BM_HoleSummary)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

void BM_RoundsSummary(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "standard" : "expanded");
  RunReport(state, "VORNGS09", kRoundsCriteria[state.range(0)]);
}
BENCHMARK(BM_RoundsSummary)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
