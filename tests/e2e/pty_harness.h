// End-to-end test harness: runs a real program in a pseudo-terminal (forkpty) with libvterm
// as the terminal emulator, sends keys, waits for texts at a line and column (on the screen
// now, or drawn at any moment since a mark), waits for the program to block reading the
// terminal, reads cells and their attributes, and collects the exit code.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

struct RunOptions {
  std::string program;                 // a name in build/bin (e.g. "VORNGS00") or a path
  std::vector<std::string> args;       // arguments after the program path
  std::string working_dir;             // the child's working directory
  std::vector<std::pair<std::string, std::string>> env;  // added to / overriding the pinned env
  int rows = 25;
  int cols = 80;
  std::string fake_date;               // "YYYY-MM-DD": the child's clock via faketime
};

struct CellInfo {
  std::string text;  // the character as UTF-8
  int fg = -1;       // palette index as libvterm reports it (-1 default)
  int bg = -1;
  bool bold = false;
  bool reverse = false;
};

// One program running in a pseudo-terminal. The environment is pinned: TERM=xterm-256color,
// LANG/LC_ALL=C.UTF-8, TZ=UTC, PARSCRIBE_PAUSE_MS=20, PARSCRIBE_PRINTER unset unless given;
// HOME, PATH and the sanitizer options are kept, everything else dropped. The emulator is an
// xterm with an alternate screen: what a program leaves there vanishes when it switches back.
// Keys are sent as xterm sends them (cursor keys follow the program's cursor-key mode).
class PtyProgram {
 public:
  ~PtyProgram();  // kills the child if it still runs
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Starts the program; nullptr (and a gtest failure message on stderr) when it cannot.
  static std::unique_ptr<PtyProgram> Start(const RunOptions& options);

  void Send(std::string_view bytes);  // raw bytes
  void Type(std::string_view text) { Send(text); }
  void Enter();
  void Esc();
  void F(int n);  // F1..F12 as xterm sends them
  void Up();
  void Down();
  void Left();
  void Right();
  void Home();
  void End();
  void Backspace();
  void Delete();
  void Resize(int rows, int cols);
  // Closes the terminal as a closed terminal window or a modem hang-up would: the programs
  // on it get SIGHUP and end of input. The screen keeps what was shown until then.
  void HangUp();

  // Waits until |text| stands at (line, col) (1-based); false on timeout.
  bool WaitFor(std::string_view text, int line, int col, int timeout_ms = 5000);
  // Waits until |text| stands anywhere on the screen.
  bool WaitForText(std::string_view text, int timeout_ms = 5000);
  // Waits until lines first_line, first_line + 1, ... read |expected| (trailing blanks
  // ignored); on timeout prints a diff of the expected and actual lines and returns false.
  bool WaitForLines(const std::vector<std::string>& expected, int first_line = 1,
                    int timeout_ms = 5000);
  // Waits until the cursor stands at (line, col) (1-based); false on timeout (the screen with
  // the cursor is printed then).
  bool WaitForCursor(int line, int col, int timeout_ms = 5000);
  // Waits until |done| holds, looking again each time output arrives (|done| reads the
  // screen through this program); false on timeout (the screen is printed then).
  bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 5000);
  // Waits until the screen has not changed for |quiet_ms|. A quiet screen proves nothing on a
  // busy machine: to know that the program has done all it will do for the keys sent, use
  // WaitBlockedOnKey.
  void Settle(int quiet_ms = 150);

  // What was drawn. The harness keeps every change of every line since the start (of a line
  // that floods, its oldest changes are let go), so a text that stood on the screen only
  // for a moment (a message replaced after the clock pause) can still be checked once it
  // is gone.
  //
  // A point in that record: what is drawn from now on, and what is on the screen now.
  using Mark = long;
  // The program's start: everything it has drawn. A mark taken just after Start may come
  // after what the program drew at once.
  static constexpr Mark kStart = 0;
  Mark MarkNow();
  // True when |text| stood at (line, col) at some moment since |since| (the screen at the
  // mark included); waits for it up to |timeout_ms|. On timeout prints each state the line
  // had since the mark.
  bool WaitShown(std::string_view text, int line, int col, Mark since, int timeout_ms = 5000);
  // The same without waiting for more output than has arrived.
  bool WasShown(std::string_view text, int line, int col, Mark since) const;

  // True when the program has done all it can with the keys sent and waits for the next one:
  // some process of its session is blocked reading the terminal (a read without a time
  // limit, or a poll or select without one), no process of the session is running, in a
  // disk wait or about to take a signal (a resize), and no key sent is still unread. Everything it drew is on the screen then.
  // A program in its clock pause, or in the short wait that tells Esc from the start of a
  // function key, is not blocked on a key. False once the program has ended.
  bool BlockedOnKey();
  // Waits until BlockedOnKey holds; false on timeout (the screen is printed then) or when
  // the program ends first.
  bool WaitBlockedOnKey(int timeout_ms = 10000);

  std::string Line(int line) const;                        // the whole line, UTF-8
  std::string TextAt(int line, int col, int length) const;  // cells from (line, col)
  CellInfo CellAt(int line, int col) const;
  std::string Screen() const;                              // all lines joined by '\n'
  std::pair<int, int> Cursor() const;                      // (line, col), 1-based
  int bells() const;
  // The screen with line numbers, a column ruler, the cursor and the bell count, for failure
  // messages (the waits print it themselves when they time out).
  std::string FormatScreen() const;
  // |expected| against the screen from |first_line| on, line by line, marking differences.
  std::string DiffLines(const std::vector<std::string>& expected, int first_line = 1) const;

  // Waits for the program to end; its exit code, 128 + signal when killed, -1 on timeout.
  // Everything the program wrote before it ended is on the screen when this returns.
  int WaitExit(int timeout_ms = 5000);
  bool running();
  int pid() const;

 private:
  PtyProgram();
  struct State;
  std::unique_ptr<State> state_;
};

// The folder of the built programs (PARSCRIBE_BIN, set by CTest; else build/bin beside the
// test binary's folder).
std::string BinDir();
// The folder of the test binaries and probe programs (PARSCRIBE_TEST_BIN, set by CTest; else
// the test binary's own folder).
std::string TestBinDir();
// |text| without its trailing blanks.
std::string RightTrimmed(std::string_view text);

// The processes of the terminal session led by |session_leader| (every program a PtyProgram
// starts leads its own session) that are still alive, zombies excepted.
std::vector<pid_t> SessionProcesses(pid_t session_leader);
// True while some process of that session is running or about to run (not asleep).
bool SessionRunning(pid_t session_leader);

}  // namespace e2e
