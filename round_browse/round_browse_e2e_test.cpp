// End-to-end tests of VORNGS02 in a pseudo-terminal over a working directory filled through
// the data tool: the search and its result, paging across members and at both ends of the
// file, modify with quit and save, delete, the accounting date box, and the end of the
// program when no round is left. GOLFSTAT.DAT is read back through the data tool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "round_browse/browse_testing.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace round_browse {
namespace {

using browse_testing::Member;
using browse_testing::Round;
using e2e::PtyProgram;
using e2e::WorkDir;

// The whole round screen of John's eighteen-hole round (every hole score 5, 2 putts,
// fairway and green hit) as browsing shows it.
const std::vector<std::string> kEighteenHoleScreen = {
    "╔══════════════════════════════════════════════════════════════════════════════╗",
    "║ DATE: 12/12/2026               PARSCRIBE                         RELEASE 1.0 ║",
    "╠══════════════════════════════════════════════════════════════════════════════╣",
    "║ [18-HOLE]                                                                    ║",
    "║       COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP              ║",
    "║                                                                              ║",
    "║       MEMBER ID:   12 - 1    MEMBER NAME: SMITH, JOHN                    [A] ║",
    "║                                                                              ║",
    "║       DATE PLAYED: 06/15/2026     ROUND NBR: 1     TEE AREA: 2  [Middle]     ║",
    "╠═══════════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦═════╦════════════╣",
    "║ HOLE #    ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║   TOTALS   ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ SCORE     ║  5  ║  5  ║  5  ║  5  ║  5  ║  5  ║  5  ║  5  ║  5  ║ 45 45  90  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PUTTS     ║  2  ║  2  ║  2  ║  2  ║  2  ║  2  ║  2  ║  2  ║  2  ║ 18 18  36  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ PENALTY   ║     ║     ║     ║     ║     ║     ║     ║     ║     ║   0 of 18  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ FAIRWAY   ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  18 of 18  ║",
    "╠═══════════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬═════╬════════════╣",
    "║ GREEN     ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  *  ║  18 of 18  ║",
    "╠═══════════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩═════╩════════════╣",
    "║ F1=PREV-R  F2=NEXT-R  F3=SCREEN  F4=QUIT  F5=MODIFY  F6=DELETE  F7=DATE      ║",
    "╚══════════════════════════════════════════════════════════════════════════════╝",
};

class RoundBrowseE2eTest : public ::testing::Test {
 protected:
  // In key order: John (0012-1) a front nine on 05/01/2026 and an eighteen-hole round on
  // 06/15/2026, Jane (0012-2, inactive) a back nine on 06/10/2026, Mary (0030-1) an
  // eighteen-hole round on 03/01/2026.
  const shared::RoundRecord kJohnFront = Round("00121", "20260501", '1', '1');
  const shared::RoundRecord kJohnEighteen = Round("00121", "20260615", '2', '3', '1', '5');
  const shared::RoundRecord kJaneBack = Round("00122", "20260610", '2', '2');
  const shared::RoundRecord kMaryEighteen = Round("00301", "20260301", '3', '3');

  void SetUp() override {
    dir_.InitReady("12122026");
    dir_.Load("MEMBER.DAT", {Member("00121", "SMITH, JOHN", "A").Format(),
                             Member("00122", "SMITH, JANE", "I").Format(),
                             Member("00301", "JONES, MARY", "A").Format()});
  }

  void LoadRounds(const std::vector<shared::RoundRecord>& rounds) {
    std::vector<std::string> records;
    for (const auto& round : rounds) records.push_back(round.Format());
    dir_.Load("GOLFSTAT.DAT", records);
  }
  void LoadAllRounds() { LoadRounds({kJohnFront, kJohnEighteen, kJaneBack, kMaryEighteen}); }

  std::unique_ptr<PtyProgram> Start(const e2e::Switches& switches = "(+5)") {
    return e2e::StartChild("VORNGS02", switches, dir_.path());
  }

