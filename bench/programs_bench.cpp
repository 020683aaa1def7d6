// Benchmarks of the programs on a club of 10,000 members and 1,000,000 rounds: every child
// program from its start to its first screen in a pseudo-terminal, the round number search
// and the save of a round, F1/F2 paging in the round browse and the member browse (the work
// between two keys), REBUILD of the round file, and the peak resident memory of every
// program on its main path. The demo working directory is made once by the data tool's demo
// builder and kept in a cache folder (PARSCRIBE_BENCH_CACHE, default
// <temp>/parscribe-bench-cache); the benchmarks that write work on a copy of it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_demo.h"
#include "members/member_program.h"
#include "platform/indexed_file.h"
#include "platform/memory_terminal.h"
#include "platform/system.h"
#include "platform/text_file.h"
#include "round_browse/round_browse.h"
#include "round_entry/round_context.h"
#include "round_entry/round_number.h"
#include "round_entry/save_round.h"
#include "shared/course_file.h"
#include "shared/data_files.h"
#include "shared/launch.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"
#include "shared/start_up.h"
#include "tests/e2e/pty_harness.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kMembers = 10000;
constexpr long kRounds = 1000000;

fs::path CacheDir() {
  const char* cache = std::getenv("PARSCRIBE_BENCH_CACHE");
  return cache ? fs::path(cache) : fs::temp_directory_path() / "parscribe-bench-cache";
}

// The demo working directory. Nothing here writes to it.
std::string DemoDir() { return bench::DemoDir("programs", kMembers, kRounds); }

// A fresh copy of the demo directory for the benchmarks that write (made once per run).
std::string ScratchDir() {
  static const std::string path = [] {
    const std::string demo = DemoDir();
    const std::string copy = (CacheDir() / "programs-scratch").string();
    fs::remove_all(copy);
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(demo)) {
      fs::copy_file(entry.path(), copy + "/" + entry.path().filename().string());
    }
    return copy;
  }();
  return path;
}

// Changes the working directory for the life of the object.
class InDir {
 public:
  explicit InDir(const std::string& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
  }
  ~InDir() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

void MinStatistic(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  });
  b->ComputeStatistics("max", [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
  });
}

// ---------------------------------------------------------------------------------------
// Launch to the first screen.

struct FirstScreen {
  const char* program;
  const char* switches;
  const char* title;
  int title_line, title_col;
  const char* ready;  // the last text painted (line 23, col 3), or null
  int cursor_line, cursor_col;  // the cursor on the first field (0: not checked)
};

const FirstScreen kFirstScreens[] = {
    {"VORNGS01", "(+3+5)", "*** ADD ROUNDS ***", 13, 31, nullptr, 7, 20},
    {"VORNGS02", "(+5)", ">> BROWSE ROUNDS <<", 13, 31, nullptr, 7, 20},
    {"VORNGS04", "(+1+5)", "*** ADD A MEMBER ***", 8, 31, nullptr, 10, 31},
    {"VORNGS04", "(+2+5)", ">>> BROWSE MEMBERS BY ID <<<", 8, 28, nullptr, 10, 31},
    {"VORNGS04", "(+3+5)", ">>> BROWSE MEMBERS BY NAME <<<", 8, 27, nullptr, 11, 31},
    {"VORNGS05", "(+5)", ">>> GOLF COURSE SETUP <<<", 5, 28,
     "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY", 0, 0},
    {"VORNGS06", "(+5)", ">>> COLOR SELECTION SCREEN <<<", 8, 26,
     "F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT", 0, 0},
    {"VORNGS07", "(+5)", "*** GOLF ROUND DETAIL REPORT ***", 8, 25, "F1=PREV-F   F4=QUIT", 0, 0},
    {"VORNGS10", "(+1+5)", "*** MEMBER LIST BY ID ***", 8, 28, "F4=QUIT", 0, 0},
    {"VORNGS13", "(+5)", "*** SYSTEM ANALYSIS ***", 8, 30, "F1=PREV-F   F4=QUIT", 0, 0},
};

