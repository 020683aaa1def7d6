// End-to-end tests of the curses terminal through the curses_probe program in a
// pseudo-terminal: box characters and colours on the real screen, keys as xterm sends them,
// type-ahead, the idle hook, resize, hand-over to a child, hang-up and too small a terminal.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/e2e/pty_harness.h"

namespace e2e {
namespace {

const std::string kTop = "╔" + [] {
  std::string s;
  for (int i = 0; i < 78; ++i) s += "═";
  return s;
}() + "╗";

std::unique_ptr<PtyProgram> StartProbe(RunOptions options = {}) {
  options.program = TestBinDir() + "/curses_probe";
  auto p = PtyProgram::Start(options);
  if (p != nullptr) {
    EXPECT_TRUE(p->WaitFor("NUMBER:", 10, 3)) << p->Screen();
    EXPECT_TRUE(p->WaitBlockedOnKey());  // the rest of the first screen is drawn by then
  }
  return p;
}

// The file into which the probe writes its count of idle hook calls.
class IdleFile {
 public:
  explicit IdleFile(const std::string& name)
      : path_(::testing::TempDir() + "/curses_probe_" + name + "_" +
              std::to_string(getpid())) {
    unlink(path_.c_str());
  }
  ~IdleFile() { unlink(path_.c_str()); }
  RunOptions Options() const {
    RunOptions options;
    options.env = {{"PROBE_IDLE_FILE", path_}};
    return options;
  }
  int Calls() const {
    std::ifstream in(path_);
    int n = 0;
    in >> n;
    return n;
  }

 private:
  std::string path_;
};

// The probe shows "KEY <class> <number> VALUE <value>" after every entry.
std::string Status(const std::string& key, const std::string& value) {
  return "KEY " + key + " VALUE " + value;
}

TEST(CursesTerminalE2eTest, DrawsBoxCharactersAndLine25WithTheCursorInTheField) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TextAt(1, 1, 80), kTop);
  EXPECT_EQ(p->TextAt(2, 1, 15), "║ CURSES PROBE ");
  EXPECT_EQ(p->CellAt(2, 80).text, "║");
  EXPECT_EQ(p->CellAt(24, 1).text, "╚");
  EXPECT_EQ(p->CellAt(24, 80).text, "╝");
  EXPECT_EQ(p->TextAt(25, 1, 7), "LINE 25");
  EXPECT_EQ(p->Cursor(), std::make_pair(10, 20));
  EXPECT_EQ(p->TextAt(10, 20, 4), "    ");
  EXPECT_TRUE(p->CellAt(10, 20).bold) << "entry fields are emphasised";
}

TEST(CursesTerminalE2eTest, EndingKeysGiveTheirKeyStatusAndOtherKeysDoNothing) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  struct Row {
    const char* what;
    void (*send)(PtyProgram&);
    std::string expected;
  } const rows[] = {
      {"Enter", [](PtyProgram& q) { q.Type("5"); q.Enter(); }, Status("0 0", "0005")},
      {"Esc", [](PtyProgram& q) { q.Type("12"); q.Esc(); }, Status("1 0", "0012")},
      {"F1", [](PtyProgram& q) { q.F(1); }, Status("1 1", "0000")},
      {"F4", [](PtyProgram& q) { q.Type("4"); q.F(4); }, Status("1 4", "0004")},
      {"Up", [](PtyProgram& q) { q.Type("77"); q.Up(); }, Status("2 5", "0077")},
      {"F8, F12, Down, Tab and Ctrl-C do nothing",
       [](PtyProgram& q) {
         q.Type("1");
         q.F(8);
         q.F(12);
         q.Down();
         q.Send("\t\x03");
         q.Type("2");
         q.Enter();
       },
       Status("0 0", "0012")},
      {"editing keys",
       [](PtyProgram& q) {
         q.Type("123");
         q.Home();
         q.Delete();
         q.End();
         q.Type("9");
         q.Left();
         q.Backspace();
         q.Right();
         q.Enter();
       },
       Status("0 0", "0029")},
      {"F2", [](PtyProgram& q) { q.F(2); }, Status("1 2", "0000")},
      {"F3", [](PtyProgram& q) { q.F(3); }, Status("1 3", "0000")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.send(*p);
    EXPECT_TRUE(p->WaitFor(row.expected, 12, 3, 3000)) << p->Screen();
    // Clear the status line for the next row with an entry of a distinct value.
    p->Type("8888");
    p->Enter();
    ASSERT_TRUE(p->WaitFor(Status("0 0", "8888"), 12, 3)) << p->Screen();
  }
  p->F(7);
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST(CursesTerminalE2eTest, EscAloneEndsTheEntryWithoutAnotherKey) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  p->Esc();
  EXPECT_TRUE(p->WaitFor(Status("1 0", "0000"), 12, 3)) << p->Screen();
}

