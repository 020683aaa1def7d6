// End-to-end tests of VORNGS01 in a pseudo-terminal: whole rounds typed and saved, then
// read back from GOLFSTAT.DAT through the data tool; round numbers; the tee area changed
// after scores; the date offered for the next round; refused members; quitting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "round_entry/grid/grid_testing.h"
#include "round_entry/round_entry_testing.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace round_entry {
namespace {

using e2e::PtyProgram;
using e2e::WorkDir;
using round_entry_testing::NineKeys;
using round_entry_testing::StoredRound;

// Tee area 1: par 3 on holes 2, 4, 6 and 8. Tee areas 2 and 3 stay all par 4.
constexpr std::string_view kFrontPars = "535353534" "444444444";

const std::vector<std::string> kEighteenHoleGrid = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║ [18-HOLE]                                                                    ║",
    "║       COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP              ║",
    "║                                                                              ║",
    "║       MEMBER ID:   12 - 1    MEMBER NAME: SMITH, JOHN                        ║",
    "║                                                                              ║",
    "║       DATE PLAYED: 06/15/2026     ROUND NBR: 1     TEE AREA: 1  [Front]      ║",
    "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣",
    "║ HOLE #    ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║   TOTALS   ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ SCORE     ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  0   0  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PUTTS     ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  ║  0  0   0  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PENALTY   ║     ║     ║     ║     ║     ║     ║     ║     ║     ║   0 of 18  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ FAIRWAY   ║     ║  -  ║     ║  -  ║     ║  -  ║     ║  -  ║     ║   0 of 14  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ GREEN     ║     ║     ║     ║     ║     ║     ║     ║     ║     ║   0 of 18  ║",
    "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣",
    "║ F1=PREV-F   F4=QUIT   F7=TOGGLE                                              ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

// The nines typed in the tests: the front nine on tee area 1, the back nine all par 4.
const std::string kFrontNine =
    NineKeys("635343624", "212121212", "*        ", "*-*- -*-*", "**   *   ", "\r");
const std::string kBackNine =
    NineKeys("454545454", "222222222", "        *", "** ** ** ", "*********", "\r");

class RoundEntryE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.InitReady("12122026");
    dir_.Load("COURSE.DAT", {grid_testing::CourseWithPars(kFrontPars, "1").Format()});
    dir_.Load("MEMBER.DAT", {shared::TestMember("00121", "SMITH, JOHN", "A").Format(),
                             shared::TestMember("00122", "SMITH, JANE", "I").Format()});
  }

  std::unique_ptr<PtyProgram> Start(const char* switches) {
    return e2e::StartChild("VORNGS01", switches, dir_.path());
  }

  // Member 12-1, the date typed (or the one offered when empty), the tee area; then waits
  // for the grid with the cursor on the first cell.
  static void EnterHeader(PtyProgram& p, const std::string& date, const std::string& tee_area) {
    ASSERT_TRUE(p.WaitFor("*** ADD ROUNDS ***", 13, 31));
    ASSERT_TRUE(p.WaitForCursor(7, 20));
    p.Type("12\r1\r" + date + "\r" + tee_area + "\r");
    ASSERT_TRUE(p.WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3));
    ASSERT_TRUE(p.WaitFor("SCORE", 13, 3));
    ASSERT_TRUE(p.WaitForCursor(13, 16));
  }

  // Answers the save prompt with S and waits for the next round's screen.
  static void Save(PtyProgram& p) {
    ASSERT_TRUE(p.WaitFor("Save Round?  S=Save, R=Revise", 23, 3));
    ASSERT_TRUE(p.WaitForCursor(23, 33));
    p.Type("S\r");
    ASSERT_TRUE(p.WaitFor("*** ADD ROUNDS ***", 13, 31));
  }

  static void Quit(PtyProgram& p) {
    p.Esc();
    ASSERT_TRUE(p.WaitFor("Quit ADD?  Q=Quit, R=Resume", 23, 3));
    p.Type("Q\r");
    EXPECT_EQ(p.WaitExit(), 0);
  }

  WorkDir dir_;
};

