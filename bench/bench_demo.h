// What the program benchmarks share: the demo working directory of a club size, made once by
// the data tool's demo builder and kept in a cache folder (PARSCRIBE_BENCH_CACHE, default
// <temp>/parscribe-bench-cache), a memory terminal on which no key ever waits for the halt
// check, the number a run display shows, a program run in process, and a report program
// timed in a pseudo-terminal.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/memory_terminal.h"
#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"

namespace bench {

// The demo working directory with |members| members and |rounds| rounds (working date
// 12/12/2026) under the cache folder as "<prefix>-<members>x<rounds>", made on first use.
// Ends the process when it cannot be made.
std::string DemoDir(const std::string& prefix, int members, long rounds);

// The memory terminal, with no key ever waiting for the halt check.
class NoHaltTerminal : public platform::MemoryTerminal {
 public:
  bool KeyWaiting() override { return false; }
};

// The number shown in |text| ("1,000,000"), blanks and commas left out; 0 when none.
double ShownCount(const std::string& text);

// Program |name| on |terminal|, with the files on disk and the system clock, run by |run| (a
// program's Run) to its end; the program's end code.
int RunProgramOn(platform::Terminal& terminal, const char* name,
                 const std::function<int(shared::Program&)>& run);

// Runs |run| (a program's Run) as program |name| in |dir| (the current directory meanwhile)
// on a NoHaltTerminal with |keys| typed, at every iteration of |state|: start-up, criteria
// and the run, each file opened by the program. Counter "selected": the count shown at
// (23, |counter_col|). The benchmark stops with an error when the program ends otherwise
// than with 0.
void RunInProcess(benchmark::State& state, const std::string& dir, const char* name,
                  const std::string& keys, int counter_col,
                  const std::function<int(shared::Program&)>& run);

// The same for a report program started with |switches| that prints to BENCH.PRN in |dir|
// (removed before each run and after the last). Counter "print_MB": the last report's size.
using ReportProgram = int (*)(shared::Program&, const shared::Switches&,
                              const shared::PrintDeviceOpener&);
void RunReportInProcess(benchmark::State& state, const std::string& dir, const char* name,
                        ReportProgram run, const char* switches, const std::string& keys,
                        int counter_col);

// Peak resident memory of a running process in KB (VmHWM), 0 when unknown.
long PeakRssKb(int pid);
// Processor time (user and system) of the ended child processes waited for, in seconds.
double ChildrenCpuSeconds();

// Starts |program| (from the installation directory) with |switches| in |dir|, printing to
// |print_path| when not empty, waits for |legend| on line 23, types |criteria| outside the
// timing, then times "Y" at the start prompt until "DONE!". Counters "shown_selected": the
// count shown at line 23, column |counter_col|; "peak_rss_MB": the program's peak resident
// memory at "DONE!"; "program_cpu_s": the processor time of the whole program (start-up,
// criteria, run), which a busy machine does not stretch as it stretches the wall time.
void RunRealTerminal(benchmark::State& state, const std::string& dir, const char* program,
                     const char* switches, const char* legend, const char* criteria,
                     const std::string& print_path, int counter_col);

}  // namespace bench
