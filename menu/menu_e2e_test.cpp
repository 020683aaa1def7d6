// End-to-end tests of VORNGS00 in a pseudo-terminal: the start-up checks, the working date
// confirmation, the options and the command lines they start, and the two ways out. The
// programs the menu starts are copies of a recording program in a test installation.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace menu {
namespace {

using e2e::PtyProgram;
using e2e::WorkDir;

// Programs the install check looks for beside VORNGS00. In the test installation each one is a
// copy of the recording program.
const std::vector<std::string> kChildNames = {"VORNGS01", "VORNGS02", "VORNGS03", "VORNGS04",
                                              "VORNGS05", "VORNGS06", "VORNGS07", "VORNGS08",
                                              "VORNGS09", "VORNGS10", "VORNGS11", "VORNGS12",
                                              "VORNGS13", "REBUILD",  "OPTIMIZE"};

// A test installation directory: a copy of VORNGS00 and the recording program under the
// name of every other program.
class Installation {
 public:
  // Copies VORNGS00 from the build directory and the recording program under each child name.
  Installation() {
    Copy(e2e::BinDir() + "/VORNGS00", "VORNGS00");
    for (const std::string& name : kChildNames) Copy(e2e::TestBinDir() + "/record_argv", name);
  }
  const std::string& path() const { return dir_.path(); }
  std::string File(const std::string& name) const { return dir_.File(name); }
  void Remove(const std::string& name) { std::filesystem::remove(dir_.File(name)); }

 private:
  // The ASSERT ends only this helper on failure, but the test is still marked failed.
  void Copy(const std::string& from, const std::string& name) {
    std::error_code error;
    std::filesystem::copy_file(from, dir_.File(name), error);
    ASSERT_FALSE(error) << from << ": " << error.message();
  }
  WorkDir dir_;
};

// A complete test installation and a working directory holding the three data files (the
// menu only looks for them).
class MenuE2eTest : public ::testing::Test {
 protected:
  // The menu only checks that the three data files exist, so empty files suffice.
  MenuE2eTest() {
    for (const char* name : kDataFiles) work.WriteText(name, "");
  }

  // Starts the menu (again) with the computer's date |fake_date| (YYYY-MM-DD).
  [[nodiscard]] bool Start(const std::string& fake_date = "2024-06-15",
                           std::vector<std::pair<std::string, std::string>> env = {}) {
    e2e::ChildOptions options;
    options.fake_date = fake_date;
    options.env = std::move(env);
    // Starts VORNGS00 from the test installation with the working directory as current directory;
    // a null result means it could not be started.
    menu = e2e::StartChild(installation.File("VORNGS00"), {}, work.path(), options);
    return menu != nullptr;
  }

