// Tests of the pseudo-terminal harness against the pty_probe program: texts at positions,
// attributes, bells, keys as xterm sends them, resize, exit codes, the pinned environment,
// the fake date, and that a program's last output is never lost.
#include "tests/e2e/pty_harness.h"

#include <signal.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace e2e {
namespace {

std::unique_ptr<PtyProgram> Probe(std::vector<std::string> args, RunOptions options = {}) {
  options.program = TestBinDir() + "/pty_probe";
  options.args = std::move(args);
  return PtyProgram::Start(options);
}

TEST(PtyHarnessTest, ReadsTextAtPositionsAndTheExitCode) {
  auto p = Probe({"at", "5", "10", "Hello", "at", "25", "71", "LAST LINE", "at", "1", "1",
                  "╔══╗", "at", "2", "3", "x", "exit", "7"});
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->WaitFor("Hello", 5, 10));
  EXPECT_TRUE(p->WaitFor("LAST LINE", 25, 71));
  EXPECT_EQ(p->WaitExit(), 7);
  EXPECT_EQ(p->TextAt(1, 1, 4), "╔══╗");
  EXPECT_EQ(p->CellAt(1, 2).text, "═");
  EXPECT_EQ(p->CellAt(3, 3).text, " ");  // a cell never written reads as a blank
  EXPECT_EQ(p->Line(5), std::string(9, ' ') + "Hello" + std::string(66, ' '));
  EXPECT_EQ(p->TextAt(5, 9, 7), " Hello ");
  EXPECT_EQ(p->Cursor(), std::make_pair(2, 4));
  EXPECT_FALSE(p->running());
  EXPECT_NE(p->Screen().find("Hello"), std::string::npos);
}