TEST_F(RoundEntryE2eTest, EighteenHoleRoundIsStoredAsTyped) {
  auto p = Start("(+3+5)");
  ASSERT_NE(p, nullptr);
  EnterHeader(*p, "06152026", "1");
  ASSERT_TRUE(p->WaitForLines(kEighteenHoleGrid));
  EXPECT_TRUE(p->CellAt(13, 16).bold);   // cell values are emphasised
  EXPECT_TRUE(p->CellAt(9, 48).bold);    // the round number
  EXPECT_FALSE(p->CellAt(13, 3).bold);   // labels are plain

  p->Type(kFrontNine);
  ASSERT_TRUE(p->WaitFor("10", 11, 15));
  ASSERT_TRUE(p->WaitFor("36  0  36", 13, 69));
  p->Type(kBackNine);
  ASSERT_TRUE(p->WaitFor("Save Round?  S=Save, R=Revise", 23, 3));
  EXPECT_TRUE(p->WaitFor("36 40  76", 13, 69));
  EXPECT_EQ(p->TextAt(15, 69, 9), "14 18  32");
  EXPECT_EQ(p->TextAt(17, 69, 9), "  2 of 18");
  EXPECT_EQ(p->TextAt(19, 69, 9), " 10 of 14");
  EXPECT_EQ(p->TextAt(21, 69, 9), " 12 of 18");
  const PtyProgram::Mark saving = p->MarkNow();
  p->Type("S\r");
  ASSERT_TRUE(p->WaitShown("New Round Added!", 23, 3, saving));
  ASSERT_TRUE(p->WaitFor("*** ADD ROUNDS ***", 13, 31));
  // Added means on disk, even while the program goes on.
  const std::string expected = std::string("00121") + "20260615" + "1" + "3" + "1" + "20261212" +
                               "635343624" "454545454" +
                               "212121212" "222222222" +
                               "*        " "        *" +
                               "*-*- -*-*" "** ** ** " +
                               "**   *   " "*********";
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), std::vector<std::string>{expected});
  Quit(*p);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), std::vector<std::string>{expected});
}

TEST_F(RoundEntryE2eTest, FrontNineRoundsNumberedOneAndTwoWithTheDateOffered) {
  auto p = Start("(+1+5)");
  ASSERT_NE(p, nullptr);
  EnterHeader(*p, "06152026", "1");
  EXPECT_TRUE(p->WaitFor("[FRONT-9]", 4, 3));
  EXPECT_TRUE(p->WaitFor("  0 of 5 ", 19, 69));
  p->Type(kFrontNine);
  Save(*p);
  // The next round offers member 0, suffix 1, the date of the round saved and tee area 2.
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  EXPECT_EQ(p->TextAt(7, 20, 8), "   0 - 1");
  p->Type("12\r1\r");
  ASSERT_TRUE(p->WaitForCursor(9, 22));
  EXPECT_TRUE(p->WaitFor("06152026  ", 9, 22));
  p->Enter();
  ASSERT_TRUE(p->WaitForCursor(9, 64));
  EXPECT_TRUE(p->WaitFor("2  [Middle]", 9, 64));
  p->Type("1\r");
  ASSERT_TRUE(p->WaitFor("2", 9, 48));
  p->Type(kFrontNine);
  Save(*p);
  Quit(*p);

  const std::string key = std::string("00121") + "20260615" + "1" + "1";
  const std::string rest = std::string("20261212") +
                           "635343624" "000000000" +
                           "212121212" "000000000" +
                           "*        " "         " +
                           "*-*- -*-*" "         " +
                           "**   *   " "         ";
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"),
            (std::vector<std::string>{key + "1" + rest, key + "2" + rest}));
}

TEST_F(RoundEntryE2eTest, RoundNumberFillsTheGapAndTheTenthIsRefused) {
  std::vector<std::string> rounds = {StoredRound("1", "3", "1").Format(),
                                     StoredRound("1", "3", "3").Format()};
  for (char n = '1'; n <= '9'; ++n) {
    rounds.push_back(StoredRound("2", "3", std::string(1, n)).Format());
  }
  dir_.Load("GOLFSTAT.DAT", rounds);
  auto p = Start("(+3+5)");
  ASSERT_NE(p, nullptr);
  // The Middle tee area has rounds 1-9 already.
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  p->Type("12\r1\r06152026\r2\r");
  ASSERT_TRUE(p->WaitFor("Too Many Similar Rounds Entered This Date!", 23, 3));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  // On the Front tee area round 2 is free again.
  p->Type("\r\r\r1\r");
  ASSERT_TRUE(p->WaitFor("2", 9, 48));
  ASSERT_TRUE(p->WaitForCursor(13, 16));
  p->Type(kFrontNine + kBackNine);
  Save(*p);
  Quit(*p);
  const std::vector<std::string> stored = dir_.Dump("GOLFSTAT.DAT");
  ASSERT_EQ(stored.size(), 12u);
  EXPECT_EQ(stored[1].substr(0, 16), "0012120260615132");
  EXPECT_EQ(stored[1].substr(24, 18), "635343624454545454");
}

