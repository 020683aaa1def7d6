// Bad command lines and hostile terminals: every program started with no arguments,
// garbage, a very long or very many arguments; without a usable terminal type, on a
// terminal smaller than 80 x 24, in a locale without UTF-8; resized while a field is being
// typed; hung up while typing, alone or with the menu waiting for it. Each gives a clear
// message or a clean end, leaves the files intact and leaves nothing running.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

using e2e::PtyProgram;
using shared::DataFile;

// The child programs that the tests start directly. The menu, VORNGS00, is left out of this list
// and added only where a test needs it, because at 190 it is shown to ignore garbage that these
// programs refuse.
const std::vector<std::string> kChildren = {"VORNGS01", "VORNGS02", "VORNGS03", "VORNGS04",
                                            "VORNGS05", "VORNGS06", "VORNGS07", "VORNGS10",
                                            "VORNGS11", "VORNGS12", "VORNGS13"};

// Reads the whole file as raw bytes. If the file cannot be opened, the stream fails at once and
// the result is an empty string, so a vanished file still compares as changed.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HostileEnvironmentTest : public testing::Test {
 protected:
  // Every test starts from a ready directory holding one member and one round. The three data
  // files are copied into before_ before any program runs, so ExpectFilesUnchanged has a
  // byte-exact baseline.
  HostileEnvironmentTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {MemberLine(12, 1, "SMITH, JOHN")});
    dir_.Load("GOLFSTAT.DAT", {RoundLine(12, 1, "20240101", '1')});
    for (const char* name : {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"}) {
      before_[name] = Contents(dir_.File(name));
    }
  }

  // |program| with |switches| in the working directory, on 12/12/2026.
  std::unique_ptr<PtyProgram> Start(const std::string& program, const e2e::Switches& switches,
                                    e2e::ChildOptions options = {}) {
    // This overwrites any fake_date the caller set, so every program in these tests sees the same
    // date.
    options.fake_date = "2026-12-12";
    return e2e::StartChild(program, switches, dir_.path(), options);
  }

  // The data files hold exactly what they held at the start.
  void ExpectFilesUnchanged() {
    // The files are compared byte for byte first. The CheckDataFiles call after it must also
    // return an empty string, which is its answer for sound files.
    for (const auto& [name, contents] : before_) {
      EXPECT_TRUE(Contents(dir_.File(name)) == contents) << name << " changed";
    }
    EXPECT_EQ(CheckDataFiles(dir_.path()), "");
  }

  // Nothing of the session of |p| is left running once it has ended.
  static void ExpectNothingLeft(PtyProgram& p) {
    // Polls for up to 500 × 20 ms, which is about ten seconds, before the final check. A session
    // that is still closing down is therefore not reported as a leftover.
    for (int i = 0; i < 500 && !e2e::SessionProcesses(p.pid()).empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(e2e::SessionProcesses(p.pid()).empty()) << "processes left running";
  }

  e2e::WorkDir dir_;
  std::map<std::string, std::string> before_;
};

// Nine command lines are tried on each of the eleven children, which is 99 starts. Each start must
// show the refusal on row 24, column 1, and end with status 9.
TEST_F(HostileEnvironmentTest, ChildrenRefuseEveryCommandLineWithoutTheirSwitchList) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> command_lines = {
      {"no arguments", {}},
      {"garbage", {"xyz"}},
      {"an unclosed list", {"(+5"}},
      {"a switch out of range", {"(+9+5)"}},
      {"blanks inside", {"( +5 )"}},
      {"escape sequences", {"\x1b[2J\x1b]0;title\x07(+5)"}},
      {"bytes that are not UTF-8", {"\xff\xfe(+5)"}},
      {"a very long argument", {"(+5" + std::string(100000, '+') + ")"}},
      {"very many arguments", std::vector<std::string>(2000, "(+5)")},
  };
  int tried = 0;
  for (const auto& [what, args] : command_lines) {
    for (const std::string& program : kChildren) {
      SCOPED_TRACE(program + " with " + what);
      auto p = Start(program, args);
      ASSERT_NE(p, nullptr);
      ++tried;
      ASSERT_TRUE(p->WaitFor("ILLEGAL EXECUTION OF " + program + ".EXE!", 24, 1));
      EXPECT_EQ(p->WaitExit(), 9);
    }
  }
  // The number of starts is recorded in the test report, so a shrinking list shows up.
  RecordProperty("command_lines", std::to_string(tried));
  ExpectFilesUnchanged();
}

