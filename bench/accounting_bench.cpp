// Benchmark of the club's accounting reports over the demo club with 10,000 members and
// 1,000,000 rounds on disk (two years of play up to 12/12/2026, some 1,400 rounds entered a
// day). Each reads only the rounds of its period through its key:
//   RoundsAddedOneDay: the list of rounds added on 12/11/2026 (accounting date key);
//   BillingOneMonth:   the billing of every member for November 2026 (member ID +
//                      accounting date key), the report and the summary;
// each as the run alone (files open, no pages: what the key reads cost) and as the whole
// program in process (start-up, criteria walk, printed report to a file). The plain read of
// the whole round file in primary-key order is the scan they avoid.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_demo.h"
#include "billing/billing.h"
#include "billing/billing_run.h"
#include "platform/indexed_file.h"
#include "platform/system.h"
#include "platform/text_file.h"
#include "rounds_added/added_run.h"
#include "rounds_added/rounds_added.h"
#include "shared/data_files.h"
#include "shared/program.h"
#include "shared/start_up.h"

namespace {

constexpr int kMembers = 10000;
constexpr long kRounds = 1000000;

std::string Dir() { return bench::DemoDir("programs", kMembers, kRounds); }

// Counts what a run tells it; shows nothing, never halts.
class CountingObserver : public shared::RunObserver {
 public:
  void Selected() override { ++selected; }
  void Showing(int, int, std::string, bool) override {}
  void HaltCheck() override {}
  [[noreturn]] void FileError(shared::DataFile, shared::FileOperation,
                              platform::FileStatus status) override {
    std::fprintf(stderr, "file error %s\n", status.str().c_str());
    std::exit(1);
  }
  long long selected = 0;
};

// The program |name| over the demo directory with a memory terminal that never halts: the
// data files opened as the program opens them, for a run alone.
struct OpenProgram {
  explicit OpenProgram(const std::string& dir)
      : store(platform::NewDiskIndexedFileStore()),
        text_files(platform::NewDiskTextFiles()),
        clock(platform::NewSystemClock()),
        program("BENCH", terminal, *store, *text_files, *clock) {
    std::filesystem::current_path(dir);
    shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers});
  }
  bench::NoHaltTerminal terminal;
  std::unique_ptr<platform::IndexedFileStore> store;
  std::unique_ptr<platform::TextFiles> text_files;
  std::unique_ptr<platform::Clock> clock;
  shared::Program program;
};

void BM_RoundsAddedOneDayRun(benchmark::State& state) {
  const std::string dir = Dir();
  const std::filesystem::path previous = std::filesystem::current_path();
  OpenProgram open(dir);
  const rounds_added::Period period{"12112026", "12112026"};
  long long rows = 0;
  for (auto _ : state) {
    CountingObserver observer;
    rows = 0;
    rounds_added::RunRoundsAdded(open.program.rounds(), open.program.members(), period, observer,
                                 nullptr, [&rows](const std::vector<std::string>&) { ++rows; });
    state.counters["rounds"] = static_cast<double>(observer.selected);
  }
  std::filesystem::current_path(previous);
}
BENCHMARK(BM_RoundsAddedOneDayRun)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BillingOneMonthRun(benchmark::State& state) {
  const std::string dir = Dir();
  const std::filesystem::path previous = std::filesystem::current_path();
  OpenProgram open(dir);
  billing::Criteria criteria;
  criteria.start_number = "0001";
  criteria.start_suffix = "1";
  criteria.stop_number = "9999";
  criteria.stop_suffix = "9";
  criteria.begin_date = "11012026";
  criteria.end_date = "11302026";
  criteria.fee_9 = 1250;
  criteria.fee_18 = 2375;
  for (auto _ : state) {
    CountingObserver observer;
    long long members = 0;
    const billing::Bill club =
        billing::RunBilling(open.program.rounds(), open.program.members(), criteria, observer,
                            nullptr, nullptr, &members);
    state.counters["rounds"] = static_cast<double>(observer.selected);
    state.counters["members"] = static_cast<double>(members);
    state.counters["amount"] = static_cast<double>(club.amount / 100);
  }
  std::filesystem::current_path(previous);
}
BENCHMARK(BM_BillingOneMonthRun)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program in process: start-up, |keys| on the criteria screen, the printed report.
void RunProgram(benchmark::State& state, const char* name, bench::ReportProgram run,
                const char* switches, const std::string& keys) {
  bench::RunReportInProcess(state, Dir(), name, run, switches, keys + "<Enter>", 25);
}

void BM_RoundsAddedOneDayProgram(benchmark::State& state) {
  RunProgram(state, "VORNGS03", rounds_added::RunWithPrintDevice, "(+5)",
             "12112026<Enter><Enter>Y<Enter>");
}
BENCHMARK(BM_RoundsAddedOneDayProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr char kBillingKeys[] =
    "1<Enter>1<Enter>9999<Enter>9<Enter>11012026<Enter>11302026<Enter>12.50<Enter>23.75<Enter>"
    "Y<Enter>";

void BM_BillingReportOneMonthProgram(benchmark::State& state) {
  RunProgram(state, "VORNGS11", billing::RunWithPrintDevice, "(+1+5)", kBillingKeys);
}
BENCHMARK(BM_BillingReportOneMonthProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BillingSummaryOneMonthProgram(benchmark::State& state) {
  RunProgram(state, "VORNGS11", billing::RunWithPrintDevice, "(+2+5)", kBillingKeys);
}
BENCHMARK(BM_BillingSummaryOneMonthProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

// The scan the keys avoid: every round read in primary-key order.
void BM_ScanWholeRoundFile(benchmark::State& state) {
  const std::string dir = Dir();
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::IndexedFile> rounds;
  const shared::DataFileLayout& layout = shared::LayoutOf(shared::DataFile::kRounds);
  if (!store->Open(dir + "/" + std::string(layout.name), layout.record_length,
                   shared::KeySpecOf(shared::DataFile::kRounds), &rounds)
           .exact_ok()) {
    state.SkipWithError("cannot open GOLFSTAT.DAT");
    return;
  }
  for (auto _ : state) {
    long records = 0;
    std::string record;
    if (rounds->Start(0, platform::Relation::kNotLess, "").exact_ok()) {
      while (rounds->ReadNext(&record).ok()) ++records;
    }
    state.counters["rounds"] = static_cast<double>(records);
  }
}
BENCHMARK(BM_ScanWholeRoundFile)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
