// End-to-end tests of VORNGS11 in a pseudo-terminal: the billing report and the billing
// summary of a month printed to the file PARSCRIBE_PRINTER names, a refused fee, a halt with
// H, and the refused launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "billing/test_bed.h"
#include "shared/test_print_pages.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace billing {
namespace {

using e2e::PtyProgram;
using shared::TestMember;
using shared::TestRoundEntered;

// Two members, 01231 active with account AC-77 and 00021 inactive, and four rounds given by play
// date, accounting date and, where set, the round type ("1" front nine, "2" back nine, otherwise
// eighteen holes); only the round accounted on 20270101 falls outside December 2026.
class BillingE2eTest : public ::testing::Test {
 protected:
  BillingE2eTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {TestMember("01231", "ADAMS, AL", "A", "AC-77").Format(),
                             TestMember("00021", "BROWN, BO", "I").Format()});
    dir_.Load("GOLFSTAT.DAT", {TestRoundEntered("01231", "20261130", "20261201", "1").Format(),
                               TestRoundEntered("01231", "20261210", "20261212").Format(),
                               TestRoundEntered("01231", "20261231", "20270101").Format(),
                               TestRoundEntered("00021", "20261201", "20261201", "2").Format()});
  }

  // VORNGS11 with |switches|, printing to PRINTER.PRN in the working directory.
  std::unique_ptr<PtyProgram> Start(const char* switches) {
    return e2e::StartReportChild("VORNGS11", switches, dir_.path());
  }

  // The member range 1-1 to 9999-9 and December 2026 typed, the fees left to the caller.
  static void TypeRangeAndPeriod(PtyProgram& p) { p.Type("1\r1\r9999\r9\r12012026\r12312026\r"); }

  e2e::WorkDir dir_;
};

TEST_F(BillingE2eTest, ReportOfAMonthWithARefusedFee) {
  auto p = Start("(+1+5)");
  ASSERT_TRUE(p->WaitFor("*** BILLING REPORT ***", 8, 30));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  TypeRangeAndPeriod(*p);
  // A third decimal is refused, and the cursor returns to the nine-hole fee at row 17, column 28.
  p->Type("12.505\r");
  ASSERT_TRUE(e2e::Acknowledge(*p, "Enter An Amount From 0.00 To 999.99!"));
  ASSERT_TRUE(p->WaitForCursor(17, 28));
  // Nine-hole fee 12.50 and eighteen-hole fee 23.75.
  p->Type("12.5\r23.75\r");
  ASSERT_TRUE(e2e::Answer(*p, "Start Report?  (Y/N):", "Y"));
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  // The accepted fee is shown again through the ZZ9 pattern.
  EXPECT_EQ(p->TextAt(17, 28, 6), " 12.50");
  // Three rounds, because the one accounted in January 2027 is left out.
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  // The last member processed shows as ID 123 - 1, from 01231.
  EXPECT_EQ(p->TextAt(20, 22, 22), "Processing...  123 - 1");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // Members come in ID order, BROWN (00021, shown 2 - 1) before ADAMS, with the inactive one
  // flagged "**"; each round is charged by its type, so ADAMS pays 12.50 + 23.75 = 36.25.
  const std::vector<std::string> expected = {
      "                             *** BILLING REPORT ***                   --Period--",
      "9-Hole Fee:   12.50                                             From: 12/01/2026",
      "18-Hole Fee:  23.75                                               To: 12/31/2026",
      "",
      "Member ID Acct NBR Member Name                    Status",
      "          Acctg Date  Date Played Tee Area Round Type                        Fee",
      "--------------------------------------------------------------------------------",
      "   2 - 1           BROWN, BO                      INACTIVE **",
      "          12/01/2026  12/01/2026  MIDDLE   BACK-9                          12.50",
      "          Total       FRONT-9    0  BACK-9    1  18-HOLE    0              12.50",
      "",
      " 123 - 1  AC-77    ADAMS, AL                      ACTIVE",
      "          12/01/2026  11/30/2026  MIDDLE   FRONT-9                         12.50",
      "          12/12/2026  12/10/2026  MIDDLE   18-HOLE                         23.75",
      "          Total       FRONT-9    1  BACK-9    0  18-HOLE    1              36.25",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pages.Line(1, static_cast<int>(i) + 5), expected[i]) << "line " << i + 5;
  }
  // The club amount is 12.50 + 12.50 + 23.75 = 48.75.
  EXPECT_EQ(pages.Line(1, 29), "         AMOUNT          =        48.75") << pages.Dump();
  // The second page holds only the end line.
  EXPECT_EQ(pages.Line(2, 1), "                            *** END OF REPORT ***");
}

TEST_F(BillingE2eTest, SummaryOfAMonth) {
  auto p = Start("(+2+5)");
  ASSERT_TRUE(p->WaitFor("*** BILLING SUMMARY ***", 8, 29));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  TypeRangeAndPeriod(*p);
  // The Y typed right after the fees answers the start prompt.
  p->Type("12.50\r23.75\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // The summary columns count nine-hole and eighteen-hole rounds before the member's fee total.
  EXPECT_EQ(pages.Line(1, 12),
            "   2 - 1           BROWN, BO                           1       0           12.50");
  EXPECT_EQ(pages.Line(1, 13),
            " 123 - 1  AC-77    ADAMS, AL                           1       1           36.25");
  // The club total adds both members: 2 nine-hole rounds, 1 eighteen-hole round and 48.75.
  EXPECT_EQ(pages.Line(1, 15),
            "                   CLUB TOTAL       2 MEMBERS          2       1           48.75");
}

TEST_F(BillingE2eTest, HaltAndRefusedLaunch) {
  auto p = Start("(+2+5)");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  TypeRangeAndPeriod(*p);
  // H typed ahead with the answer: the halt check before the first round finds it.
  p->Type("1\r2\rY\rH");
  ASSERT_TRUE(e2e::Acknowledge(*p, "Golf Rounds Selected:"));
  // A cancelled report exits with 9, and its print file ends with the cancel line.
  EXPECT_EQ(p->TextAt(23, 47, 14), "Job Cancelled!");
  EXPECT_EQ(p->WaitExit(), 9);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  EXPECT_EQ(pages.Line(pages.page_count(), 1),
            "                           *** REPORT CANCELLED ***");

  // Switch 5 alone gives neither switch 1 nor switch 2, so the launch is refused with code 9.
  auto refused = Start("(+5)");
  ASSERT_TRUE(refused->WaitFor("ILLEGAL EXECUTION OF VORNGS11.EXE!", 24, 1));
  EXPECT_EQ(refused->WaitExit(), 9);
}

}  // namespace
}  // namespace billing
