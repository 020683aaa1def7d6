// Tests of the system analysis run: the count table and where each round is counted, the
// period limits in date order, rounds sharing a date, the same counts from the read in date
// order and the whole-file read and the choice between them, the member counts, the halt
// and the file statuses that stop the run.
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
  bed.set_round_path(RoundPath::kDateOrder);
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

// The nine round counts and the selection counter at the end display.
std::string ShownCounts(const shared::TestTerminal::Wait& done) {
  return done.TextAt(18, 21, 29) + "|" + done.TextAt(19, 21, 29) + "|" + done.TextAt(20, 21, 29) +
         "|" + done.TextAt(23, 25, 9);
}

TEST(AnalysisRunTest, DateOrderAndWholeFileReadsShowTheSameCounts) {
  // In primary-key order the dates go back and forth: later members played earlier.
  const std::vector<shared::RoundRecord> rounds = {
      TestRound("00011", "20230601", "3", "2"),      TestRound("00011", "20230601", "1", "1", "2"),
      TestRound("00011", "20230615", "2", "3"),      TestRound("00011", "20240101", "3", "9"),
      TestRound("00021", "20221231", "1", "2"),      TestRound("00021", "20230601", "3", "1"),
      TestRound("00021", "20230701", "2", "2"),      TestRound("00031", "20230101", "3", "3"),
      TestRound("00031", "20230615", "1", "3"),      TestRound("01001", "20220101", "2", "1"),
      TestRound("01001", "20231231", "3", "2"),
  };
  const struct {
    const char* begin;
    const char* end;
    const char* selected;
  } periods[] = {
      {"06012023", "06012023", "        3"},  // one date, three rounds
      {"01012022", "01012024", "       11"},  // the first to the last date played
      {"01011980", "12312079", "       11"},
      {"01012023", "12312023", "        8"},
      {"01011980", "01012023", "        3"},  // up to a date inside
      {"06152023", "12312079", "        5"},  // from a date inside
      {"06022023", "06142023", "        0"},  // between two dates played
      {"01011980", "12312021", "        0"},  // before the first
      {"01022024", "12312079", "        0"},  // after the last
  };
  for (const auto& period : periods) {
    const std::string what = std::string(period.begin) + "-" + period.end;
    std::string counts[3];
    const RoundPath paths[] = {RoundPath::kDateOrder, RoundPath::kWholeFile, RoundPath::kChoose};
    for (int i = 0; i < 3; ++i) {
      TestBed bed;
      bed.Add(rounds);
      bed.set_round_path(paths[i]);
      ASSERT_EQ(bed.RunPeriod(period.begin, period.end), 0) << what;
      counts[i] = ShownCounts(bed.DonePause());
    }
    EXPECT_TRUE(counts[0].ends_with(period.selected)) << what << ": " << counts[0];
    EXPECT_EQ(counts[1], counts[0]) << what << " whole file";
    EXPECT_EQ(counts[2], counts[0]) << what << " chosen";
  }
}

TEST(AnalysisRunTest, TheWholeFileIsReadOnlyForAPeriodCoveringMuchOfTheDatesPlayed) {
  // One round on the first of each month of 2023; the halt check looks at each round read.
  const struct {
    const char* begin;
    const char* end;
    int rounds_read;
  } cases[] = {
      // 1 day of 335: in date order, 06/01 and the later 07/01.
      {"06012023", "06012023", 2},
      // 62 days of 335: the whole file.
      {"06012023", "08012023", 12},
      {"01011980", "12312079", 12},
      // No day in common: in date order, nothing past the end of the file.
      {"01012024", "12312024", 0},
  };
  for (const auto& c : cases) {
    TestBed bed;
    std::vector<shared::RoundRecord> rounds;
    for (int month = 1; month <= 12; ++month) {
      rounds.push_back(TestRound("00011", "2023" + std::string(month < 10 ? "0" : "") +
                                              std::to_string(month) + "01"));
    }
    bed.Add(rounds);
    ASSERT_EQ(bed.RunPeriod(c.begin, c.end), 0) << c.begin;
    EXPECT_EQ(bed.terminal().polls(), c.rounds_read) << c.begin << "-" << c.end;
  }
}