TEST(PtyHarnessTest, WaitsFailWhenTheTextNeverComes) {
  auto p = Probe({"at", "3", "3", "Something", "wait"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Something", 3, 3));
  EXPECT_FALSE(p->WaitFor("Something", 3, 4, 100));
  EXPECT_FALSE(p->WaitForText("Nothing", 100));
  EXPECT_FALSE(p->WaitForLines({"", "", "  Something else"}, 1, 100));
  EXPECT_TRUE(p->WaitForLines({"", "", "  Something"}, 1, 100));
  EXPECT_EQ(p->WaitExit(100), -1);  // still waiting for its key
  EXPECT_TRUE(p->running());
  p->Type("x");
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST(PtyHarnessTest, ADiffMarksTheLinesThatDiffer) {
  auto p = Probe({"at", "1", "1", "SAME", "at", "2", "1", "ACTUAL", "exit", "0"});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(p->DiffLines({"SAME", "EXPECTED"}),
            "Screen lines 1 to 2 (- expected, + actual; trailing blanks ignored):\n"
            "    1 |SAME\n"
            "-   2 |EXPECTED\n"
            "+   2 |ACTUAL\n");
  std::string dump = p->FormatScreen();
  EXPECT_NE(dump.find("  2 |ACTUAL" + std::string(74, ' ') + "|"), std::string::npos) << dump;
}

TEST(PtyHarnessTest, KeepsWhatWasDrawnAfterItIsGone) {
  // A message and, in the same write, the legend that replaces it: the screen never holds
  // the message when the harness looks, yet it was drawn.
  auto p = Probe({"at", "23", "3", "Member Deleted!", "at", "23", "1", "F1=HELP   F4=EXIT     ",
                  "at", "24", "21", "W", "at", "24", "1", " Option Not Availabl", "at", "24",
                  "21", "e!", "at", "24", "1", "ENTER A SELECTION: ", "wait", "at", "23", "1", "\x1b[2KDONE", "wait", "exit", "0"});
  ASSERT_NE(p, nullptr);
  const PtyProgram::Mark start = PtyProgram::kStart;
  ASSERT_TRUE(p->WaitFor("F1=HELP", 23, 1));
  EXPECT_NE(p->TextAt(23, 3, 15), "Member Deleted!");
  EXPECT_TRUE(p->WaitShown("Member Deleted!", 23, 3, start));
  EXPECT_FALSE(p->WasShown("Member Deleted!", 23, 4, start));  // not at another column
  EXPECT_FALSE(p->WasShown("Member Deleted!", 22, 3, start));  // nor on another line
  EXPECT_TRUE(p->WasShown("          ", 10, 30, start));  // a line never drawn on is blank
  // A key's echo, a message written over it in two pieces, then the message half written
  // over: the message was whole between the writes.
  EXPECT_TRUE(p->WaitShown(" Option Not Available!", 24, 1, start));
  EXPECT_TRUE(p->WaitFor("ENTER A SELECTION: le!", 24, 1));

  // A mark: what is on the screen then counts; what was gone before it does not.
  ASSERT_TRUE(p->WaitBlockedOnKey());
  const PtyProgram::Mark legend = p->MarkNow();
  EXPECT_TRUE(p->WasShown("F1=HELP", 23, 1, legend));
  EXPECT_FALSE(p->WasShown("Member Deleted!", 23, 3, legend));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("DONE   ", 23, 1));
  EXPECT_TRUE(p->WasShown("F1=HELP", 23, 1, legend));
  EXPECT_FALSE(p->WaitShown("Member Deleted!", 23, 3, legend, 100));
  const PtyProgram::Mark done = p->MarkNow();
  EXPECT_FALSE(p->WasShown("F1=HELP", 23, 1, done));
  EXPECT_TRUE(p->WasShown("DONE", 23, 1, done));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST(PtyHarnessTest, WaitsUntilTheProgramBlocksReadingTheTerminal) {
  struct Case {
    const char* step;
    bool blocked;  // while the program is at |step|
  };
  const Case cases[] = {
      {"wait", true},        // a read of its standard input
      {"pollwait", true},    // a poll without a time limit
      {"timedpoll", false},  // looking for a key with a time limit: it will go on by itself
      {"spin", false},       // running
  };
  for (const Case& c : cases) {
    std::vector<std::string> steps = {"at", "1", "1", "READY", c.step};
    if (std::string(c.step) == "timedpoll") steps.push_back("60000");
    for (std::string step : {"at", "2", "1", "TAKEN", "wait", "exit", "0"}) steps.push_back(step);
    auto p = Probe(steps);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("READY", 1, 1)) << c.step;
    if (c.blocked) {
      EXPECT_TRUE(p->WaitBlockedOnKey()) << c.step;
    } else {
      EXPECT_FALSE(p->WaitBlockedOnKey(300)) << c.step;
    }
    // Once blocked after a key, everything drawn for it is on the screen, with no wait.
    p->Type("k");
    ASSERT_TRUE(p->WaitBlockedOnKey()) << c.step;
    EXPECT_EQ(p->TextAt(2, 1, 5), "TAKEN") << c.step;
    p->Type("k");
    EXPECT_EQ(p->WaitExit(), 0) << c.step;
    EXPECT_FALSE(p->BlockedOnKey()) << c.step;  // it has ended
  }
}

TEST(PtyHarnessTest, ReadsColoursAndAttributes) {
  struct Case {
    const char* sgr;
    int fg, bg;
    bool bold, reverse;
  };
  const Case cases[] = {
      {"0", -1, -1, false, false},       {"1", -1, -1, true, false},
      {"7", -1, -1, false, true},        {"34;47", 4, 7, false, false},
      {"1;37;44", 7, 4, true, false},    {"38;5;200;48;5;16", 200, 16, false, false},
      {"0;30;40", 0, 0, false, false},
  };
  std::vector<std::string> args;
  int line = 1;
  for (const Case& c : cases) {
    for (std::string step : {"sgr", c.sgr, "at", "", "1", "X", "sgr", "0"}) {
      args.push_back(step.empty() ? std::to_string(line++) : step);
    }
  }
  args.push_back("exit");
  args.push_back("0");
  auto p = Probe(args);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->WaitExit(), 0);
  line = 1;
  for (const Case& c : cases) {
    CellInfo cell = p->CellAt(line, 1);
    EXPECT_EQ(cell.text, "X") << "SGR " << c.sgr;
    EXPECT_EQ(cell.fg, c.fg) << "SGR " << c.sgr;
    EXPECT_EQ(cell.bg, c.bg) << "SGR " << c.sgr;
    EXPECT_EQ(cell.bold, c.bold) << "SGR " << c.sgr;
    EXPECT_EQ(cell.reverse, c.reverse) << "SGR " << c.sgr;
    EXPECT_EQ(p->CellAt(line, 2).fg, -1) << "after SGR 0, line " << line;
    ++line;
  }
}

TEST(PtyHarnessTest, CountsBells) {
  auto p = Probe({"bell", "at", "1", "1", "A\aB", "bell", "exit", "9"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 3);
  EXPECT_EQ(p->TextAt(1, 1, 2), "AB");  // the bell takes no cell
}

TEST(PtyHarnessTest, SendsKeysAsXtermDoes) {
  struct Case {
    const char* name;
    void (*press)(PtyProgram&);
    const char* normal;       // as read in normal cursor-key mode
    const char* application;  // as read once the program asked for application mode
  };
  const Case cases[] = {
      {"Enter", [](PtyProgram& p) { p.Enter(); }, "^M", "^M"},
      {"Esc", [](PtyProgram& p) { p.Esc(); }, "\\e", "\\e"},
      {"F1", [](PtyProgram& p) { p.F(1); }, "\\eOP", "\\eOP"},
      {"F2", [](PtyProgram& p) { p.F(2); }, "\\eOQ", "\\eOQ"},
      {"F3", [](PtyProgram& p) { p.F(3); }, "\\eOR", "\\eOR"},
      {"F4", [](PtyProgram& p) { p.F(4); }, "\\eOS", "\\eOS"},
      {"F5", [](PtyProgram& p) { p.F(5); }, "\\e[15~", "\\e[15~"},
      {"F6", [](PtyProgram& p) { p.F(6); }, "\\e[17~", "\\e[17~"},
      {"F7", [](PtyProgram& p) { p.F(7); }, "\\e[18~", "\\e[18~"},
      {"F8", [](PtyProgram& p) { p.F(8); }, "\\e[19~", "\\e[19~"},
      {"F12", [](PtyProgram& p) { p.F(12); }, "\\e[24~", "\\e[24~"},
      {"Up", [](PtyProgram& p) { p.Up(); }, "\\e[A", "\\eOA"},
      {"Down", [](PtyProgram& p) { p.Down(); }, "\\e[B", "\\eOB"},
      {"Right", [](PtyProgram& p) { p.Right(); }, "\\e[C", "\\eOC"},
      {"Left", [](PtyProgram& p) { p.Left(); }, "\\e[D", "\\eOD"},
      {"Home", [](PtyProgram& p) { p.Home(); }, "\\e[H", "\\eOH"},
      {"End", [](PtyProgram& p) { p.End(); }, "\\e[F", "\\eOF"},
      {"Backspace", [](PtyProgram& p) { p.Backspace(); }, "^?", "^?"},
      {"Delete", [](PtyProgram& p) { p.Delete(); }, "\\e[3~", "\\e[3~"},
      {"Type", [](PtyProgram& p) { p.Type("aZ9é"); }, "aZ9é", "aZ9é"},
  };
  for (bool application : {false, true}) {
    // DECCKM (ESC [ ? 1 h) is what curses sends with keypad mode on.
    auto p = application ? Probe({"at", "1", "1", "\x1b[?1h", "keys", "10"})
                         : Probe({"keys", "10"});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor("KEY 0:", 10, 1));
    int count = 0;
    for (const Case& c : cases) {
      c.press(*p);
      std::string expected = "KEY " + std::to_string(++count) + ":" +
                             (application ? c.application : c.normal) + " ";
      ASSERT_TRUE(p->WaitFor(expected, 10, 1))
          << c.name << (application ? " in application mode" : "");
    }
    p->Type("q");
    EXPECT_EQ(p->WaitExit(), 0);
  }
}

TEST(PtyHarnessTest, ResizeReachesTheProgramAndTheScreen) {
  RunOptions options;
  options.rows = 24;
  options.cols = 80;
  auto p = Probe({"size", "1", "waitresize", "2", "exit", "0"}, options);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("SIZE 24x80", 1, 1));
  ASSERT_TRUE(p->WaitFor("WAITING", 2, 1));
  p->Resize(30, 100);
  EXPECT_TRUE(p->WaitFor("SIZE 30x100", 2, 1));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(p->Line(30).size(), 100u);
}

