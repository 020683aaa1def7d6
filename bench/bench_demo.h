// What the program benchmarks share: the demo working directory of a club size, made once by
// the data tool's demo builder and kept in a cache folder (PARSCRIBE_BENCH_CACHE, default
// <temp>/parscribe-bench-cache), a memory terminal on which no key ever waits for the halt
// check, the number a run display shows, and a report program timed in a pseudo-terminal.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "platform/memory_terminal.h"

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
