// What the fault suite's tests share: run sizes that the nightly scripts raise, seeded
// randomness, the programs and how each is launched, the full check of a working
// directory's data files, running the data tool (and killing it), and the processes of a
// terminal session.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shared/data_files.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"

namespace reliability {

// The number in environment variable |name|, or |ci_default| when it is unset or not a
// positive number. The CI run uses the defaults; scripts/soak.sh and the nightly run set
// PARSCRIBE_KILLS, PARSCRIBE_SOAK_KEYS and the like.
long Knob(const char* name, long ci_default);

// A random generator for one test: seeded from PARSCRIBE_SEED when set, else from the clock;
// the seed is printed, so a failing run can be repeated with PARSCRIBE_SEED.
std::mt19937_64 SeededRandom(const std::string& what);
// A whole number from |low| to |high| inclusive.
long Between(std::mt19937_64& random, long low, long high);

// One way the menu starts a child: the program and its switch list.
struct Launch {
  std::string program;                  // e.g. "VORNGS04"
  std::string switches;                 // e.g. "(+2+5)"
  std::vector<shared::DataFile> files;  // the data files it opens, in its order
  bool course_check = true;             // runs the course check at start
};
// Every child in every mode the menu uses, with the marker.
const std::vector<Launch>& ChildLaunches();
// True when |program| has been built (in e2e::BinDir()).
bool Built(const std::string& program);

// |options| with the program started through the fault launcher with |fault_options| (see
// programs/fault_launch.cpp: "--fsize", "N", "--no-dac-override", "--ignore-sigchld",
// "--unset", "NAME"); none
// leaves |options| as they are.
e2e::ChildOptions UnderFault(const std::vector<std::string>& fault_options,
                             e2e::ChildOptions options = {});

// Mounts a small file system of its own (tmpfs, in a mount namespace private to this test
// process and the programs it starts) on the empty directory |dir|, copies the files of
// |from| into it and fills it up until only |room| bytes are left. False when the system
// does not allow it (not root); nothing is changed then. Once mounted it stays for the
// rest of the process.
bool MountSmallDisk(const std::string& from, const std::string& dir, long room);

// The records of data file |file| at |path| by primary key, read through the store.
// Fails the test (and returns what it read) when the file cannot be read to its end.
std::map<std::string, std::string> ReadRecords(const std::string& path, shared::DataFile file);

// Checks the three data files of working directory |dir| as a program would rely on them:
// each passes the indexed file check (SQLite's integrity check, its stored layout, every
// key read in order), holds only records the programs can write (digits where digits
// belong, valid dates, the flag characters, upper-case names, the course totals agreeing
// with the pars), and no round is left without its member. Returns the faults, one per
// line, or "" when everything is sound. With |contents|, the records of every file that
// could be read are left there by file and primary key.
using FileContents = std::map<shared::DataFile, std::map<std::string, std::string>>;
std::string CheckDataFiles(const std::string& dir, FileContents* contents = nullptr);

// The outcome of a run of the data tool (or REBUILD).
struct ToolRun {
  int code = -1;  // exit code, 128 + signal when killed, -1 when it could not run
  std::string out;
  std::string err;
};
// Runs |argv| (argv[0] a path) in |dir|, its standard input from the file |input_path|
// ("" for none), and waits for it.
ToolRun RunTool(const std::vector<std::string>& argv, const std::string& dir,
                const std::string& input_path = "");
// Starts |argv| like RunTool without waiting; its output goes nowhere.
pid_t SpawnTool(const std::vector<std::string>& argv, const std::string& dir,
                const std::string& input_path);
// Waits for a spawned tool; its exit code, 128 + signal when killed. With |peak_kb|, the
// most memory it held at once (its peak resident set, in KiB).
int WaitTool(pid_t pid, long* peak_kb = nullptr);


// Sends one key chosen at random, weighted towards what the screens take: digits, letters
// (the answers Y, N, Q, S, R, C, H among them), Enter, Esc, F1-F7 and the previous-field key,
// with editing keys, F8-F12, blanks and punctuation now and then. Returns a short name of
// the key (for logs).
std::string SendRandomKey(e2e::PtyProgram& p, std::mt19937_64& random);
// Sends one control character (Ctrl-C, Ctrl-Z, Ctrl-\, Ctrl-S, Ctrl-Q, Ctrl-D, Tab, NUL): keys
// like others to a program that waits for a key, where a terminal in its usual modes would
// turn them into signals. Send it only while the program waits (see WaitIdle), not in a
// stream of keys that may outlast the program.
std::string SendControlKey(e2e::PtyProgram& p, std::mt19937_64& random);

// Waits until the program has taken what was sent and sleeps (waiting for a key or in a
// pause) or has ended; false when some process of its session still runs after
// |timeout_ms|: it hangs.
bool WaitIdle(e2e::PtyProgram& p, int timeout_ms = 10000);

// In VORNGS04 browsing by ID (just started): finds member |number|-|suffix|, asks for its
// deletion with F6 and answers Y; with |acknowledge|, the Enter after "DONE!" is typed
// ahead too. False (and a test failure) when a screen does not come.
bool AskMemberDelete(e2e::PtyProgram& p, const std::string& number, const std::string& suffix,
                     bool acknowledge = true);

// The path of the data tool and of REBUILD.
std::string DataTool();
std::string Rebuild();

// A member record (104 characters) and a complete round record (114) for test data;
// |number| 1-9999, |suffix| 1-9, |date| YYYYMMDD, |accounting| YYYYMMDD.
std::string MemberLine(int number, int suffix, const std::string& name);
std::string RoundLine(int number, int suffix, const std::string& date, char round_number,
                      const std::string& accounting = "20261212");

}  // namespace reliability