// The key sequences of the xterm, VT220, Linux console and rxvt families all work whatever
// the terminal type says; an escape sequence nobody knows is dropped whole with the bell and
// never read as Esc followed by letters.
TEST(CursesTerminalE2eTest, KeySequencesOfTheCommonTerminalsWorkUnderEveryTerminalType) {
  struct Row {
    const char* what;
    std::string keys;
    std::string expected;
    int bells;
  } const rows[] = {
      {"xterm F2", "\x1bOQ", Status("1 2", "0000"), 0},
      {"rxvt F2", "\x1b[12~", Status("1 2", "0000"), 0},
      {"Linux console F2", "\x1b[[B", Status("1 2", "0000"), 0},
      {"Linux console F1", "\x1b[[A", Status("1 1", "0000"), 0},
      {"rxvt F4", "\x1b[14~", Status("1 4", "0000"), 0},
      {"Up, normal mode", "\x1b[A", Status("2 5", "0000"), 0},
      {"Up, application mode", "\x1bOA", Status("2 5", "0000"), 0},
      {"Home of VT220 and the Linux console", "12\x1b[1~3\r", Status("0 0", "0032"), 0},
      {"rxvt Home and End", "12\x1b[7~\x1b[8~3\r", Status("0 0", "0123"), 0},
      {"xterm Home and End", "12\x1b[H\x1bOF3\r", Status("0 0", "0123"), 0},
      {"Page Up, Page Down and F9 do nothing", "1\x1b[5~\x1b[6~\x1b[20~2\r",
       Status("0 0", "0012"), 0},
      {"unknown sequences", "1\x1b[99~\x1b[1;99Q\x1bOz2\r", Status("0 0", "0012"), 3},
  };
  for (const char* term : {"xterm-256color", "linux", "rxvt", "vt220"}) {
    RunOptions options;
    options.env = {{"TERM", term}};
    auto p = StartProbe(options);
    ASSERT_NE(p, nullptr);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(term) + ": " + row.what);
      const int bells = p->bells();
      p->Send(row.keys);
      EXPECT_TRUE(p->WaitFor(row.expected, 12, 3, 3000)) << p->Screen();
      ASSERT_TRUE(p->WaitBlockedOnKey());
      EXPECT_EQ(p->bells() - bells, row.bells);
      // Clear the status line for the next row with an entry of a distinct value.
      p->Type("8888\r");
      ASSERT_TRUE(p->WaitFor(Status("0 0", "8888"), 12, 3)) << p->Screen();
    }
  }
}