// "--bogus" must give a named usage message and status 9. "--help" must end with 0 and a screen
// that mentions the program.
TEST_F(HostileEnvironmentTest, UnknownOptionsGiveTheUsageAndHelpEndsWell) {
  std::vector<std::string> programs = kChildren;
  programs.push_back("VORNGS00");
  for (const std::string& program : programs) {
    SCOPED_TRACE(program);
    auto p = Start(program, {"--bogus"});
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitForText(program + ": unknown option '--bogus'"));
    EXPECT_EQ(p->WaitExit(), 9);
    p = Start(program, {"--help"});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->WaitExit(), 0);
    EXPECT_NE(p->Screen().find(program), std::string::npos) << p->FormatScreen();
  }
  // The tools answer on their own output with their usage status.
  for (const std::vector<std::string>& args : {std::vector<std::string>{},
                                               {"xyz"},
                                               {"--bogus"},
                                               {std::string(100000, 'x')},
                                               std::vector<std::string>(2000, "/k:1+1")}) {
    // Five argument lists are tried on each of the two tools, which is ten runs. Each run must end
    // with 1 or 2 and write something to its error output.
    for (const std::string& tool : {DataTool(), Rebuild()}) {
      std::vector<std::string> argv = {tool};
      argv.insert(argv.end(), args.begin(), args.end());
      const ToolRun run = RunTool(argv, dir_.path());
      SCOPED_TRACE(tool + " with " + std::to_string(args.size()) + " arguments");
      EXPECT_TRUE(run.code == 1 || run.code == 2) << run.code << run.err;
      EXPECT_FALSE(run.err.empty());
    }
  }
  ExpectFilesUnchanged();
}

TEST_F(HostileEnvironmentTest, MenuIgnoresGarbageOnItsCommandLine) {
  // The menu is given a switch list together with garbage and a 5000-byte argument. It must still
  // draw its start screen and quit normally on Esc.
  auto p = Start("VORNGS00", {"(+1+5)", "garbage", std::string(5000, 'x')});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Come Back Soon!", 1, 1));
  EXPECT_EQ(p->WaitExit(), 9);
  ExpectFilesUnchanged();
}

TEST_F(HostileEnvironmentTest, WithoutAUsableTerminalEveryProgramSaysSoAndStops) {
  // The menu is started with no switch list. Each child is started with the switch list that
  // ChildLaunches gives for it.
  std::vector<std::pair<std::string, std::string>> launches = {{"VORNGS00", ""}};
  for (const Launch& launch : ChildLaunches())
    launches.push_back({launch.program, launch.switches});
  const struct {
    const char* what;
    std::vector<std::string> faults;  // how the environment is spoiled
    std::vector<std::pair<std::string, std::string>> env;
    int rows, cols;
  } terminals[] = {
      {"TERM unset", {"--unset", "TERM"}, {}, 25, 80},
      {"TERM empty", {}, {{"TERM", ""}}, 25, 80},
      {"TERM dumb", {}, {{"TERM", "dumb"}}, 25, 80},
      {"an unknown TERM", {}, {{"TERM", "no-such-terminal-9"}}, 25, 80},
      {"79 columns", {}, {}, 25, 79},
      {"23 lines", {}, {}, 23, 80},
      {"10 x 40", {}, {}, 10, 40},
  };
  int tried = 0;
  for (const auto& terminal : terminals) {
    for (const auto& [program, switches] : launches) {
      SCOPED_TRACE(program + " " + switches + " with " + terminal.what);
      // The fault options from UnderFault come first. The environment and window size are set on
      // top of them, so each terminal entry combines both.
      e2e::ChildOptions options = UnderFault(terminal.faults);
      options.env = terminal.env;
      options.rows = terminal.rows;
      options.cols = terminal.cols;
      auto p = Start(program, switches.empty() ? e2e::Switches() : e2e::Switches(switches),
                     options);
      ASSERT_NE(p, nullptr);
      ++tried;
      EXPECT_EQ(p->WaitExit(), 9);
      const std::string screen = p->Screen();
      // Either of the two messages counts as the program saying so. Whichever appears, the status
      // must still be 9.
      EXPECT_TRUE(screen.find(program + ": The terminal") != std::string::npos ||
                  screen.find(program + ": PARSCRIBE needs a terminal") != std::string::npos)
          << p->FormatScreen();
    }
  }
  RecordProperty("terminals", std::to_string(tried));
  ExpectFilesUnchanged();
}