  // Types the member ID and the date (blank when empty), answers "Y" and waits for browsing.
  static void Search(PtyProgram& p, const std::string& number, const std::string& suffix,
                     const std::string& date = "") {
    ASSERT_TRUE(p.WaitFor(">> BROWSE ROUNDS <<", 13, 31));
    ASSERT_TRUE(p.WaitForCursor(7, 20));
    p.Type(number + "\r" + suffix + "\r" + date + "\r");
    ASSERT_TRUE(p.WaitFor("Begin Search? (Y/N):", 23, 3));
    p.Type("Y\r");
  }

  static void WaitForBrowse(PtyProgram& p) {
    ASSERT_TRUE(p.WaitFor("F1=PREV-R  F2=NEXT-R  F3=SCREEN  F4=QUIT  F5=MODIFY  F6=DELETE  F7=DATE",
                          23, 3));
    ASSERT_TRUE(p.WaitForCursor(23, 76));
  }



  // The round browsing shows: member name and date played.
  static std::string Shown(PtyProgram& p) { return p.TextAt(7, 45, 11) + " " + p.TextAt(9, 22, 10); }

  // Browse to a new search, then quit from the search screen.
  static void Quit(PtyProgram& p) {
    p.Esc();
    ASSERT_TRUE(p.WaitFor(">> BROWSE ROUNDS <<", 13, 31));
    p.Esc();
    ASSERT_TRUE(p.WaitFor("Quit BROWSE?  Q=Quit, R=Resume", 23, 3));
    ASSERT_TRUE(p.WaitForCursor(23, 34));
    p.Type("Q\r");
    EXPECT_EQ(p.WaitExit(), 0);
  }

  // The text of every cell with an emphasis mark, for comparing whole screens.
  static std::string ScreenWithEmphasis(const PtyProgram& p) {
    std::string screen;
    for (int line = 1; line <= 24; ++line) {
      for (int col = 1; col <= 80; ++col) {
        const e2e::CellInfo cell = p.CellAt(line, col);
        screen += cell.text + (cell.bold ? "!" : "");
      }
      screen += '\n';
    }
    return screen;
  }

  WorkDir dir_;
};

constexpr const char* kNoMore = "No More Records In The Direction You Are Going!";

TEST_F(RoundBrowseE2eTest, BlankDateFindsTheOldestRoundAndPagingCrossesMembers) {
  LoadAllRounds();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1");
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "SMITH, JOHN 05/01/2026");
  EXPECT_EQ(p->TextAt(4, 3, 9), "[FRONT-9]");
  // The first round of the file: nothing before it, and it stays.
  p->F(1);
  ASSERT_TRUE(e2e::Acknowledge(*p, kNoMore));
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "SMITH, JOHN 05/01/2026");

  p->F(2);
  ASSERT_TRUE(p->WaitForLines(kEighteenHoleScreen));
  EXPECT_TRUE(p->CellAt(13, 16).bold);  // cell values are emphasised
  EXPECT_TRUE(p->CellAt(9, 22).bold);   // so are the header values
  EXPECT_FALSE(p->CellAt(9, 9).bold);   // not their labels
  p->F(3);
  ASSERT_TRUE(p->WaitFor("10", 11, 15));
  p->F(3);
  ASSERT_TRUE(p->WaitFor(" 1", 11, 15));
  p->F(2);
  ASSERT_TRUE(p->WaitFor("SMITH, JANE", 7, 45));
  EXPECT_TRUE(p->WaitFor("[I]", 7, 76));  // further right on the line: may come a moment later
  p->F(2);
  ASSERT_TRUE(p->WaitFor("JONES, MARY", 7, 45));
  // The last round of the file: nothing after it, and it stays.
  p->F(2);
  ASSERT_TRUE(e2e::Acknowledge(*p, kNoMore));
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "JONES, MARY 03/01/2026");
  // F1 from a member's oldest round shows the last round of the member before.
  p->F(1);
  ASSERT_TRUE(p->WaitFor("SMITH, JANE", 7, 45));
  p->F(1);
  ASSERT_TRUE(p->WaitFor("SMITH, JOHN", 7, 45));
  EXPECT_TRUE(p->WaitFor("06/15/2026", 9, 22));
  Quit(*p);
}

