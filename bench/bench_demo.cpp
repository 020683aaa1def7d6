// The demo working directories and helpers of the program benchmarks.
#include "bench/bench_demo.h"

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/indexed_file.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/text_file.h"
#include "shared/data_files.h"
#include "tests/e2e/pty_harness.h"
#include "tools/demo.h"

namespace bench {

namespace {

// True only when every file of kDataFiles opens with its record length and key spec. One refusal
// makes DemoDir build the directory again.
bool Opens(const std::string& dir) {
  auto store = platform::NewDiskIndexedFileStore();
  for (const shared::DataFileLayout& layout : shared::kDataFiles) {
    std::unique_ptr<platform::IndexedFile> file;
    if (!store->Open(dir + "/" + std::string(layout.name), layout.record_length,
                     shared::KeySpecOf(layout.file), &file)
             .ok()) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DemoDir(const std::string& prefix, int members, long rounds) {
  // The cache folder can be moved by the environment variable; otherwise it lies under the system
  // temporary directory.
  const char* cache = std::getenv("PARSCRIBE_BENCH_CACHE");
  const std::filesystem::path base =
      cache ? std::filesystem::path(cache)
            : std::filesystem::temp_directory_path() / "parscribe-bench-cache";
  // For example, prefix "programs" with 10000 members and 1000000 rounds gives
  // "<base>/programs-10000x1000000".
  const std::string path =
      (base / (prefix + "-" + std::to_string(members) + "x" + std::to_string(rounds))).string();
  // DATE.CTL is written last: its presence tells a complete directory. A directory made by
  // an earlier build whose files this store no longer opens is made afresh.
  if (!std::filesystem::exists(path + "/DATE.CTL") || !Opens(path)) {
    // A partial or stale directory is cleared first, so the demo builder starts from an empty
    // folder.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    tools::DemoOptions options;
    options.rounds = rounds;
    options.members = members;
    // The working date is in entry form MMDDYYYY; the benchmark periods end on the day before it.
    options.working_date = "12122026";
    auto store = platform::NewDiskIndexedFileStore();
    auto text_files = platform::NewDiskTextFiles();
    // Without the demo directory no benchmark can run, so a failed build ends the whole process
    // with code 1.
    if (!tools::MakeDemo(*store, *text_files, path, options, std::cerr, std::cerr)) {
      std::cerr << "cannot make the demo working directory " << path << "\n";
      std::exit(1);
    }
  }
  return path;
}

double ShownCount(const std::string& text) {
  // Every digit in the text is kept and all else is dropped: "  1,000,000" gives "1000000", that
  // is 1e6. Digits split by other signs join as well, so "12/11" gives 1211.
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits.empty() ? 0 : std::stod(digits);
}

int RunProgramOn(platform::Terminal& terminal, const char* name,
                 const std::function<int(shared::Program&)>& run) {
  auto store = platform::NewDiskIndexedFileStore();
  auto text_files = platform::NewDiskTextFiles();
  auto clock = platform::NewSystemClock();
  shared::Program program(name, terminal, *store, *text_files, *clock);
  // The run's return code goes through End, and End's result is the one returned.
  return program.End(run(program));
}

void RunInProcess(benchmark::State& state, const std::string& dir, const char* name,
                  const std::string& keys, int counter_col,
                  const std::function<int(shared::Program&)>& run) {
  // The program opens its files by bare names, so the directory is made current for the whole loop
  // and restored after it.
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    NoHaltTerminal terminal;
    terminal.Script(keys);
    if (RunProgramOn(terminal, name, run) != 0) {
      // A run that ends otherwise marks the benchmark as failed, but the loop keeps going.
      state.SkipWithError("the program did not end with 0");
    }
    state.counters["selected"] = ShownCount(terminal.TextAt(23, counter_col, 12));
  }
  std::filesystem::current_path(previous);
}

void RunReportInProcess(benchmark::State& state, const std::string& dir, const char* name,
                        ReportProgram run, const char* switches, const std::string& keys,
                        int counter_col) {
  const std::string print_path = dir + "/BENCH.PRN";
  RunInProcess(state, dir, name, keys, counter_col, [&](shared::Program& program) {
    // The file is removed before every run, so the size measured after the loop is that of the
    // last report alone.
    std::filesystem::remove(print_path);
    auto open = [&](std::unique_ptr<platform::PrintDevice>* device) {
      return platform::OpenPrinter(print_path, dir, device);
    };
    return run(program, shared::Switches::Parse(switches), open);
  });
  // The error_code overload makes a missing report count as 0 MB instead of throwing.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(print_path, error);
  state.counters["print_MB"] = error ? 0.0 : static_cast<double>(size) / 1e6;
  std::filesystem::remove(print_path);
}

long PeakRssKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The line reads "VmHWM:" followed by blanks, the number and " kB". atol skips the blanks and
    // stops at the unit. With no such line, or an unreadable file, the result is 0.
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

double ChildrenCpuSeconds() {
  // RUSAGE_CHILDREN counts only the children already waited for. Whole seconds and microseconds of
  // user and system time are summed separately.
  struct rusage usage {};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunRealTerminal(benchmark::State& state, const std::string& dir, const char* program,
                     const char* switches, const char* legend, const char* criteria,
                     const std::string& print_path, int counter_col) {
  for (auto _ : state) {
    // Start-up and criteria entry stay out of the timing; only the run after "Y" is timed.
    state.PauseTiming();
    if (!print_path.empty()) std::filesystem::remove(print_path);
    // The program's own processor time is the difference between this value and the one read after
    // its exit.
    const double cpu_before = ChildrenCpuSeconds();
    e2e::RunOptions options;
    options.program = platform::InstallationDirectory() + "/" + program;
    options.args = {switches};
    options.working_dir = dir;
    if (!print_path.empty()) options.env = {{"PARSCRIBE_PRINTER", print_path}};
    auto p = e2e::PtyProgram::Start(options);
    if (!p || !p->WaitFor(legend, 23, 3, 60000)) {
      state.SkipWithError("no criteria screen");
      break;
    }
    p->Type(criteria);
    if (!p->WaitFor("Start Report?  (Y/N):", 23, 3, 60000)) {
      state.SkipWithError("no start prompt");
      break;
    }
    state.ResumeTiming();
    p->Type("Y\r");
    if (!p->WaitFor("DONE!", 23, 54, 600000)) {
      state.SkipWithError("the run did not end");
      break;
    }
    state.PauseTiming();
    state.counters["shown_selected"] = bench::ShownCount(p->TextAt(23, counter_col, 12));
    // The program is still waiting at the pause after "DONE!", so its status file can still be
    // read.
    state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb(p->pid())) / 1024.0;
    // Enter dismisses the pause and ends the program. WaitExit lets ChildrenCpuSeconds include the
    // program's processor time.
    p->Enter();
    p->WaitExit(60000);
    state.counters["program_cpu_s"] = ChildrenCpuSeconds() - cpu_before;
    state.ResumeTiming();
  }
}

}  // namespace bench