TEST(AnalysisRunTest, AnEmptyRoundFileLeavesTheTableAtZeroOnEveryPath) {
  for (RoundPath path : {RoundPath::kChoose, RoundPath::kDateOrder, RoundPath::kWholeFile}) {
    TestBed bed;
    bed.Add({TestMember("00011", "MEMBER 00011")});
    bed.set_round_path(path);
    ASSERT_EQ(bed.RunPeriod("01011980", "12312079"), 0);
    const auto& done = bed.DonePause();
    const std::string zeros = "        0         0         0";
    EXPECT_EQ(ShownCounts(done), zeros + "|" + zeros + "|" + zeros + "|        0");
    EXPECT_EQ(done.TextAt(18, 60, 16), "     1         0");
  }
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
  for (RoundPath path : {RoundPath::kDateOrder, RoundPath::kWholeFile}) {
    TestBed bed;
    bed.Add({TestRound("00011", "20230601"), TestRound("00011", "20230602"),
             TestRound("00011", "20230603"), TestRound("00011", "20230604"),
             TestRound("00011", "20230605")});
    bed.Add({TestMember("00011", "MEMBER 00011")});
    bed.set_round_path(path);
    // The halt check comes before each round: H shows up at the fourth.
    bed.terminal().HideKeysForPolls(3);
    bed.terminal().Script(TestBed::PeriodKeys("01012023", "12312023") + "H<Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                "L20:║    Eighteen Hole:         0         3         0 +║\n"
                "(.|\n)*L23:║ Golf Rounds Selected:         3 +Job Cancelled! +Press \\[Enter\\] +║");
  }
}

TEST(AnalysisRunTest, FileStatusesTheRunCannotHandleStopItWithCode9) {
  const struct {
    const char* what;
    RoundPath path;
    const char* file;
    shared::FileOp op;
    int nth;
    platform::FileStatus status;
    const char* message;
  } cases[] = {
      // The first and the last date played, looked up for the choice of the read.
      {"first date start", RoundPath::kChoose, "GOLFSTAT.DAT", shared::FileOp::kStart, 1,
       platform::FileStatus::IoError(), "GOLFSTAT FILE READ ERROR = 30"},
      {"first date read", RoundPath::kChoose, "GOLFSTAT.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::AtEnd(), "GOLFSTAT FILE READ ERROR = 10"},
      {"last date start", RoundPath::kChoose, "GOLFSTAT.DAT", shared::FileOp::kStart, 2,
       platform::FileStatus::Locked(), "GOLFSTAT FILE READ ERROR = 93"},
      {"last date read", RoundPath::kChoose, "GOLFSTAT.DAT", shared::FileOp::kReadPrevious, 1,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"chosen read start", RoundPath::kChoose, "GOLFSTAT.DAT", shared::FileOp::kStart, 3,
       platform::FileStatus::IoError(), "GOLFSTAT FILE READ ERROR = 30"},
      // A failing start is not "no rounds" or "no members".
      {"date order start", RoundPath::kDateOrder, "GOLFSTAT.DAT", shared::FileOp::kStart, 1,
       platform::FileStatus::IoError(), "GOLFSTAT FILE READ ERROR = 30"},
      {"date order first read", RoundPath::kDateOrder, "GOLFSTAT.DAT", shared::FileOp::kReadNext,
       1, platform::FileStatus::AtEnd(), "GOLFSTAT FILE READ ERROR = 10"},
      {"date order next read", RoundPath::kDateOrder, "GOLFSTAT.DAT", shared::FileOp::kReadNext,
       2, platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"whole file start", RoundPath::kWholeFile, "GOLFSTAT.DAT", shared::FileOp::kStart, 1,
       platform::FileStatus::IoError(), "GOLFSTAT FILE READ ERROR = 30"},
      {"whole file first read", RoundPath::kWholeFile, "GOLFSTAT.DAT", shared::FileOp::kReadNext,
       1, platform::FileStatus::AtEnd(), "GOLFSTAT FILE READ ERROR = 10"},
      {"whole file next read", RoundPath::kWholeFile, "GOLFSTAT.DAT", shared::FileOp::kReadNext,
       2, platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"member start", RoundPath::kChoose, "MEMBER.DAT", shared::FileOp::kStart, 1,
       platform::FileStatus::Locked(), "MEMBER FILE READ ERROR = 93"},
      {"first member read", RoundPath::kChoose, "MEMBER.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::AtEnd(), "MEMBER FILE READ ERROR = 10"},
      {"next member read", RoundPath::kChoose, "MEMBER.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::IoError(), "MEMBER FILE READ ERROR = 30"},
  };
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestRound("00011", "20230601"), TestRound("00021", "20230602")});
    bed.Add({TestMember("00011", "MEMBER 00011"), TestMember("00021", "MEMBER 00021")});
    bed.set_round_path(c.path);
    bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    bed.terminal().Script(TestBed::PeriodKeys("01012023", "12312023") + "<Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                std::string("L23:║ ") + c.message + " +Press \\[Enter\\] +║")
        << c.what;
  }
}

}  // namespace
}  // namespace analysis
