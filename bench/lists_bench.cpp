// Benchmarks of the system analysis over 1,000,000 rounds (2,000 members) and of the member
// list of 10,000 members printed to a report file, each beside the plain read of the file it
// scans, so the figures show how close the programs come to the speed of the files:
//   ReadRoundsByDate / ReadMembersByName: the file read in the program's key order through
//              the typed record files, and nothing else;
//   ...InProcess: the program's Run on an in-memory screen with the system clock (files,
//              counts or print lines, and the throttled run display);
//   ...RealTerminal: the real program in a pseudo-terminal, from the start prompt's Y to
//              "DONE!" on the screen (adds the curses screen and the halt check's polls).
// The demo working directories are made once and cached (bench_demo.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/analysis.h"
#include "bench/bench_demo.h"
#include "member_list/member_list.h"
#include "platform/indexed_file.h"
#include "shared/data_files.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"

namespace {

struct Demo {
  int members;
  long rounds;
};
constexpr Demo kAnalysisDemo{2000, 1000000};
constexpr Demo kMemberListDemo{10000, 20000};

std::string DemoDir(const Demo& demo) { return bench::DemoDir("lists", demo.members, demo.rounds); }

// Runs the working directory's data file |file| through |read| (which returns the records
// it read) once per iteration.
template <typename Read>
void ReadFile(benchmark::State& state, const Demo& demo, shared::DataFile file, Read read) {
  const std::string dir = DemoDir(demo);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    auto store = platform::NewDiskIndexedFileStore();
    std::unique_ptr<platform::IndexedFile> opened;
    if (!shared::OpenDataFile(*store, file, &opened).exact_ok()) {
      state.SkipWithError("cannot open the data file");
      break;
    }
    state.counters["records"] = static_cast<double>(read(std::move(opened)));
  }
  std::filesystem::current_path(previous);
}

void BM_ReadRoundsByDate(benchmark::State& state) {
  ReadFile(
      state, kAnalysisDemo, shared::DataFile::kRounds,
      [](std::unique_ptr<platform::IndexedFile> opened) {
        shared::RoundFile rounds(std::move(opened));
        long count = 0;
        if (!rounds.Start(shared::kRoundDatePlayedKey, platform::Relation::kNotLess, "19800101")
                 .exact_ok()) {
          return count;
        }
        shared::RoundRecord round;
        while (rounds.ReadNext(&round).ok()) ++count;
        return count;
      });
}
BENCHMARK(BM_ReadRoundsByDate)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_AnalysisInProcess(benchmark::State& state) {
  bench::RunInProcess(state, DemoDir(kAnalysisDemo), "VORNGS13",
                      "01011980<Enter>12312079<Enter>Y<Enter><Enter>", 25,
                      [](shared::Program& program) {
                        return analysis::Run(program, shared::Switches::Parse("(+5)"));
                      });
  state.counters["rounds_per_s"] =
      benchmark::Counter(static_cast<double>(kAnalysisDemo.rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnalysisInProcess)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_AnalysisRealTerminal(benchmark::State& state) {
  bench::RunRealTerminal(state, DemoDir(kAnalysisDemo), "VORNGS13", "(+5)", "F1=PREV-F   F4=QUIT",
                  "01011980\r12312079\r", "", 25);
}
BENCHMARK(BM_AnalysisRealTerminal)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ReadMembersByName(benchmark::State& state) {
  ReadFile(
      state, kMemberListDemo, shared::DataFile::kMembers,
      [](std::unique_ptr<platform::IndexedFile> opened) {
        shared::MemberFile members(std::move(opened));
        long count = 0;
        if (!members
                 .Start(shared::kMemberNameKey, platform::Relation::kGreater, std::string(30, ' '))
                 .exact_ok()) {
          return count;
        }
        shared::MemberRecord member;
        while (members.ReadNext(&member).ok()) ++count;
        return count;
      });
}
BENCHMARK(BM_ReadMembersByName)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemberListInProcess(benchmark::State& state) {
  // state.range(0): 0 standard, 1 expanded.
  const std::string keys = std::string(state.range(0) ? "E" : "S") + "<Enter>Y<Enter><Enter>";
  bench::RunReportInProcess(state, DemoDir(kMemberListDemo), "VORNGS10",
                            member_list::RunWithPrintDevice, "(+2+5)", keys, 21);
}
BENCHMARK(BM_MemberListInProcess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemberListRealTerminal(benchmark::State& state) {
  const std::string dir = DemoDir(kMemberListDemo);
  bench::RunRealTerminal(state, dir, "VORNGS10", "(+2+5)", "F4=QUIT", "S\r", dir + "/BENCH.PRN", 21);
  std::filesystem::remove(dir + "/BENCH.PRN");
}
BENCHMARK(BM_MemberListRealTerminal)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