// The smallest size that is accepted, exactly 80 × 24, and locales without UTF-8 must both still
// run a screen. The locale cases use 25 rows.
TEST_F(HostileEnvironmentTest, ProgramsRunOnExactly80x24AndWithoutUtf8) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> env;
    int rows;
  } terminals[] = {
      {"80 x 24", {}, 24},
      {"the C locale", {{"LANG", "C"}, {"LC_ALL", "C"}}, 25},
      {"the POSIX locale", {{"LANG", "POSIX"}, {"LC_ALL", "POSIX"}}, 25},
      {"an unknown locale", {{"LANG", "xx_YY.ISO-8859-15"}, {"LC_ALL", "xx_YY.ISO-8859-15"}}, 25},
  };
  for (const auto& terminal : terminals) {
    SCOPED_TRACE(terminal.what);
    e2e::ChildOptions options;
    options.env = terminal.env;
    options.rows = terminal.rows;
    auto p = Start("VORNGS06", "(+5)", options);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->WaitFor(">>> COLOR SELECTION SCREEN <<<", 8, 26));
    ASSERT_TRUE(p->WaitFor("F1=PREV-C   F2=NEXT-C   F3=SAVE   F4=QUIT", 23, 3));
    ASSERT_TRUE(p->WaitBlockedOnKey());
    // The frame is drawn with box or line-drawing characters, never with stand-ins.
    for (int col : {1, 40, 80}) EXPECT_NE(p->TextAt(1, col, 1), "?") << p->FormatScreen();
    // On a 24-row terminal the last line must still be drawn, not left blank.
    EXPECT_NE(p->TextAt(24, 1, 1), " ");
    p->F(2);
    // F2 steps from colour 1 to colour 2 of 5, which proves that keys are still read correctly in
    // this locale.
    ASSERT_TRUE(p->WaitFor("Color#  2 of 5", 15, 33));
    p->F(4);
    EXPECT_EQ(p->WaitExit(), 0);
  }
  ExpectFilesUnchanged();
}

// The add-member form: every field typed while the terminal changes size under it.
TEST_F(HostileEnvironmentTest, ResizeDuringEntryKeepsEveryKeyAndRepaints) {
  // The cursor at row 10, column 31 is the member ID field. The keys are split across resizes:
  // "7", then "7", give ID 77, and "3" gives the suffix.
  auto p = Start("VORNGS04", {"(+1+5)"});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForCursor(10, 31));
  p->Type("7");
  p->Resize(30, 100);
  p->Type("7");
  p->Resize(20, 60);  // too small for the whole screen, for a moment
  p->Type("\r3\r");
  p->Resize(25, 80);
  p->Type("resized");
  p->Resize(24, 80);
  // Enter on the empty status field leaves it at A, Active, as the lines checked below show.
  p->Type("\rACC\r\rfirst\r");
  p->Resize(25, 80);
  p->Type("second\r");
  ASSERT_TRUE(p->WaitFor("Save Member?  S=Save, R=Revise", 23, 3));
  EXPECT_TRUE(p->WaitForLines(
      {
          "║                MEMBER ID  :   77  - 3                                        ║",
          "║                MEMBER NAME: RESIZED                                          ║",
          "║                ACCOUNT NBR: ACC                                              ║",
          "║                STATUS     : A   [Active]                                     ║",
          "║                COMMENT 1  : first                                            ║",
          "║                COMMENT 2  : second                                           ║",
      },
      10));
  // The top border must be ╔, then 78 ═, then ╗, which is 80 columns. This proves the form was
  // repainted at the final width of 80.
  EXPECT_EQ(
      p->Line(1), "╔" + [] {
        std::string line;
        for (int i = 0; i < 78; ++i) line += "═";
        return line;
      }() + "╗");
  p->Type("S\r");
  // After a save the form resets to ID 0, suffix 1, ready for the next member.
  ASSERT_TRUE(p->WaitFor("   0  - 1", 10, 31));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit ADD?  Q=Quit, R=Resume", 23, 3));
  p->Type("Q\r");
  EXPECT_EQ(p->WaitExit(), 0);
  const auto members = ReadRecords(dir_.File("MEMBER.DAT"), DataFile::kMembers);
  // The key is the ID padded to four digits followed by the suffix: 77 with suffix 3 gives
  // "00773". The name starts at position 5.
  ASSERT_EQ(members.count("00773"), 1u);
  EXPECT_EQ(members.at("00773").substr(5, 7), "RESIZED");
  EXPECT_EQ(CheckDataFiles(dir_.path()), "");
}