TEST(PtyHarnessTest, KeepsTheLastOutputOfAProgramThatEndsAtOnce) {
  // A quarter of a megabyte written just before the end: all of it reaches the screen.
  auto p = Probe({"flood", "20000", "at", "1", "1", "DONE", "bell", "exit", "3"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(60000), 3);
  EXPECT_EQ(p->TextAt(1, 1, 4), "DONE");
  EXPECT_EQ(p->Line(24).substr(0, 12), "FLOOD 020000");
  EXPECT_EQ(p->bells(), 1);
}

TEST(PtyHarnessTest, ReportsADeathBySignal) {
  auto p = Probe({"signal", "15"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 128 + 15);
}

TEST(PtyHarnessTest, PinsTheEnvironment) {
  setenv("PARSCRIBE_PRINTER", "/tmp/should-not-reach-the-child", 1);
  setenv("PARSCRIBE_PAUSE_MS", "999", 1);
  setenv("SOME_OTHER_SETTING", "x", 1);
  RunOptions options;
  options.env = {{"PARSCRIBE_EXTRA", "given"}};
  auto p = Probe({"env", "TERM", "1", "env", "LANG", "2", "env", "LC_ALL", "3", "env", "TZ",
                  "4", "env", "PARSCRIBE_PAUSE_MS", "5", "env", "PARSCRIBE_PRINTER", "6", "env",
                  "SOME_OTHER_SETTING", "7", "env", "PARSCRIBE_EXTRA", "8", "env", "HOME", "9",
                  "exit", "0"},
                 options);
  unsetenv("PARSCRIBE_PRINTER");
  unsetenv("SOME_OTHER_SETTING");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(p->WaitForLines({"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                               "TZ=UTC", "PARSCRIBE_PAUSE_MS=20", "PARSCRIBE_PRINTER UNSET",
                               "SOME_OTHER_SETTING UNSET", "PARSCRIBE_EXTRA=given"}));
  const char* home = getenv("HOME");
  if (home != nullptr) {
    EXPECT_EQ(RightTrimmed(p->Line(9)), std::string("HOME=") + home);
  }
}

TEST(PtyHarnessTest, RunsInTheWorkingDirectory) {
  RunOptions options;
  options.working_dir = "/tmp";
  auto p = Probe({"cwd", "1", "exit", "0"}, options);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(RightTrimmed(p->Line(1)), "CWD /tmp");
}

TEST(PtyHarnessTest, FakesTheDateOfTheProgram) {
  for (const char* date : {"1979-06-30", "2026-12-12", "2080-01-01"}) {
    RunOptions options;
    options.fake_date = date;
    auto p = Probe({"date", "1", "exit", "0"}, options);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->WaitExit(), 0) << date;
    EXPECT_EQ(RightTrimmed(p->Line(1)), std::string("DATE ") + date);
  }
}

TEST(PtyHarnessTest, EmulatesTheAlternateScreen) {
  auto p = Probe({"at", "1", "1", "MAIN", "altscreen", "on", "at", "1", "1", "ALT", "wait",
                  "altscreen", "off", "exit", "0"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("ALT ", 1, 1));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(p->TextAt(1, 1, 4), "MAIN");
}

TEST(PtyHarnessTest, RefusesAProgramThatIsNotThere) {
  RunOptions options;
  options.program = TestBinDir() + "/no_such_program";
  EXPECT_EQ(PtyProgram::Start(options), nullptr);
  options.program = TestBinDir() + "/pty_probe";
  options.working_dir = "/no/such/directory";
  EXPECT_EQ(PtyProgram::Start(options), nullptr);
}

TEST(PtyHarnessTest, EndsAProgramStillRunningWhenDestroyed) {
  int pid;
  {
    auto p = Probe({"wait"});
    ASSERT_NE(p, nullptr);
    pid = p->pid();
    ASSERT_TRUE(p->running());
  }
  EXPECT_NE(kill(pid, 0), 0);  // killed and reaped: the process id is gone
}

}  // namespace
}  // namespace e2e