e2e::RunOptions ProgramOptions(const std::string& program, const std::string& switches,
                               const std::string& dir) {
  e2e::RunOptions options;
  options.program = platform::InstallationDirectory() + "/" + program;
  options.args = {switches};
  options.working_dir = dir;
  return options;
}

// From the fork of the program to its first screen with the cursor on its first field.
void BM_LaunchToFirstScreen(benchmark::State& state) {
  const FirstScreen& screen = kFirstScreens[state.range(0)];
  state.SetLabel(std::string(screen.program) + " " + screen.switches);
  const std::string dir = DemoDir();
  for (auto _ : state) {
    const auto start = Clock::now();
    auto p = e2e::PtyProgram::Start(ProgramOptions(screen.program, screen.switches, dir));
    bool shown = p && p->WaitFor(screen.title, screen.title_line, screen.title_col, 10000);
    if (shown && screen.ready) shown = p->WaitFor(screen.ready, 23, 3, 10000);
    if (shown && screen.cursor_line) shown = p->WaitForCursor(screen.cursor_line, screen.cursor_col, 10000);
    const auto end = Clock::now();
    if (!shown) {
      state.SkipWithError("the first screen did not appear");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    state.counters["peak_rss_MB"] = static_cast<double>(bench::PeakRssKb(p->pid())) / 1024.0;
  }
}
BENCHMARK(BM_LaunchToFirstScreen)
    ->DenseRange(0, static_cast<int>(std::size(kFirstScreens)) - 1)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->Apply(MinStatistic)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// Per-key work in process: a memory terminal that times the work between two key waits.

class TimedTerminal : public platform::MemoryTerminal {
 public:
  platform::Key ReadKey() override {
    const auto entered = Clock::now();
    if (has_last_) work_.push_back({last_.code, Seconds(entered - returned_)});
    const platform::Key key = MemoryTerminal::ReadKey();  // the commit before the wait first
    returned_ = Clock::now();
    waits_.push_back({key.code, Seconds(returned_ - entered)});
    last_ = key;
    has_last_ = true;
    return key;
  }
  bool KeyWaiting() override { return false; }

  struct Timed {
    platform::KeyCode code;
    double seconds;
  };
  // The work after each key until the next key wait, and each wait's own cost (the commit).
  const std::vector<Timed>& work() const { return work_; }
  const std::vector<Timed>& waits() const { return waits_; }

 private:
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  platform::Key last_;
  bool has_last_ = false;
  Clock::time_point returned_;
  std::vector<Timed> work_;
  std::vector<Timed> waits_;
};

// Mean and maximum (in ms) of the timings of |code| in |timed|.
void Report(benchmark::State& state, const std::string& name,
            const std::vector<TimedTerminal::Timed>& timed, platform::KeyCode code) {
  std::vector<double> v;
  for (const auto& t : timed) {
    if (t.code == code) v.push_back(t.seconds * 1e3);
  }
  if (v.empty()) return;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  state.counters[name + "_n"] = static_cast<double>(v.size());
  state.counters[name + "_mean_ms"] = sum / static_cast<double>(v.size());
  state.counters[name + "_p99_ms"] = v[v.size() * 99 / 100];
  state.counters[name + "_max_ms"] = v.back();
}

constexpr int kPages = 2000;

std::string Repeat(const std::string& key, int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += key;
  return keys;
}

// Runs |run| in the demo directory on a timed terminal with |keys| typed and reports the
// work after each F1 and F2 and the commit before each wait.
void PageInProcess(benchmark::State& state, const char* name, const std::string& keys,
                   const std::function<int(shared::Program&)>& run) {
  InDir in_dir(DemoDir());
  setenv("PARSCRIBE_PAUSE_MS", "0", 1);
  for (auto _ : state) {
    TimedTerminal terminal;
    terminal.Script(keys);
    if (bench::RunProgramOn(terminal, name, run) != 0) {
      state.SkipWithError("the program did not end with 0");
    }
    Report(state, "F2", terminal.work(), platform::KeyCode::kF2);
    Report(state, "F1", terminal.work(), platform::KeyCode::kF1);
    Report(state, "wait_commit", terminal.waits(), platform::KeyCode::kF2);
  }
}

// VORNGS02: the rounds of member 1-1 found, then F2 2,000 times across members and F1 back.
void BM_RoundBrowsePaging(benchmark::State& state) {
  const std::string keys = "1<Enter>1<Enter><Enter>Y<Enter>" + Repeat("<F2>", kPages) +
                           Repeat("<F1>", kPages - 1) + "<Esc><Esc>Q<Enter>";
  PageInProcess(state, "VORNGS02", keys, [](shared::Program& program) {
    return round_browse::Run(program, shared::Switches::Parse("(+5)"));
  });
}
BENCHMARK(BM_RoundBrowsePaging)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// VORNGS04 by member ID (1-1) and by name (blank: the first name): F2 2,000 times, F1 back.
void BM_MemberBrowsePaging(benchmark::State& state) {
  const bool by_name = state.range(0) == 1;
  state.SetLabel(by_name ? "by name" : "by ID");
  const std::string keys = std::string(by_name ? "<Enter>" : "1<Enter>1<Enter>") +
                           Repeat("<F2>", kPages) + Repeat("<F1>", kPages - 1) +
                           "<F4><Esc>Q<Enter>";
  PageInProcess(state, "VORNGS04", keys, [by_name](shared::Program& program) {
    return members::Run(program, shared::Switches::Parse(by_name ? "(+3+5)" : "(+2+5)"));
  });
}
BENCHMARK(BM_MemberBrowsePaging)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// ---------------------------------------------------------------------------------------
// Round number search and save of a round, on a copy of the demo directory.

// The member IDs of the member file in key order.
std::vector<std::string> MemberIds(shared::MemberFile& members) {
  std::vector<std::string> ids;
  if (!members.Start(shared::kMemberIdKey, platform::Relation::kNotLess, "00000").exact_ok()) {
    return ids;
  }
  shared::MemberRecord member;
  while (members.ReadNext(&member).ok()) ids.push_back(member.member_number + member.member_suffix);
  return ids;
}

// A random member's eighteen-hole round on a random day of the demo's years, every hole
// filled, ready for the round number search.
shared::RoundRecord NewRound(const std::vector<std::string>& ids, std::minstd_rand& random) {
  shared::RoundRecord round;
  const std::string& id = ids[random() % ids.size()];
  round.member_number = id.substr(0, 4);
  round.member_suffix = id.substr(4, 1);
  char date[9];
  std::snprintf(date, sizeof date, "%04d%02d%02d", 2021 + static_cast<int>(random() % 6),
                1 + static_cast<int>(random() % 12), 1 + static_cast<int>(random() % 28));
  round.date_played = date;
  round.tee_area = std::string(1, static_cast<char>('1' + random() % 3));
  round.accounting_date = "20261212";
  for (int i = 0; i < 18; ++i) {
    round.score[i] = '4';
    round.putts[i] = '2';
    round.fairway[i] = '*';
    round.green[i] = ' ';
  }
  return round;
}

// state.range(0): 0 the search alone (reads on the primary key); 1 the search and the write
// of the round, left uncommitted (rolled back at the end); 2 the search and the save through
// the program's save prompt ("S", the write, "New Round Added!" and the commit, which waits
// for the disk: the round is durable before the message).
void BM_RoundSearchAndSave(benchmark::State& state) {
  const bool write = state.range(0) == 1;
  const bool save = state.range(0) == 2;
  state.SetLabel(save ? "search + save + commit" : write ? "search + write" : "search");
  InDir in_dir(ScratchDir());
  setenv("PARSCRIBE_PAUSE_MS", "0", 1);
  TimedTerminal terminal;
  auto store = platform::NewDiskIndexedFileStore();
  auto text_files = platform::NewDiskTextFiles();
  auto clock = platform::NewSystemClock();
  shared::Program program("VORNGS01", terminal, *store, *text_files, *clock);
  shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers,
                                  shared::DataFile::kCourse});
  program.KeyboardSetUp();
  const std::vector<std::string> ids = MemberIds(program.members());
  shared::CourseRecord course;
  if (ids.empty() || !program.course().Read("1", &course).exact_ok()) {
    state.SkipWithError("no members or no course");
    return;
  }
  round_entry::RoundContext context(program, '3', course);
  std::minstd_rand random(12345);
  long saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    context.round = NewRound(ids, random);
    if (save) terminal.Script("S<Enter>");
    state.ResumeTiming();
    platform::FileStatus status;
    if (round_entry::AssignRoundNumber(program.rounds(), '3', &context.round, &status) !=
        round_entry::RoundNumberResult::kAssigned) {
      continue;
    }
    if (save) {
      round_entry::EnterSavePrompt(context);
      ++saved;
    } else if (write) {
      if (!program.rounds().Write(context.round).ok()) {
        state.SkipWithError("the write failed");
        break;
      }
      ++saved;
    }
  }
  state.counters["saved"] = static_cast<double>(saved);
  program.End(write ? 9 : 0);  // 9: the uncommitted writes are rolled back
}
BENCHMARK(BM_RoundSearchAndSave)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// ---------------------------------------------------------------------------------------
// REBUILD of the round file, on a fresh copy of the demo's GOLFSTAT.DAT every time.