  static constexpr const char* kDataFiles[] = {"GOLFSTAT.DAT", "MEMBER.DAT", "COURSE.DAT"};
  Installation installation;
  WorkDir work;
  std::unique_ptr<PtyProgram> menu;
};

// Accepts the computer's date and waits for the menu.
void AcceptDate(PtyProgram& menu) {
  // Enter accepts the field, "y" answers the question, and the menu is awaited at its prompt.
  ASSERT_TRUE(menu.WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  menu.Enter();
  ASSERT_TRUE(menu.WaitFor("Date Okay? (Y/N):", 23, 3));
  menu.Type("y");
  menu.Enter();
  ASSERT_TRUE(menu.WaitFor("ENTER A SELECTION:", 24, 2));
}

// With two programs removed, each is listed as not installed, followed by the installation
// directory looked in, and the menu ends with 9.
TEST_F(MenuE2eTest, InstallCheckListsTheMissingProgramsAndStops) {
  installation.Remove("VORNGS02");
  installation.Remove("REBUILD");
  ASSERT_TRUE(Start());
  EXPECT_EQ(menu->WaitExit(), 9);
  EXPECT_TRUE(menu->WaitForLines({
      "VORNGS02                 Not Installed!",
      "REBUILD                  Not Installed!",
      "",
      "PARSCRIBE - Release 1.0",
      "Please refer to Software Installation Instructions",
      "Looked in: " + installation.path(),
      "",
  }));
}

// All three data files are missing. All are listed before it stops with 9, and no working date has
// been asked for or written.
TEST_F(MenuE2eTest, DataFileCheckListsAllThreeMissingFiles) {
  for (const char* name : kDataFiles) std::filesystem::remove(work.File(name));
  ASSERT_TRUE(Start());
  EXPECT_EQ(menu->WaitExit(), 9);
  EXPECT_TRUE(menu->WaitForLines({
      "Data File: GOLFSTAT.DAT             Not Found!",
      "Data File: MEMBER.DAT               Not Found!",
      "Data File: COURSE.DAT               Not Found!",
      "",
      "PARSCRIBE - Release 1.0",
      "Please refer to instructions on Setting Up",
      "and Maintaining a Working Directory.",
      "To create them here: parscribe init   (or start with: parscribe menu DIR)",
      "",
  }));
  EXPECT_FALSE(work.Exists("DATE.CTL"));
}

TEST_F(MenuE2eTest, EnterAcceptsTheComputersDateWhichTheMenuShowsAndZDeletes) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(menu->WaitForLines({
      "",
      "                 ╔════════════════════════════════════════════╗",
      "                 ║            PARSCRIBE  Rel. 1.0             ║",
      "                 ╚════════════════════════════════════════════╝",
      "",
      "                              DOS System Date is:",
      "                                  06/15/2024",
  }));
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  // Before Enter the field holds eight digits at column 36. After Enter the same place, from
  // column 35, shows the MM/DD/YYYY form.
  EXPECT_EQ(menu->TextAt(15, 36, 8), "06152024");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3));
  EXPECT_EQ(menu->TextAt(15, 35, 10), "06/15/2024");
  menu->Type("Y");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date: 06/15/2024", 3, 5));
  // DATE.CTL holds the date as one CRLF-ended line.
  EXPECT_EQ(work.ReadText("DATE.CTL"), "06152024\r\n");
  menu->Type("z");
  menu->Enter();
  EXPECT_EQ(menu->WaitExit(), 0);
  // Z leaves with 0 after the goodbye line and deletes DATE.CTL.
  EXPECT_TRUE(menu->WaitForLines({"Knock'em Stiff!", ""}));
  EXPECT_FALSE(work.Exists("DATE.CTL"));
}

// February 30 is rejected. After the pause the field again holds the computer's date, not the
// typed one.
TEST_F(MenuE2eTest, InvalidDateBringsTheComputersDateBack) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  menu->Type("02302024");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Enter a valid date from 01/01/1980 to 12/31/2079", 23, 3));
  ASSERT_TRUE(menu->WaitFor("Press [Enter]", 23, 64));
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  // The field framed by one blank on each side.
  EXPECT_EQ(menu->TextAt(15, 35, 10), " 06152024 ");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3));
  EXPECT_EQ(menu->TextAt(15, 35, 10), "06/15/2024");
}

TEST_F(MenuE2eTest, AnswerNKeepsTheTypedDate) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  menu->Type("07041990");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3));
  EXPECT_EQ(menu->TextAt(15, 35, 10), "07/04/1990");
  menu->Type("n");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
  EXPECT_EQ(menu->TextAt(15, 35, 10), " 07041990 ");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date Okay? (Y/N):", 23, 3));
  menu->Type("y");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("Date: 07/04/1990", 3, 5));
  EXPECT_EQ(work.ReadText("DATE.CTL"), "07041990\r\n");
}