TEST_F(RoundBrowseE2eTest, OnlyEarlierRoundsFindNothing) {
  LoadAllRounds();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1", "06162026");
  ASSERT_TRUE(e2e::Acknowledge(*p, "No Records Found Meeting Search Criteria!"));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(9, 22));
  EXPECT_EQ(p->TextAt(7, 20, 8), "  12 - 1");
  // The criteria stay: another date finds the round of that day.
  p->Type("06152026\r");
  ASSERT_TRUE(p->WaitFor("Begin Search? (Y/N):", 23, 3));
  p->Type("y\r");
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "SMITH, JOHN 06/15/2026");
  Quit(*p);
}

TEST_F(RoundBrowseE2eTest, DeletingTheOnlyRoundThenPreviousEndsTheProgram) {
  LoadRounds({kMaryEighteen});
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "30", "1");
  WaitForBrowse(*p);
  p->F(6);
  ASSERT_TRUE(p->WaitFor("Delete This Record? (Y/N): ", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(23, 30));
  p->Type("Y\r");
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "JONES, MARY 03/01/2026");  // the deleted round stays visible
  p->F(1);
  ASSERT_TRUE(e2e::Acknowledge(*p, kNoMore));
  ASSERT_TRUE(e2e::Acknowledge(*p, "No Golf Rounds Now Exist In The File!"));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(dir_.Dump("GOLFSTAT.DAT").empty());
}

TEST_F(RoundBrowseE2eTest, ModifyQuitLeavesTheRecordAsItWas) {
  LoadAllRounds();
  const std::vector<std::string> before = dir_.Dump("GOLFSTAT.DAT");
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1", "06152026");
  WaitForBrowse(*p);
  p->F(5);
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT   F7=TOGGLE", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(13, 16));
  p->Type("4\r3\r");
  ASSERT_TRUE(p->WaitFor("42 45  87", 13, 69));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit MODIFY?  Q=Quit, R=Resume", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(23, 34));
  p->Type("Q\r");
  ASSERT_TRUE(p->WaitForLines(kEighteenHoleScreen));
  ASSERT_TRUE(p->WaitForCursor(23, 76));
  Quit(*p);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"), before);
}

TEST_F(RoundBrowseE2eTest, ModifySaveStoresTheChangeAndShowsTheNewTotals) {
  LoadAllRounds();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1", "06152026");
  WaitForBrowse(*p);
  p->F(5);
  ASSERT_TRUE(p->WaitForCursor(13, 16));
  p->Type("4\r");
  for (int cell = 2; cell <= 90; ++cell) p->Enter();
  ASSERT_TRUE(p->WaitFor("Save Changes?  S=Save, R=Revise", 23, 3));
  ASSERT_TRUE(p->WaitForCursor(23, 35));
  const PtyProgram::Mark saving = p->MarkNow();
  p->Type("S\r");
  ASSERT_TRUE(p->WaitShown("Round Changed!", 23, 3, saving));
  WaitForBrowse(*p);
  EXPECT_EQ(p->TextAt(11, 15, 2), " 1");  // shown again from holes 1-9
  EXPECT_EQ(p->TextAt(13, 16, 1), "4");
  EXPECT_EQ(p->TextAt(13, 69, 9), "44 45  89");
  Quit(*p);
  shared::RoundRecord expected = kJohnEighteen;
  expected.score[0] = '4';
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT")[1], expected.Format());
}