// Runs |argv| in |dir| and waits; its exit code, with its peak RSS in |*max_rss_kb|.
int RunChild(const std::vector<std::string>& argv, const std::string& dir, long* max_rss_kb) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  *max_rss_kb = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void BM_RebuildRoundFile(benchmark::State& state) {
  const std::string demo = DemoDir();
  const std::string dir = (CacheDir() / "programs-rebuild").string();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(demo + "/GOLFSTAT.DAT", dir + "/GOLFSTAT.DAT");
    state.ResumeTiming();
    long rss_kb = 0;
    const int code = RunChild({platform::InstallationDirectory() + "/REBUILD", "//q",
                               "GOLFSTAT.DAT", "/k:1+16:6+8d:1+4,5+1,17+8d:17+8d", "/i", "/v",
                               "/e"},
                              dir, &rss_kb);
    if (code != 0) {
      state.SkipWithError("REBUILD did not end with 0");
      break;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(rss_kb) / 1024.0;
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_RebuildRoundFile)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

// ---------------------------------------------------------------------------------------
// Peak resident memory of every program on its main path over the demo directory (the
// writing ones on the copy). The figure is VmHWM read just before the program is told to end.

struct MainPath {
  const char* name;
  const char* program;
  const char* switches;
  bool writes;
  // Drives the program; true when it reached the end of its main path.
  std::function<bool(e2e::PtyProgram&)> drive;
};

bool Paging(e2e::PtyProgram& p, const char* keys, int pages) {
  p.Type(keys);
  for (int i = 0; i < pages; ++i) p.F(2);
  for (int i = 0; i < pages; ++i) p.F(1);
  p.Settle(500);
  return true;
}

const MainPath kMainPaths[] = {
    {"menu to the menu screen", "VORNGS00", "", false,
     [](e2e::PtyProgram& p) {
       return p.WaitFor("Press <ESC> or <F4> to Quit", 23, 3, 10000);
     }},
    {"round entry: header with round number search", "VORNGS01", "(+3+5)", true,
     [](e2e::PtyProgram& p) {
       if (!p.WaitForCursor(7, 20, 10000)) return false;
       p.Type("1\r1\r12122026\r1\r");
       return p.WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3, 10000);
     }},
    {"round browse: 1,000 pages each way", "VORNGS02", "(+5)", false,
     [](e2e::PtyProgram& p) {
       if (!p.WaitForCursor(7, 20, 10000)) return false;
       p.Type("1\r1\r\r");
       if (!p.WaitFor("Begin Search? (Y/N):", 23, 3, 10000)) return false;
       return Paging(p, "Y\r", 1000);
     }},
    {"member browse by name: 1,000 pages each way", "VORNGS04", "(+3+5)", false,
     [](e2e::PtyProgram& p) {
       if (!p.WaitForCursor(11, 31, 10000)) return false;
       return Paging(p, "\r", 1000);
     }},
    {"member delete with its rounds", "VORNGS04", "(+2+5)", true,
     [](e2e::PtyProgram& p) {
       if (!p.WaitForCursor(10, 31, 10000)) return false;
       p.Type("1\r1\r");
       if (!p.WaitForText("F6=DELETE", 10000)) return false;
       p.F(6);
       if (!p.WaitFor("Delete This Record? (Y/N): ", 23, 3, 10000)) return false;
       p.Type("Y\r");
       if (!p.WaitFor("DONE!", 23, 54, 60000)) return false;
       p.Enter();
       return p.WaitFor("Member Deleted!", 23, 3, 10000);
     }},
    {"course setup", "VORNGS05", "(+5)", false,
     [](e2e::PtyProgram& p) {
       return p.WaitFor("F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY", 23, 3, 10000);
     }},
    {"colours", "VORNGS06", "(+5)", false,
     [](e2e::PtyProgram& p) {
       return p.WaitFor("F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT", 23, 3, 10000);
     }},
    {"detail report of every member, standard", "VORNGS07", "(+5)", false,
     [](e2e::PtyProgram& p) {
       if (!p.WaitFor("F1=PREV-F   F4=QUIT", 23, 3, 10000)) return false;
       p.Type("1\r1\r9999\r9\r01011980\r12312079\rY\rY\rY\rY\rY\rY\rS\r");
       if (!p.WaitFor("Start Report?  (Y/N):", 23, 3, 60000)) return false;
       p.Type("Y\r");
       return p.WaitFor("DONE!", 23, 54, 600000);
     }},
    {"member list by ID, expanded", "VORNGS10", "(+1+5)", false,
     [](e2e::PtyProgram& p) {
       if (!p.WaitFor("F4=QUIT", 23, 3, 10000)) return false;
       p.Type("E\r");
       if (!p.WaitFor("Start Report?  (Y/N):", 23, 3, 60000)) return false;
       p.Type("Y\r");
       return p.WaitFor("DONE!", 23, 54, 600000);
     }},
    {"system analysis of every round", "VORNGS13", "(+5)", false,
     [](e2e::PtyProgram& p) {
       if (!p.WaitFor("F1=PREV-F   F4=QUIT", 23, 3, 10000)) return false;
       p.Type("01011980\r12312079\r");
       if (!p.WaitFor("Start Report?  (Y/N):", 23, 3, 60000)) return false;
       p.Type("Y\r");
       return p.WaitFor("DONE!", 23, 54, 600000);
     }},
};

void BM_PeakMemory(benchmark::State& state) {
  const MainPath& path = kMainPaths[state.range(0)];
  state.SetLabel(std::string(path.program) + " " + path.name);
  const std::string dir = path.writes ? ScratchDir() : DemoDir();
  const std::string print_path = (CacheDir() / "programs-print.prn").string();
  for (auto _ : state) {
    e2e::RunOptions options = ProgramOptions(path.program, path.switches, dir);
    if (path.switches[0] == '\0') options.args.clear();
    options.env = {{"PARSCRIBE_PRINTER", print_path}};
    auto p = e2e::PtyProgram::Start(options);
    if (!p || !path.drive(*p)) {
      state.SkipWithError(("the main path did not complete:\n" + (p ? p->FormatScreen() : ""))
                              .c_str());
      break;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(bench::PeakRssKb(p->pid())) / 1024.0;
  }
  fs::remove(print_path);
}
BENCHMARK(BM_PeakMemory)
    ->DenseRange(0, static_cast<int>(std::size(kMainPaths)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