// quit_key 0 stands for Esc and 4 for F4. In both cases an existing DATE.CTL keeps its content,
// and the return code is 9.
TEST_F(MenuE2eTest, EscOrF4AtTheDateSayComeBackSoonAndLeaveDateCtlAlone) {
  for (int quit_key : {0, 4}) {
    SCOPED_TRACE(quit_key == 0 ? "Esc" : "F4");
    work.WriteText("DATE.CTL", "01011990\r\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(menu->WaitFor("Press <ESC> or <F4> to Quit", 23, 3));
    menu->F(1);  // other function keys change nothing
    menu->Up();
    menu->Type("1231");
    if (quit_key == 0) menu->Esc(); else menu->F(4);
    EXPECT_EQ(menu->WaitExit(), 9);
    EXPECT_TRUE(menu->WaitForLines({"Come Back Soon!", ""}));
    EXPECT_EQ(work.ReadText("DATE.CTL"), "01011990\r\n");
  }
}

// The fake date goes through the same two-digit-year window in the real program. 1979 shows as
// 2079 both at the confirmation and in the menu header.
TEST_F(MenuE2eTest, ComputersDateGoesThroughTheCenturyWindow) {
  struct Case {
    const char* fake_date;
    const char* shown;
  } const cases[] = {
      {"1979-12-31", "12/31/2079"},
      {"1980-01-01", "01/01/1980"},
      {"2000-02-29", "02/29/2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fake_date);
    ASSERT_TRUE(Start(c.fake_date));
    EXPECT_TRUE(menu->WaitFor(c.shown, 7, 35));
    AcceptDate(*menu);
    EXPECT_TRUE(menu->WaitFor(std::string("Date: ") + c.shown, 3, 5));
  }
}

// Types |letter| at the menu, waits for the recording program to show |argv| and lets it end;
// then waits for the menu to be painted again.
void StartAndReturn(PtyProgram& menu, const std::string& letter, const std::string& argv) {
  // The first Enter ends the selection. The second lets the recording program end after showing
  // its arguments.
  menu.Type(letter);
  menu.Enter();
  ASSERT_TRUE(menu.WaitForText("ARGV: " + argv)) << letter;
  menu.Enter();
  ASSERT_TRUE(menu.WaitFor("A) Add Front-9 Rounds", 8, 2)) << letter;
  // The terminal first shows the menu as it was, with the letter in the field; the menu
  // painted afresh has the field blank.
  ASSERT_TRUE(menu.WaitFor("ENTER A SELECTION:  ", 24, 2)) << letter;
}

// The letters are sent in mixed case and out of table order, so each run depends only on its own
// letter.
TEST_F(MenuE2eTest, EveryOptionLetterStartsItsProgramWithItsSwitchList) {
  ASSERT_TRUE(Start());
  AcceptDate(*menu);
  const std::string dir = installation.path() + "/";
  struct Case {
    const char* letter;
    std::string argv;
  } const cases[] = {
      {"A", dir + "VORNGS01 (+1+5)"}, {"b", dir + "VORNGS01 (+2+5)"},
      {"C", dir + "VORNGS01 (+3+5)"}, {"e", dir + "VORNGS02 (+5)"},
      {"H", dir + "VORNGS05 (+5)"},   {"i", dir + "VORNGS06 (+5)"},
      {"J", dir + "VORNGS04 (+1+5)"}, {"k", dir + "VORNGS04 (+2+5)"},
      {"L", dir + "VORNGS04 (+3+5)"}, {"q", dir + "VORNGS07 (+5)"},
      {"R", dir + "VORNGS08 (+5)"},   {"s", dir + "VORNGS09 (+5)"},
      {"T", dir + "VORNGS10 (+1+5)"}, {"u", dir + "VORNGS10 (+2+5)"},
      {"X", dir + "VORNGS13 (+5)"},   {"a", dir + "VORNGS01 (+1+5)"},
      {"d", dir + "VORNGS03 (+5)"},   {"f", dir + "VORNGS12 (+5)"},
      {"V", dir + "VORNGS11 (+1+5)"}, {"w", dir + "VORNGS11 (+2+5)"},
  };
  std::string log;
  for (const Case& c : cases) {
    StartAndReturn(*menu, c.letter, c.argv);
    log += c.argv + "\n";
  }
  // The recording program appends one line per run, so the log must list every command line in the
  // order sent.
  EXPECT_EQ(work.ReadText("ARGV.LOG"), log);
  EXPECT_EQ(menu->TextAt(3, 5, 16), "Date: 06/15/2024");
  EXPECT_EQ(menu->bells(), 0);
  menu->Type("Z");
  menu->Enter();
  EXPECT_EQ(menu->WaitExit(), 0);
}

// Each rejected entry must ring exactly one more bell and leave the menu's text in place.
TEST_F(MenuE2eTest, InvalidOptionsRingTheBellAndTheMenuStays) {
  ASSERT_TRUE(Start("2024-06-15"));
  AcceptDate(*menu);
  struct Case {
    const char* keys;  // sent before Enter; "\x1b" is Esc
    const char* message;
  } const cases[] = {
      {"1", " Invalid Option!"},       {"Y", " Invalid Option!"},
      {"\x1b", " Invalid Option!"},    {"", " Invalid Option!"},
  };
  int bells = menu->bells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The mark makes WaitShown accept only a message shown after these keys, not one left by the
    // previous case.
    const PtyProgram::Mark typed = menu->MarkNow();
    menu->Send(c.keys);
    // Esc itself ends the entry, so no Enter follows it.
    if (std::string(c.keys) != "\x1b") menu->Enter();
    EXPECT_TRUE(menu->WaitShown(c.message, 24, 1, typed));
    // The prompt rewritten over the full 40 columns.
    EXPECT_TRUE(menu->WaitFor(" ENTER A SELECTION:                     ", 24, 1));
    EXPECT_EQ(menu->bells(), ++bells);
    EXPECT_EQ(menu->TextAt(22, 30, 14), "Z) Exit To DOS");
  }
  EXPECT_FALSE(work.Exists("ARGV.LOG"));
  menu->Type("z");
  menu->Enter();
  EXPECT_EQ(menu->WaitExit(), 0);
}

// For each utility, the mark and the question must appear and "x" must be asked again. After "y"
// the screen is cleared, the utility runs, and the pause is followed by a repaint without the
// mark.
TEST_F(MenuE2eTest, FileUtilitiesRunClsTheUtilityAndPauseAfterYes) {
  ASSERT_TRUE(Start());
  AcceptDate(*menu);
  struct Case {
    const char* letter;
    int line;
    int col;  // of the mark
    std::string mark;
    std::string argv;
  } const cases[] = {
      {"n", 15, 27, "->", "REBUILD //q GOLFSTAT.DAT /k:1+16:6+8d:1+4,5+1,17+8d:17+8d /i /v /e"},
      {"O", 16, 27, "->", "REBUILD //q MEMBER.DAT /k:1+5:6+30d /i /v /e"},
      {"p", 17, 27, "->", "REBUILD //q COURSE.DAT /k:1+1 /i /v /e"},
      {"g", 14, 21, "<-", "OPTIMIZE GOLFSTAT.DAT"},
      {"M", 11, 27, "->", "OPTIMIZE MEMBER.DAT"},
  };
  std::string log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    menu->Type(c.letter);
    menu->Enter();
    ASSERT_TRUE(menu->WaitFor(" Run this Utility?  (Y/N):", 24, 1));
    EXPECT_EQ(menu->TextAt(c.line, c.col, 2), c.mark);
    menu->Type("x");
    menu->Enter();
    menu->Type("y");
    menu->Enter();
    // The screen was cleared: the utility's output starts at the top.
    const std::string argv = installation.path() + "/" + c.argv;
    // The first line of the cleared screen holds 80 characters, so a longer argument line is
    // compared only up to there.
    ASSERT_TRUE(menu->WaitFor(("ARGV: " + argv).substr(0, 80), 1, 1));
    menu->Enter();
    // The pause's prompt must appear before a key returns to the menu.
    ASSERT_TRUE(menu->WaitForText("Press any key to continue . . ."));
    menu->Type(" ");
    ASSERT_TRUE(menu->WaitFor("ENTER A SELECTION:  ", 24, 2));
    EXPECT_EQ(menu->TextAt(c.line, c.col, 2), "  ");
    log += argv + "\n";
  }
  EXPECT_EQ(work.ReadText("ARGV.LOG"), log);

  // After N nothing runs, the log stays as it was and the mark is gone.
  menu->Type("O");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor(" Run this Utility?  (Y/N):", 24, 1));
  menu->Type("n");
  menu->Enter();
  ASSERT_TRUE(menu->WaitFor("ENTER A SELECTION:", 24, 2));
  EXPECT_EQ(menu->TextAt(16, 27, 2), "  ");
  EXPECT_EQ(work.ReadText("ARGV.LOG"), log) << "nothing runs after N";
}