TEST_F(RoundBrowseE2eTest, DeletedRoundCannotBeDeletedOrModifiedAgain) {
  LoadAllRounds();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1");
  WaitForBrowse(*p);
  p->F(6);
  ASSERT_TRUE(p->WaitFor("Delete This Record? (Y/N): ", 23, 3));
  PtyProgram::Mark answered = p->MarkNow();
  p->Type("n\r");
  ASSERT_TRUE(p->WaitShown("No Delete", 23, 3, answered));
  WaitForBrowse(*p);
  p->F(6);
  ASSERT_TRUE(p->WaitFor("Delete This Record? (Y/N): ", 23, 3));
  answered = p->MarkNow();
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitShown("Record Deleted!", 23, 3, answered));
  WaitForBrowse(*p);
  p->F(6);
  ASSERT_TRUE(p->WaitFor("Delete This Record? (Y/N): ", 23, 3));
  p->Type("Y\r");
  ASSERT_TRUE(e2e::Acknowledge(*p, "Could Not Delete!"));
  WaitForBrowse(*p);
  p->F(5);
  ASSERT_TRUE(e2e::Acknowledge(*p, "Record Deleted - Can Not Modify!"));
  WaitForBrowse(*p);
  p->F(7);
  ASSERT_TRUE(e2e::Acknowledge(*p, "Record Deleted - Can Not Modify!"));
  WaitForBrowse(*p);
  EXPECT_EQ(Shown(*p), "SMITH, JOHN 05/01/2026");
  Quit(*p);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"),
            (std::vector<std::string>{kJohnEighteen.Format(), kJaneBack.Format(),
                                      kMaryEighteen.Format()}));
}

TEST_F(RoundBrowseE2eTest, AccountingDateBoxLeavesTheScreenAsItWas) {
  LoadAllRounds();
  auto p = Start();
  ASSERT_NE(p, nullptr);
  Search(*p, "12", "1", "06152026");
  WaitForBrowse(*p);
  p->F(3);
  ASSERT_TRUE(p->WaitFor("10", 11, 15));
  ASSERT_TRUE(p->WaitBlockedOnKey());
  const std::string screen = ScreenWithEmphasis(*p);

  // The same date: "No Change".
  p->F(7);
  ASSERT_TRUE(p->WaitFor("ACCOUNTING DATE", 13, 33));
  EXPECT_TRUE(p->WaitFor("For Billing Purposes", 17, 30));
  ASSERT_TRUE(p->WaitFor("12122026", 15, 36));
  ASSERT_TRUE(p->WaitForCursor(15, 36));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("12/12/2026", 15, 35));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  PtyProgram::Mark confirmed = p->MarkNow();
  p->Enter();
  ASSERT_TRUE(p->WaitShown("No Change", 23, 3, confirmed));
  WaitForBrowse(*p);
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_EQ(ScreenWithEmphasis(*p), screen);

  // 02/30/1999 is refused and the stored date offered again; then another date.
  p->F(7);
  ASSERT_TRUE(p->WaitForCursor(15, 36));
  p->Type("02301999\r");
  ASSERT_TRUE(e2e::Acknowledge(*p, "Enter a valid date from 01/01/1980 to 12/31/2079"));
  ASSERT_TRUE(p->WaitFor("12122026", 15, 36));
  ASSERT_TRUE(p->WaitForCursor(15, 36));
  p->Type("01152027\r");
  ASSERT_TRUE(p->WaitFor("01/15/2027", 15, 35));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  confirmed = p->MarkNow();
  p->Enter();
  ASSERT_TRUE(p->WaitShown("Round Changed!", 23, 3, confirmed));
  WaitForBrowse(*p);
  ASSERT_TRUE(p->WaitBlockedOnKey());
  EXPECT_EQ(ScreenWithEmphasis(*p), screen);
  Quit(*p);

  // Positions 17-24 hold the new accounting date; nothing else changed.
  std::string expected = kJohnEighteen.Format();
  expected.replace(16, 8, "20270115");
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT")[1], expected);
}

TEST_F(RoundBrowseE2eTest, StartedWithoutTheLaunchMarkerIsRefused) {
  auto p = Start({});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_TRUE(p->WaitFor("ILLEGAL EXECUTION OF VORNGS02.EXE!", 24, 1));
  EXPECT_EQ(p->bells(), 1);
}

TEST_F(RoundBrowseE2eTest, HelpPrintsTheUsage) {
  auto p = Start({"--help"});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_NE(p->Screen().find("Usage: VORNGS02 (+5)"), std::string::npos) << p->FormatScreen();
}

}  // namespace
}  // namespace round_browse