// Hung up in the middle of a member: the member saved before stays, the one being typed
// never appears, and the program ends with 9.
TEST_F(HostileEnvironmentTest, HangUpDuringEntryEndsTheProgramAndKeepsWhatWasSaved) {
  // Both iterations share one directory. IDs 81 and 82 keep the records of the two runs apart.
  for (bool signal_only : {true, false}) {
    SCOPED_TRACE(signal_only ? "SIGHUP" : "terminal closed");
    auto p = Start("VORNGS04", {"(+1+5)"});
    ASSERT_NE(p, nullptr);
    const std::string number = signal_only ? "81" : "82";
    ASSERT_TRUE(p->WaitForCursor(10, 31));
    // Five Enters accept the remaining fields as they are, and then the save prompt appears.
    p->Type(number + "\r1\rsaved\r\r\r\r\r");
    ASSERT_TRUE(p->WaitFor("Save Member?  S=Save, R=Revise", 23, 3));
    p->Type("S\r");
    ASSERT_TRUE(p->WaitFor("   0  - 1", 10, 31));
    ASSERT_TRUE(p->WaitForCursor(10, 31));
    p->Type(number + "\r2\rhalf typ");
    // The second member is left unsaved with its name half typed, at row 11, column 31.
    ASSERT_TRUE(p->WaitFor("half typ", 11, 31));
    if (signal_only) {
      kill(p->pid(), SIGHUP);
    } else {
      p->HangUp();
    }
    EXPECT_EQ(p->WaitExit(), 9);
    ExpectNothingLeft(*p);
    const auto members = ReadRecords(dir_.File("MEMBER.DAT"), DataFile::kMembers);
    // Key "00" + "81" + "1" gives "00811": the saved first member must be present. The half-typed
    // member, "00812", must be absent.
    EXPECT_EQ(members.count("00" + number + "1"), 1u);
    EXPECT_EQ(members.count("00" + number + "2"), 0u);
  }
  EXPECT_EQ(CheckDataFiles(dir_.path()), "");
}

TEST_F(HostileEnvironmentTest, HangUpWhileTheMenuWaitsForAChildEndsBoth) {
  auto p = Start("VORNGS00", {});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  // These keys take the menu from its start screen to the selection prompt.
  p->Type("\ry\r");
  ASSERT_TRUE(p->WaitFor("ENTER A SELECTION:", 24, 2));
  // Selection J starts the add-member child. Typing an ID then puts that child in the middle of
  // entry.
  p->Type("J\r");
  ASSERT_TRUE(p->WaitFor("*** ADD A MEMBER ***", 8, 31));
  ASSERT_TRUE(p->WaitForCursor(10, 31));
  p->Type("91\r");
  // At least two processes in the session show that the child is running under the menu. A single
  // hangup must therefore end both of them.
  ASSERT_TRUE(e2e::SessionProcesses(p->pid()).size() >= 2u) << "no child running";
  p->HangUp();
  EXPECT_EQ(p->WaitExit(), 9);
  ExpectNothingLeft(*p);
  ExpectFilesUnchanged();
}

// Ctrl-C, Ctrl-\ and Ctrl-Z are keys like any other wherever a program waits for one: in a
// field, at the menu, and at the pause after an index rebuild.
TEST_F(HostileEnvironmentTest, SignalKeysAreOnlyKeysWhereverAKeyIsAwaited) {
  auto p = Start("VORNGS00", {});
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  p->Send("\x03\x1c\x1a");
  ASSERT_TRUE(p->WaitBlockedOnKey());
  p->Type("\ry\r");
  ASSERT_TRUE(p->WaitFor("ENTER A SELECTION:", 24, 2));
  // Selection O runs the index rebuild. After it, the program pauses for any key.
  p->Type("O\r");
  ASSERT_TRUE(p->WaitFor(" Run this Utility?  (Y/N):", 24, 1));
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitForText("Press any key to continue . . ."));
  ASSERT_TRUE(p->WaitBlockedOnKey());
  // Ctrl-C alone must dismiss the pause like any other key and bring back the selection prompt.
  p->Send("\x03");
  ASSERT_TRUE(p->WaitFor("ENTER A SELECTION:", 24, 2));
  ASSERT_TRUE(p->WaitBlockedOnKey());
  // The mark makes sure the "Invalid Option!" checked below is drawn after these keys, and not
  // left over from earlier.
  const PtyProgram::Mark typed = p->MarkNow();
  p->Send("\x1c\x1a\x03");  // taken by the selection field as keys it does not accept
  p->Enter();
  ASSERT_TRUE(p->WaitShown(" Invalid Option!", 24, 1, typed));
  // Z at the selection prompt quits the menu with status 0.
  p->Type("Z\r");
  EXPECT_EQ(p->WaitExit(), 0);
  ExpectNothingLeft(*p);
  EXPECT_EQ(CheckDataFiles(dir_.path()), "");
}

TEST_F(HostileEnvironmentTest, StartedWithChildEndsIgnoredAReportStillPrintsThroughItsCommand) {
  // The program starts with child-end signals ignored. The printer setting is a command starting
  // with '|' that writes printed.txt in the working directory.
  e2e::ChildOptions options = UnderFault({"--ignore-sigchld"});
  options.printer = "|cat > printed.txt";
  auto p = Start("VORNGS10", "(+1+5)", options);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Type("S\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54)) << p->FormatScreen();
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  // The end marker in printed.txt proves the whole report passed through the command.
  EXPECT_NE(Contents(dir_.File("printed.txt")).find("*** END OF REPORT ***"), std::string::npos);
  ExpectFilesUnchanged();
}

}  // namespace
}  // namespace reliability
