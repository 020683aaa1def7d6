// Tests of the system analysis run: the count table and where each round is counted, the
// period limits in date order, rounds sharing a date, the member counts, the halt and the
// file statuses that stop the run.
#include "analysis/analysis_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/test_bed.h"

namespace analysis {
namespace {

using shared::TestMember;
using shared::TestRound;
using testing::TestBed;

// "Golf Rounds Selected:", the counter of |selected| and the end display.
std::string DoneLine(const std::string& counter) {
  return "Golf Rounds Selected: " + counter + std::string(20, ' ') + "DONE!     Press [Enter]  ";
}

TEST(AnalysisRunTest, EachRoundTypeAndTeeAreaHasItsCounter) {
  // (round type t, tee area e) gets 3 * (t - 1) + e rounds: 1 to 9, 45 in all. A tee area
  // other than 1 and 2 is counted with the back tee.
  TestBed bed;
  std::vector<shared::RoundRecord> rounds;
  for (int type = 1; type <= 3; ++type) {
    for (int tee = 1; tee <= 3; ++tee) {
      const int count = 3 * (type - 1) + tee;
      for (int n = 1; n <= count; ++n) {
        const std::string tee_area = tee == 3 && n == 1 ? "9" : std::to_string(tee);
        rounds.push_back(
            TestRound("00011", "20230601", std::to_string(type), tee_area, std::to_string(n)));
      }
    }
  }
  bed.Add(rounds);
  bed.Add({TestMember("00011", "MEMBER 00011")});
  ASSERT_EQ(bed.RunPeriod("06012023", "06012023"), 0);
  const auto& done = bed.DonePause();
  EXPECT_EQ(done.TextAt(14, 21, 29), "       (No. Rounds Played)   ");
  EXPECT_EQ(done.TextAt(15, 21, 29), "    Front    Middle      Back");
  EXPECT_EQ(done.TextAt(16, 21, 29), "      Tee       Tee       Tee");
  EXPECT_EQ(done.TextAt(17, 21, 29), std::string(29, '-'));
  EXPECT_EQ(done.TextAt(18, 6, 44), "   Front Nine:         1         2         3");
  EXPECT_EQ(done.TextAt(19, 6, 44), "    Back Nine:         4         5         6");
  // The criteria hint on line 20 is blanked before the table is drawn.
  EXPECT_EQ(done.TextAt(20, 6, 58),
            "Eighteen Hole:         7         8         9" + std::string(14, ' '));
  EXPECT_EQ(done.TextAt(23, 3, 76), DoneLine("       45"));
  EXPECT_TRUE(done.image.cells[22 * 80 + 53].emphasised);  // DONE!
}

TEST(AnalysisRunTest, RoundOnTheEndDateCountsAndTheFirstLaterRoundEndsTheCount) {
  TestBed bed;
  bed.Add({TestRound("00011", "20221231"), TestRound("00021", "20230101", "1", "1"),
           TestRound("00011", "20231231", "2", "3"), TestRound("00031", "20240101"),
           TestRound("00001", "20240102")});
  // Reads: the begin date, the end date, the first later round. A fourth read would fail.
  bed.faults().FailOn("GOLFSTAT.DAT", shared::FileOp::kReadNext, 4,
                      platform::FileStatus::IoError());
  ASSERT_EQ(bed.RunPeriod("01012023", "12312023"), 0);
  const auto& done = bed.DonePause();
  EXPECT_EQ(done.TextAt(18, 21, 9), "        1");
  EXPECT_EQ(done.TextAt(19, 41, 9), "        1");
  EXPECT_EQ(done.TextAt(20, 31, 9), "        0");
  EXPECT_EQ(done.TextAt(23, 3, 76), DoneLine("        2"));
}

TEST(AnalysisRunTest, ThreeRoundsOnOneDateAreAllCounted) {
  TestBed bed;
  bed.Add({TestRound("00011", "20230601"), TestRound("00021", "20230601"),
           TestRound("00031", "20230601"), TestRound("00011", "20230531"),
           TestRound("00011", "20230602")});
  ASSERT_EQ(bed.RunPeriod("06012023", "06012023"), 0);
  const auto& done = bed.DonePause();
  // Eighteen holes on the middle tee: line 20, column 31.
  EXPECT_EQ(done.TextAt(20, 21, 29), "        0         3         0");
  EXPECT_EQ(done.TextAt(23, 3, 76), DoneLine("        3"));
}

TEST(AnalysisRunTest, MembersAreCountedByStatusWhateverThePeriod) {
  TestBed bed;
  bed.Add({TestMember("00011", "MEMBER 00011"), TestMember("00012", "MEMBER 00012", "I"),
           TestMember("00021", "MEMBER 00021", "X"), TestMember("01231", "MEMBER 01231"),
           TestMember("99999", "MEMBER 99999")});
  // No round on or after the begin date: the table stays at zero, the members follow.
  bed.Add({TestRound("00011", "20230601")});
  ASSERT_EQ(bed.RunPeriod("01012024", "12312024"), 0);
  const auto& done = bed.DonePause();
  EXPECT_EQ(done.TextAt(15, 60, 16), "    (Members)   ");
  EXPECT_EQ(done.TextAt(16, 60, 16), "Active  InActive");
  EXPECT_EQ(done.TextAt(17, 60, 16), std::string(16, '-'));
  EXPECT_EQ(done.TextAt(18, 60, 16), "     3         2");
  EXPECT_EQ(done.TextAt(18, 6, 44), "   Front Nine:         0         0         0");
  EXPECT_EQ(done.TextAt(23, 3, 76), DoneLine("        0"));
}

TEST(AnalysisRunTest, NoMemberLeavesTheMemberCountsAtZero) {
  TestBed bed;
  bed.Add({TestRound("00011", "20230601", "1", "1")});
  ASSERT_EQ(bed.RunPeriod("01012023", "12312023"), 0);
  const auto& done = bed.DonePause();
  EXPECT_EQ(done.TextAt(18, 60, 16), "     0         0");
  EXPECT_EQ(done.TextAt(18, 21, 9), "        1");
}

TEST(AnalysisRunTest, HDuringTheRunStopsWith9AndLeavesTheCountsOnTheScreen) {
  TestBed bed;
  bed.Add({TestRound("00011", "20230601"), TestRound("00011", "20230602"),
           TestRound("00011", "20230603"), TestRound("00011", "20230604"),
           TestRound("00011", "20230605")});
  bed.Add({TestMember("00011", "MEMBER 00011")});
  // The halt check comes before each round: H shows up at the fourth.
  bed.terminal().HideKeysForPolls(3);
  bed.terminal().Script(TestBed::PeriodKeys("01012023", "12312023") + "H<Enter>");
  EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
              "L20:║    Eighteen Hole:         0         3         0 +║\n"
              "(.|\n)*L23:║ Golf Rounds Selected:         3 +Job Cancelled! +Press \\[Enter\\] +║");
}

TEST(AnalysisRunTest, FileStatusesTheRunCannotHandleStopItWithCode9) {
  const struct {
    const char* what;
    const char* file;
    shared::FileOp op;
    int nth;
    platform::FileStatus status;
    const char* message;
  } cases[] = {
      // A failing start is not "no rounds" or "no members".
      {"round start", "GOLFSTAT.DAT", shared::FileOp::kStart, 1, platform::FileStatus::IoError(),
       "GOLFSTAT FILE READ ERROR = 30"},
      {"first round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::AtEnd(), "GOLFSTAT FILE READ ERROR = 10"},
      {"next round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"member start", "MEMBER.DAT", shared::FileOp::kStart, 1, platform::FileStatus::Locked(),
       "MEMBER FILE READ ERROR = 93"},
      {"first member read", "MEMBER.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::AtEnd(), "MEMBER FILE READ ERROR = 10"},
      {"next member read", "MEMBER.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::IoError(), "MEMBER FILE READ ERROR = 30"},
  };
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestRound("00011", "20230601"), TestRound("00021", "20230602")});
    bed.Add({TestMember("00011", "MEMBER 00011"), TestMember("00021", "MEMBER 00021")});
    bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    bed.terminal().Script(TestBed::PeriodKeys("01012023", "12312023") + "<Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                std::string("L23:║ ") + c.message + " +Press \\[Enter\\] +║")
        << c.what;
  }
}

}  // namespace
}  // namespace analysis