// Scores typed in one burst with a refused one among them: what was typed after it is
// thrown away with the bell, so the pause waits for a fresh Enter and no later score moves
// a hole to the left.
TEST_F(RoundEntryE2eTest, KeysTypedAheadOfARefusedScoreAreThrownAwayNotShifted) {
  auto p = Start("(+1+5)");
  ASSERT_NE(p, nullptr);
  EnterHeader(*p, "06152026", "2");
  const int bells = p->bells();
  p->Type("4\r0\r3\r5\r4\r5\r3\r4\r5\r2\r");
  ASSERT_TRUE(p->WaitFor("Par 4 - Acceptable Range Is 1-8", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(23, 78));
  EXPECT_EQ(p->bells(), bells + 1);
  EXPECT_EQ(p->TextAt(23, 78, 1), " ") << "a key typed ahead reached the pause";
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(13, 22));
  p->Type("3\r5\r4\r5\r3\r4\r5\r2\r" +
          NineKeys("", "222222222", "         ", "         ", "         ", "\r"));
  Save(*p);
  Quit(*p);
  const std::vector<std::string> stored = dir_.Dump("GOLFSTAT.DAT");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].substr(24, 9), "435453452");
}

TEST_F(RoundEntryE2eTest, ChangingTheTeeAreaKeepsScoresAndRecomputes) {
  auto p = Start("(+1+5)");
  ASSERT_NE(p, nullptr);
  EnterHeader(*p, "06152026", "2");
  EXPECT_TRUE(p->WaitFor("  0 of 9 ", 19, 69));
  p->Type("4\r4\r4\r");
  ASSERT_TRUE(p->WaitForCursor(13, 34));
  EXPECT_TRUE(p->WaitFor("    12   ", 13, 69));
  for (int i = 0; i < 4; ++i) p->F(1);
  ASSERT_TRUE(p->WaitForCursor(9, 64));
  p->Type("1\r");
  ASSERT_TRUE(p->WaitFor("1  [Front] ", 9, 64));
  ASSERT_TRUE(p->WaitForCursor(13, 16));
  EXPECT_TRUE(p->WaitFor("  0 of 5 ", 19, 69));
  EXPECT_EQ(p->TextAt(13, 16, 13), "4  ║  4  ║  4");
  EXPECT_EQ(p->TextAt(13, 69, 9), "    12   ");
  EXPECT_EQ(p->TextAt(19, 22, 1), "-");
  // Hole 2 is a par 3 now: its score of 4 stays; the rest of the round is typed as usual.
  p->Type(NineKeys("444343624", "212121212", "         ", " - - - - ", "         ", "\r"));
  Save(*p);
  Quit(*p);
  const std::vector<std::string> stored = dir_.Dump("GOLFSTAT.DAT");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].substr(13, 3), "111");
  EXPECT_EQ(stored[0].substr(24, 9), "444343624");
  EXPECT_EQ(stored[0].substr(78, 18), " - - - - " + std::string(9, ' '));
}

TEST_F(RoundEntryE2eTest, InactiveAndUnknownMembersAreRefused) {
  auto p = Start("(+2+5)");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  EXPECT_EQ(p->TextAt(4, 3, 9), "[BACK-9] ");
  p->Type("12\r2\r");
  ASSERT_TRUE(p->WaitFor("Member Not Active!", 23, 3));
  EXPECT_TRUE(p->WaitFor("SMITH, JANE", 7, 45));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  p->Type("77\r1\r");
  ASSERT_TRUE(p->WaitFor("Member Not Found!", 23, 3));
  EXPECT_EQ(p->TextAt(7, 45, 30), std::string(30, ' '));
  p->Enter();
  ASSERT_TRUE(p->WaitForCursor(7, 20));
  EXPECT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3));
  Quit(*p);
  EXPECT_TRUE(dir_.Dump("GOLFSTAT.DAT").empty());
}

TEST_F(RoundEntryE2eTest, EscThenQSavesNothing) {
  auto p = Start("(+3+5)");
  ASSERT_NE(p, nullptr);
  EnterHeader(*p, "06152026", "1");
  p->Type(kFrontNine);
  ASSERT_TRUE(p->WaitFor("10", 11, 15));
  Quit(*p);
  EXPECT_TRUE(dir_.Dump("GOLFSTAT.DAT").empty());
}

TEST_F(RoundEntryE2eTest, StartedWithoutTheLaunchMarkerIsRefused) {
  auto p = Start("(+1)");
  ASSERT_NE(p, nullptr);
  // The refusal message stands on the program's own screen, which the terminal drops when
  // the program ends; the bell and the return code remain.
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 1);
}

}  // namespace
}  // namespace round_entry