TEST(CursesTerminalE2eTest, KeysTypedAheadAreAllKept) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  p->Send("1\r22\r333\r4444\r5\x1bOQ");  // the last entry ends with F2
  EXPECT_TRUE(p->WaitFor("LOG 0001 0022 0333 4444 0005", 13, 3)) << p->Screen();
  EXPECT_TRUE(p->WaitFor(Status("1 2", "0005"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, KeysTypedBeforeTheTerminalIsSetUpAreKept) {
  RunOptions options;
  options.program = TestBinDir() + "/curses_probe";
  auto p = PtyProgram::Start(options);
  ASSERT_NE(p, nullptr);
  p->Send("31\r");
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0031"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, IdleHookRunsBeforeWaitingForAKey) {
  IdleFile idle("idle");
  auto p = StartProbe(idle.Options());
  ASSERT_NE(p, nullptr);
  const int before = idle.Calls();
  EXPECT_GE(before, 1);
  p->Type("3");
  p->Enter();
  ASSERT_TRUE(p->WaitFor(Status("0 0", "0003"), 12, 3));
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_GT(idle.Calls(), before);
}

TEST(CursesTerminalE2eTest, ColourSetsAndTheirEmphasis) {
  struct Row {
    std::vector<std::string> args;
    int fg, bg;           // plain text as libvterm reports it (curses colour numbers)
    int emphasised_fg;    // emphasised text
  } const rows[] = {
      {{"7", "0"}, 7, 0, 7},
      {{"7", "1"}, 7, 4, 7},  // PC blue is curses colour 4
      {{"7", "3"}, 7, 6, 7},  // PC cyan is curses colour 6
      {{"7", "7"}, 7, 7, 4},  // white on white: emphasis in blue so that it can be read
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.args[0] + row.args[1]);
    RunOptions options;
    options.args = row.args;
    auto p = StartProbe(options);
    ASSERT_NE(p, nullptr);
    const CellInfo plain = p->CellAt(2, 3);
    EXPECT_EQ(plain.text, "C");
    EXPECT_EQ(plain.fg, row.fg);
    EXPECT_EQ(plain.bg, row.bg);
    EXPECT_FALSE(plain.bold);
    const CellInfo emphasised = p->CellAt(3, 3);
    EXPECT_EQ(emphasised.text, "E");
    EXPECT_EQ(emphasised.fg, row.emphasised_fg);
    EXPECT_EQ(emphasised.bg, row.bg);
    EXPECT_TRUE(emphasised.bold);
    EXPECT_EQ(p->CellAt(20, 40).bg, row.bg) << "the whole screen is cleared to the colours";
    p->F(7);
    EXPECT_EQ(p->WaitExit(), 0);
  }
}

TEST(CursesTerminalE2eTest, LineDrawingStandsInForBoxCharactersOutsideUtf8) {
  RunOptions options;
  options.env = {{"LANG", "C"}, {"LC_ALL", "C"}};
  auto p = StartProbe(options);
  ASSERT_NE(p, nullptr);
  // The terminal's line-drawing set has single lines only. (Outside UTF-8 curses draws
  // runs of a character with the repeat control, which the test emulator ends one cell
  // early at the right margin, so the corners at column 80 are not checked here.)
  EXPECT_EQ(p->TextAt(1, 1, 3), "┌──") << p->Screen();
  EXPECT_EQ(p->TextAt(5, 1, 3), "│  ");
  EXPECT_EQ(p->CellAt(5, 80).text, "│");
  EXPECT_EQ(p->TextAt(24, 1, 3), "└──");
}

TEST(CursesTerminalE2eTest, ResizeRepaintsTheScreen) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  p->Type("42");
  p->Resize(30, 100);
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_TRUE(p->WaitFor(kTop, 1, 1)) << p->Screen();
  EXPECT_TRUE(p->WaitFor("LINE 25", 25, 1));
  EXPECT_EQ(p->TextAt(10, 20, 4), "42  ");
  p->Resize(24, 80);
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_TRUE(p->WaitFor(kTop, 1, 1)) << p->Screen();
  EXPECT_EQ(p->CellAt(24, 80).text, "╝");
  EXPECT_EQ(p->TextAt(2, 3, 12), "CURSES PROBE");
  p->Enter();
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0042"), 12, 3)) << p->Screen();
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_EQ(p->Cursor(), std::make_pair(10, 20)) << "back in the field for the next entry";
}

