// End-to-end tests of VORNGS03 in a pseudo-terminal: the rounds of one accounting day
// printed to the file PARSCRIBE_PRINTER names, an end date before the begin date, quitting,
// and the refused launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rounds_added/test_bed.h"
#include "shared/test_print_pages.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace rounds_added {
namespace {

using e2e::PtyProgram;
using shared::TestMember;
using testing::Round;

class RoundsAddedE2eTest : public ::testing::Test {
 protected:
  RoundsAddedE2eTest() {
    dir_.InitReady();
    // Only member 01231 is on file, so the 00021 round prints as not on file. The rounds are
    // accounted on 12/11, 12/12 twice and 12/13, and the working date 12/12/2026 picks the middle
    // two.
    dir_.Load("MEMBER.DAT", {TestMember("01231", "ADAMS, AL").Format()});
    dir_.Load("GOLFSTAT.DAT", {Round("01231", "20261210", "20261211").Format(),
                               Round("01231", "20261211", "20261212", "1").Format(),
                               Round("00021", "20261212", "20261212", "2", "3").Format(),
                               Round("01231", "20261212", "20261213").Format()});
  }

  // VORNGS03 with |switches|, printing to PRINTER.PRN in the working directory.
  std::unique_ptr<PtyProgram> Start(const char* switches) {
    return e2e::StartReportChild("VORNGS03", switches, dir_.path());
  }

  e2e::WorkDir dir_;
};

TEST_F(RoundsAddedE2eTest, BlankDatesListTheRoundsAddedOnTheWorkingDate) {
  auto p = Start("(+5)");
  ASSERT_TRUE(p->WaitFor("*** LIST ROUNDS ADDED ***", 8, 28));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // Two Enters leave both dates blank, and Y answers the start prompt.
  p->Type("\r\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(14, 26, 10), "12/12/2026");
  EXPECT_EQ(p->TextAt(14, 49, 10), "12/12/2026");
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       2");
  // "Processing..." is at column 22 and the last day read at column 36, with one blank between
  // them.
  EXPECT_EQ(p->TextAt(20, 22, 24), "Processing... 12/12/2026");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  // Page 2 holds only the end-of-report line.
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // The 00021 round comes before the 01231 round on the same day, following member ID order.
  const std::vector<std::string> expected = {
      "                              *** ROUNDS ADDED ***                    --Period--",
      "                                                                From: 12/12/2026",
      "                                                                  To: 12/12/2026",
      "",
      "Accounting Member                      Date       Tee    Type        Total Total",
      "Date       ID       Name               Played     Area   Round   No. Score Putts",
      "--------------------------------------------------------------------------------",
      "12/12/2026    2 - 1 ** NOT ON FILE **  12/12/2026 BACK   BACK-9    1    45    18",
      "12/12/2026  123 - 1 ADAMS, AL          12/11/2026 MIDDLE FRONT-9   1    45    18",
      "",
      "                    Rounds Added 12/12/2026:       2",
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pages.Line(1, static_cast<int>(i) + 5), expected[i]) << "line " << i + 5;
  }
  EXPECT_EQ(pages.Line(1, 24), "         ALL ROUNDS      =       2");
  EXPECT_EQ(pages.Line(2, 1), "                            *** END OF REPORT ***");
}

TEST_F(RoundsAddedE2eTest, EndDateBeforeBeginDateQuitAndRefusedLaunch) {
  auto p = Start("(+5)");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // Begin 12/12/2026 and end 12/11/2026 fail the end check, and the cursor returns to the begin
  // date.
  p->Type("12122026\r12112026\r");
  ASSERT_TRUE(e2e::Acknowledge(*p, "End Date Must Not Be Less Than Begin Date!"));
  ASSERT_TRUE(p->WaitForCursor(14, 26));
  // Esc asks whether to quit, and y ends the program with code 0.
  p->Esc();
  ASSERT_TRUE(e2e::Answer(*p, "Quit Report?  (Y/N):", "y"));
  EXPECT_EQ(p->WaitExit(), 0);
  // Quitting before the run leaves the print file empty.
  EXPECT_EQ(dir_.ReadText("PRINTER.PRN"), "");

  // Switch (+1) is refused with the illegal-execution message and code 9.
  auto refused = Start("(+1)");
  ASSERT_TRUE(refused->WaitFor("ILLEGAL EXECUTION OF VORNGS03.EXE!", 24, 1));
  EXPECT_EQ(refused->WaitExit(), 9);
}

}  // namespace
}  // namespace rounds_added
