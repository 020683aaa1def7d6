// End-to-end tests of VORNGS09 in a pseudo-terminal: the expanded summary printed to the file
// PARSCRIBE_PRINTER names, and quitting at the quit prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shared/test_stats_e2e.h"

namespace rounds_summary {
namespace {

using e2e::PtyProgram;

class RoundsSummaryE2eTest : public shared::StatsClubE2eTest {
 protected:
  std::unique_ptr<PtyProgram> Start() { return StatsClubE2eTest::Start("VORNGS09"); }
};

TEST_F(RoundsSummaryE2eTest, ExpandedSummaryToThePrinterFile) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("*** ROUNDS SUMMARY ***", 8, 30));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // Every member, 2023, FRONT and MIDDLE tees, every round type, expanded.
  p->Type("\r\r\r\r01012023\r12312023\rY\rY\rN\rY\rY\rY\rE\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages = Printed();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 13), "Member ID:    1 - 1  ADAMS, AL");
  EXPECT_EQ(pages.Line(1, 22), "Member ID:    3 - 1  CLARK, CY");
  EXPECT_EQ(pages.Line(1, 24),
            "  Holes Played          18  18-Hole Average    76.00  9-Hole Average");
  EXPECT_EQ(pages.Line(1, 31), "ALL MEMBERS");
  EXPECT_EQ(pages.Line(1, 35),
            "  Putts Per 18       35.50  Putts Per GIR       1.88  Three-Putts            3");
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
}

TEST_F(RoundsSummaryE2eTest, QuitAtTheQuitPromptPrintsNothing) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("PRINTER.PRN"), "");
}

}  // namespace
}  // namespace rounds_summary