// A terminal made smaller than 80 x 24 while the program runs shows only the notice to
// enlarge it; keys typed meanwhile are kept, and the screen comes back whole.
TEST(CursesTerminalE2eTest, TooSmallATerminalShowsOnlyTheNoticeAndKeepsTheKeys) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  struct Size {
    int rows, cols;
    int notice_line, notice_col;
  } const sizes[] = {{20, 60, 10, 13}, {30, 79, 15, 22}, {23, 100, 12, 33}};
  std::string typed;
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
    p->Resize(size.rows, size.cols);
    ASSERT_TRUE(p->WaitFor("Enlarge the window to at least 80x24", size.notice_line,
                           size.notice_col));
    p->Type("4");
    typed += "4";
    ASSERT_TRUE(p->WaitBlockedOnKey());
    int lines_with_text = 0;
    for (int line = 1; line <= size.rows; ++line) lines_with_text += RightTrimmed(p->Line(line)) != "";
    EXPECT_EQ(lines_with_text, 1) << "the notice alone, the key kept\n" << p->FormatScreen();
  }
  p->Resize(24, 80);
  EXPECT_TRUE(p->WaitFor(kTop, 1, 1)) << p->Screen();
  EXPECT_TRUE(p->WaitFor("444 ", 10, 20));
  EXPECT_EQ(p->Screen().find("Enlarge"), std::string::npos) << p->FormatScreen();
  EXPECT_EQ(p->CellAt(24, 80).text, "╝");
  p->Enter();
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0444"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, WorksOnA24LineTerminal) {
  RunOptions options;
  options.rows = 24;
  auto p = StartProbe(options);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->TextAt(1, 1, 80), kTop);
  EXPECT_EQ(p->CellAt(24, 80).text, "╝");
  p->Type("9");
  p->Enter();
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0009"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, TooSmallATerminalIsRefusedWithAMessage) {
  for (auto [rows, cols] : {std::pair{23, 80}, std::pair{25, 79}}) {
    SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
    RunOptions options;
    options.program = TestBinDir() + "/curses_probe";
    options.rows = rows;
    options.cols = cols;
    auto p = PtyProgram::Start(options);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->WaitExit(), 9);
    const std::string screen = p->Screen();
    EXPECT_EQ(screen.find("The terminal has " + std::to_string(cols) + " columns and " +
                          std::to_string(rows) + " lines; PARSCRIBE needs at least 80"),
              0u)
        << screen;
    EXPECT_EQ(screen.find("CURSES PROBE"), std::string::npos);
  }
}

TEST(CursesTerminalE2eTest, ChildProgramGetsTheTerminalAndTheScreenComesBack) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  p->Type("6");
  p->F(6);
  ASSERT_TRUE(p->WaitForText("CHILD WAITING")) << p->Screen();
  p->Type("typed for the child");
  p->Enter();
  EXPECT_TRUE(p->WaitFor("CHILD RC 0", 14, 3)) << p->Screen();
  EXPECT_EQ(p->TextAt(1, 1, 80), kTop);
  EXPECT_EQ(p->TextAt(12, 3, 18), Status("1 6", "0006"));
  EXPECT_EQ(p->Screen().find("CHILD WAITING"), std::string::npos) << p->Screen();
  p->Type("1");
  p->Enter();
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0001"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, KeyWaitingKeepsTheKeyForTheNextEntry) {
  auto p = StartProbe();
  ASSERT_NE(p, nullptr);
  p->F(5);
  ASSERT_TRUE(p->WaitFor("POLLS ", 15, 3)) << p->Screen();
  p->Type("7");
  ASSERT_TRUE(p->WaitFor("KEY WAITS", 14, 3)) << p->Screen();
  p->Enter();
  EXPECT_TRUE(p->WaitFor(Status("0 0", "0007"), 12, 3)) << p->Screen();
}

TEST(CursesTerminalE2eTest, HangupRunsTheIdleHookAndEndsWith9) {
  IdleFile idle("hangup");
  auto p = StartProbe(idle.Options());
  ASSERT_NE(p, nullptr);
  kill(p->pid(), SIGHUP);
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_GE(idle.Calls(), 2) << "once before the wait, once at the hang-up";
}

}  // namespace
}  // namespace e2e
