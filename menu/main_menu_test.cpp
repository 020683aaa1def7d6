// Tests of the main menu: its screen, the option letters and what each one starts.
#include "menu/main_menu.h"

#include "menu/menu_test_fixture.h"
#include "shared/record_text.h"

namespace menu {
namespace {

using MainMenuTest = SelectionTest;

TEST_F(MainMenuTest, ScreenShowsEveryOptionAtItsPlace) {
  PaintMainMenu(terminal, shared::kDefaultColours, "07041990");
  EXPECT_EQ(Lines(1, 24), (std::vector<std::string>{
      "",
      "  ╔══════════════════════════════════════════════════════════════════════════╗",
      "  ║ Date: 07/04/1990              PARSCRIBE                      Release 1.0 ║",
      "  ╚══════════════════════════════════════════════════════════════════════════╝",
      "",
      " Golf Round Maintenance      Member Maintenance          Golf Round Reports",
      "",
      " A) Add Front-9 Rounds       J) Add Members              Q) Rounds Detailed",
      " B) Add Back-9 Rounds        K) Browse Members By ID     R) Hole Summary",
      " C) Add 18-Hole Rounds       L) Browse Members By Name   S) Rounds Summary",
      " D) List Rounds Added        M) Optimize Members",
      " E) Browse Rounds                                        Member Reports",
      " F) Purge Rounds             File Index Recovery",
      " G) Optimize Rounds                                      T) Member List By ID",
      "                             N) Rebuild GOLFSTAT Index   U) Member List By Name",
      " Setup Options               O) Rebuild MEMBER Index",
      "                             P) Rebuild COURSE Index     Misc. Reports",
      " H) Golf Course Setup",
      " I) Set Screen Colors                                    V) Billing Report",
      "                             Log Off System              W) Billing Summary",
      "                                                         X) System Analysis",
      "                             Z) Exit To DOS",
      "                                                  (C) 2026 PARSCRIBE",
      " ENTER A SELECTION:                               All Rights Reserved",
  }));
  struct Emphasis {
    int line, col;
    bool emphasised;
  } const cells[] = {
      {2, 2, true},   {3, 5, true},   {3, 79, true},  {6, 2, true},  {13, 30, true},
      {8, 2, false},  {22, 30, false}, {24, 2, false}, {23, 51, true}, {24, 51, true},
  };
  for (const Emphasis& cell : cells) {
    EXPECT_EQ(terminal.CellAt(cell.line, cell.col).emphasised, cell.emphasised)
        << cell.line << "," << cell.col;
  }
}

// Every letter that starts a child, in lower case, then Z. G and M to P are left out because they
// ask a question first.
TEST_F(MainMenuTest, EveryChildLetterStartsItsProgramWithItsSwitchList) {
  // Lower case letters, each followed by Enter, then Z.
  Select("a\nb\nc\nd\ne\nf\nh\ni\nj\nk\nl\nq\nr\ns\nt\nu\nv\nw\nx\nZ\n");
  // mode_switch n gives the switch list "(+n+5)", and 0 gives "(+5)". That makes 19 runs in letter
  // order, each a single command line.
  const std::vector<CommandLine> expected = {
      {"/opt/pars/VORNGS01", "(+1+5)"}, {"/opt/pars/VORNGS01", "(+2+5)"},
      {"/opt/pars/VORNGS01", "(+3+5)"}, {"/opt/pars/VORNGS03", "(+5)"},
      {"/opt/pars/VORNGS02", "(+5)"},   {"/opt/pars/VORNGS12", "(+5)"},
      {"/opt/pars/VORNGS05", "(+5)"},   {"/opt/pars/VORNGS06", "(+5)"},
      {"/opt/pars/VORNGS04", "(+1+5)"}, {"/opt/pars/VORNGS04", "(+2+5)"},
      {"/opt/pars/VORNGS04", "(+3+5)"}, {"/opt/pars/VORNGS07", "(+5)"},
      {"/opt/pars/VORNGS08", "(+5)"},   {"/opt/pars/VORNGS09", "(+5)"},
      {"/opt/pars/VORNGS10", "(+1+5)"}, {"/opt/pars/VORNGS10", "(+2+5)"},
      {"/opt/pars/VORNGS11", "(+1+5)"}, {"/opt/pars/VORNGS11", "(+2+5)"},
      {"/opt/pars/VORNGS13", "(+5)"},
  };
  EXPECT_EQ(runner.runs, expected);
  // Every letter was found, so no rejection rang the bell.
  EXPECT_EQ(terminal.bells(), 0);
}

// Each table letter, and its lower-case form, finds the very entry in the table.
TEST_F(MainMenuTest, UpperAndLowerCaseFindTheSameOption) {
  for (const MenuOption& option : MenuOptions()) {
    SCOPED_TRACE(option.letter);
    EXPECT_EQ(FindOption(option.letter), &option);
    EXPECT_EQ(FindOption(static_cast<char>(option.letter - 'A' + 'a')), &option);
  }
  for (char other : {' ', '1', '9', 'Y', 'y', '?'}) EXPECT_EQ(FindOption(other), nullptr) << other;
}

// Five rejected entries: "1", "Y", Esc, F4 and an empty Enter. Each rings the bell once and shows
// the message during one pause.
TEST_F(MainMenuTest, InvalidSelectionsRingTheBellAndRewriteThePrompt) {
  // A digit, "Y", Esc, F4 and an empty entry.
  Select("1\nY\n<Esc><F4>\nz\n");
  EXPECT_EQ(terminal.bells(), 5);
  // The message padded to the 40-column rejection width.
  EXPECT_EQ(clock.line24_at_pause,
            std::vector<std::string>(5, " Invalid Option!                        "));
  // The prompt comes back with a leading blank at column 1 and the field blank.
  EXPECT_EQ(terminal.TextAt(24, 1, 20), " ENTER A SELECTION: ");
  EXPECT_EQ(terminal.TextAt(8, 2, 21), "A) Add Front-9 Rounds") << "the menu stays";
  EXPECT_TRUE(runner.runs.empty());
}

// The fake child clears the screen and writes its own text. The menu must paint itself again
// afterwards.
TEST_F(MainMenuTest, MenuIsPaintedAgainAfterAChild) {
  runner.on_run = [&](const CommandLine&) {
    terminal.Clear();
    terminal.Display(10, 10, "A CHILD'S SCREEN");
  };
  Select("e\nz\n");
  EXPECT_EQ(Lines(10, 10)[0],
            " C) Add 18-Hole Rounds       L) Browse Members By Name   S) Rounds Summary");
  EXPECT_EQ(terminal.TextAt(3, 5, 16), "Date: 07/04/1990");
}

// Every run writes the same COLOR.CTL. Colours are read again only after I, so after H the
// background stays as before.
TEST_F(MainMenuTest, ColoursAreReadAgainOnlyAfterTheColourProgram) {
  runner.on_run = [&](const CommandLine&) { text_files.Put("COLOR.CTL", {"712"}); };
  Select("h\nz\n");
  EXPECT_EQ(terminal.CellAt(20, 40).bg, 0) << "the course setup does not change colours";
  Select("i\nz\n");
  EXPECT_EQ(program.colours().number, 2);
  EXPECT_EQ(terminal.CellAt(20, 40).bg, 1);
  EXPECT_EQ(terminal.CellAt(8, 2).fg, 7);
}

}  // namespace
}  // namespace menu
