// End-to-end tests of VORNGS13 in a pseudo-terminal: the counts of a period on the screen, an
// end date before the begin date, a halt with H, quitting and the refused launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/test_bed.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/typed_ahead_run.h"
#include "tests/e2e/work_dir.h"

namespace analysis {
namespace {

using e2e::PtyProgram;
using shared::TestMember;
using shared::TestRound;

class AnalysisE2eTest : public ::testing::Test {
 protected:
  AnalysisE2eTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {TestMember("00011", "MEMBER 00011").Format(),
                             TestMember("00021", "MEMBER 00021", "I").Format(),
                             TestMember("01231", "MEMBER 01231").Format()});
    dir_.Load(
        "GOLFSTAT.DAT",
        {TestRound("00011", "20221231").Format(), TestRound("00011", "20230101", "1", "1").Format(),
         TestRound("00021", "20230615").Format(), TestRound("01231", "20230615").Format(),
         TestRound("01231", "20230615", "3", "2", "2").Format(),
         TestRound("00011", "20231231", "2", "3").Format(),
         TestRound("00021", "20240101").Format()});
  }

  std::unique_ptr<PtyProgram> Start(const char* switches = "(+5)") {
    return e2e::StartChild("VORNGS13", switches, dir_.path());
  }

  e2e::WorkDir dir_;
};

TEST_F(AnalysisE2eTest, CountsOfThePeriodOnTheScreen) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("*** SYSTEM ANALYSIS ***", 8, 30));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("01012023\r12312023\r");
  ASSERT_TRUE(p->WaitFor("Start Report?  (Y/N):", 23, 3));
  EXPECT_EQ(p->TextAt(11, 26, 10), "01/01/2023");
  EXPECT_EQ(p->TextAt(11, 49, 10), "12/31/2023");
  p->Type("Y\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  // The count table, the member counts and the frame around them, as on the screen.
  const std::vector<std::string> expected = {
      "║                          (No. Rounds Played)                                 ║",
      "║                       Front    Middle      Back              (Members)       ║",
      "║                         Tee       Tee       Tee          Active  InActive    ║",
      "║                   -----------------------------          ----------------    ║",
      "║       Front Nine:         1         0         0               2         1    ║",
      "║        Back Nine:         0         0         1                              ║",
      "║    Eighteen Hole:         0         3         0                              ║",
  };
  EXPECT_TRUE(p->WaitForLines(expected, 14));
  EXPECT_EQ(p->TextAt(23, 3, 31), "Golf Rounds Selected:         5");
  EXPECT_TRUE(p->CellAt(23, 54).bold);
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST_F(AnalysisE2eTest, EndDateBeforeBeginDateReturnsToTheBeginDate) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("06152024\r06142024\r");
  ASSERT_TRUE(p->WaitFor("End Date Must Not Be Less Than Begin Date!", 23, 3));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitForCursor(11, 26));
  EXPECT_EQ(p->TextAt(23, 3, 42), "End Date Must Not Be Less Than Begin Date!");
  p->F(4);
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("y\r");
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST_F(AnalysisE2eTest, HWhileCountingStopsWith9AndLeavesTheCounts) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // H typed ahead with the answer: the halt check before the first round finds it.
  p->Type("01012023\r12312023\rY\rH");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  EXPECT_EQ(p->TextAt(18, 6, 44), "   Front Nine:         0         0         0");
  EXPECT_EQ(p->TextAt(23, 3, 31), "Golf Rounds Selected:         0");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  // The counts stay on the terminal after the program has ended.
  EXPECT_EQ(p->TextAt(20, 6, 15), "Eighteen Hole: ");
}

// Keys typed ahead with the answer reach the halt check one per round read (the whole file in
// primary-key order: 20221231 is outside the period), the first at the first check: H as the
// fourth key cancels after two rounds counted, and keys other than H are used up there, none
// left for the end pause.
TEST_F(AnalysisE2eTest, KeysTypedAheadAreTakenOnePerHaltCheck) {
  const e2e::TypedAheadRun runs[] = {
      {"x1qH", "Job Cancelled!", 47, "Golf Rounds Selected:         2", 9},
      {"x1q", "DONE!", 54, "Golf Rounds Selected:         5", 0},
  };
  for (const e2e::TypedAheadRun& run : runs) {
    auto p = Start();
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    e2e::CheckTypedAheadRun(*p, "01012023\r12312023\rY\r", run);
  }
}

TEST_F(AnalysisE2eTest, RefusedLaunch) {
  auto p = Start("(+1)");
  ASSERT_TRUE(p->WaitFor("ILLEGAL EXECUTION OF VORNGS13.EXE!", 24, 1));
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 0);
}

}  // namespace
}  // namespace analysis