// The environment variable makes the recording program write that value to COLOR.CTL. The menu
// must read it again only after the colour program has run.
TEST_F(MenuE2eTest, ColoursAreReadAgainAfterTheColourProgram) {
  work.WriteText("COLOR.CTL", "734\r\n");
  ASSERT_TRUE(Start("2024-06-15", {{"RECORD_ARGV_COLOUR", "712"}}));
  ASSERT_TRUE(menu->WaitFor("DOS System Date is:", 6, 31));
  EXPECT_EQ(menu->CellAt(6, 31).bg, 6) << "cyan from the start";
  AcceptDate(*menu);
  EXPECT_EQ(menu->CellAt(8, 2).bg, 6);
  StartAndReturn(*menu, "i", installation.path() + "/VORNGS06 (+5)");
  EXPECT_EQ(work.ReadText("COLOR.CTL"), "712\r\n");
  // The terminal may show the menu as it was for a moment before the menu paints itself
  // again in the new colours.
  EXPECT_TRUE(menu->WaitUntil(
      [&] { return menu->CellAt(8, 2).bg == 4 && menu->CellAt(20, 40).bg == 4; }))
      << "blue on the menu's next paint";
}

TEST_F(MenuE2eTest, HelpPrintsTheUsageAndEndsWith0) {
  menu = e2e::StartChild(installation.File("VORNGS00"), {"--help"}, work.path());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->WaitExit(), 0);
  EXPECT_TRUE(menu->WaitFor("Usage: VORNGS00", 1, 1));
}

}  // namespace
}  // namespace menu
