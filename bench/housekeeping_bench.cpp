// Purge and optimize over a club of 10,000 members and 1,000,000 rounds, each on a fresh copy
// of the demo working directory: VORNGS12 purging the half of the rounds played before a
// cut-off date (archive included) in a pseudo-terminal, and OPTIMIZE of the round file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_demo.h"
#include "platform/indexed_file.h"
#include "platform/system.h"
#include "shared/data_files.h"
#include "tests/e2e/pty_harness.h"

extern char** environ;

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr long kRounds = 1000000;

std::string Demo() { return DemoDir("programs", 10000, kRounds); }

// A fresh copy of every file of the demo directory in |dir|.
void FreshCopy(const std::string& demo, const std::string& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(demo)) {
    if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
  }
}

// The date played (entry form MMDDYYYY) of the round at |position| in date-played order:
// about |position| rounds were played before it.
std::string CutOffAt(const std::string& dir, long position) {
  auto store = platform::NewDiskIndexedFileStore();
  std::unique_ptr<platform::IndexedFile> file;
  if (!store->Open(dir + "/GOLFSTAT.DAT", 114, shared::KeySpecOf(shared::DataFile::kRounds), &file)
           .ok()) {
    return "";
  }
  std::string record;
  platform::FileStatus status = file->Start(1, platform::Relation::kNotLess, "");
  for (long n = 0; status.ok() && n <= position; ++n) status = file->ReadNext(&record);
  if (!status.ok()) return "";
  const std::string stored = record.substr(5, 8);
  return stored.substr(4, 4) + stored.substr(0, 4);
}

double Seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// The processor time (user and system) of every child ended and waited for so far: on a
// machine busy with other work it tells what the program itself took.
void BM_PurgeHalfTheRounds(benchmark::State& state) {
  const std::string demo = Demo();
  const std::string dir = (fs::path(demo).parent_path() / "housekeeping-purge").string();
  const std::string cut_off = CutOffAt(demo, kRounds / 2);
  if (cut_off.empty()) {
    state.SkipWithError("cannot read the demo round file");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    FreshCopy(demo, dir);
    const double cpu_before = bench::ChildrenCpuSeconds();
    e2e::RunOptions options;
    options.program = platform::InstallationDirectory() + "/VORNGS12";
    options.args = {"(+5)"};
    options.working_dir = dir;
    auto p = e2e::PtyProgram::Start(options);
    if (!p || !p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3, 10000)) {
      state.SkipWithError("VORNGS12 did not show its criteria");
      break;
    }
    p->Type(cut_off + "\rN\r");
    if (!p->WaitFor("Start Purge?  (Y/N):", 23, 3, 10000)) {
      state.SkipWithError("no start prompt");
      break;
    }
    state.ResumeTiming();
    const auto start = Clock::now();
    p->Type("Y\r");
    if (!p->WaitForText("Rounds?  (Y/N):", 120000)) {
      state.SkipWithError("no confirmation");
      break;
    }
    const auto counted = Clock::now();
    p->Type("Y\r");
    if (!p->WaitFor("Purging Rounds...", 20, 22, 120000)) {
      state.SkipWithError("the archive was not written");
      break;
    }
    const auto archived = Clock::now();
    if (!p->WaitFor("DONE!", 23, 54, 120000)) {
      state.SkipWithError("the purge did not end");
      break;
    }
    const auto done = Clock::now();
    state.PauseTiming();
    state.counters["counting_s"] = Seconds(start, counted);
    state.counters["archive_s"] = Seconds(counted, archived);
    state.counters["deletes_s"] = Seconds(archived, done);
    state.counters["purged"] = ShownCount(p->TextAt(19, 42, 20));
    p->Enter();
    p->WaitExit(10000);
    // The whole run of VORNGS12, its start and criteria included.
    state.counters["program_cpu_s"] = bench::ChildrenCpuSeconds() - cpu_before;
    state.ResumeTiming();
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PurgeHalfTheRounds)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

// Runs |argv| in |dir| and waits; its exit code, and its peak resident memory.
int RunChild(const std::vector<std::string>& argv, const std::string& dir, long* max_rss_kb) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  pid_t pid = 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  fs::current_path(previous);
  if (rc != 0) return -1;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  *max_rss_kb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void BM_OptimizeTheRoundFile(benchmark::State& state) {
  const std::string demo = Demo();
  const std::string dir = (fs::path(demo).parent_path() / "housekeeping-optimize").string();
  for (auto _ : state) {
    state.PauseTiming();
    FreshCopy(demo, dir);
    const auto before = fs::file_size(dir + "/GOLFSTAT.DAT");
    const double cpu_before = bench::ChildrenCpuSeconds();
    state.ResumeTiming();
    long rss_kb = 0;
    const int code =
        RunChild({platform::InstallationDirectory() + "/OPTIMIZE", "GOLFSTAT.DAT"}, dir, &rss_kb);
    if (code != 0) {
      state.SkipWithError("OPTIMIZE did not end with 0");
      break;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(rss_kb) / 1024.0;
    state.counters["program_cpu_s"] = bench::ChildrenCpuSeconds() - cpu_before;
    state.counters["MB_before"] = static_cast<double>(before) / 1e6;
    state.counters["MB_after"] =
        static_cast<double>(fs::file_size(dir + "/GOLFSTAT.DAT")) / 1e6;
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_OptimizeTheRoundFile)->Iterations(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
