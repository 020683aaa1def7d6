// Tests of the detail report run: which members get pages, which rounds are selected, the
// page numbers per member, the criteria page and end line, the run display, the halt and
// the file statuses that stop the report.
#include "detail_report/report_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "detail_report/test_bed.h"

namespace detail_report {
namespace {

using testing::Member;
using testing::Round;
using testing::TestBed;
using testing::Typed;

// Adams gets 51 rounds in March: day i % 28 + 1 runs 1 to 28, then 1 to 23 again, and the round
// number i / 28 + 1 is "1" for the first 28 and "2" for the other 23, so repeated dates still make
// distinct rounds. Type "3" prints as 18-HOLE. Brown's single round brings the total to 52.
TEST(ReportRunTest, FiftyOneRoundsGoOnTwoPagesAndTheNextMemberStartsAtPageOne) {
  TestBed bed;
  bed.Add(Member("00011", "ADAMS, AL"));
  bed.Add(Member("00021", "BROWN, BO"));
  for (int i = 0; i < 51; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "202303%02d", i % 28 + 1);
    bed.Add(Round("00011", date, "3", "2", std::to_string(i / 28 + 1)));
  }
  bed.Add(Round("00021", "20230401"));
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  const shared::PrintPages pages = bed.Pages();
  // Adams: pages 1 and 2 (round 51 and the footer); Brown: page 1; the criteria page; the end.
  ASSERT_EQ(pages.page_count(), 5) << pages.Dump();
  EXPECT_EQ(pages.At(1, 3, 75, 6), "     1");
  EXPECT_EQ(pages.At(1, 7, 14, 9), "ADAMS, AL");
  // A full first page is 61 lines. The 51st round and the criteria footer therefore move to page
  // 2, which repeats the heading with the next page number.
  EXPECT_EQ(pages.line_count(1), 61);
  EXPECT_EQ(pages.At(2, 3, 75, 6), "     2");
  EXPECT_EQ(pages.At(2, 7, 14, 9), "ADAMS, AL");
  EXPECT_EQ(pages.At(2, 12, 21, 7), "18-HOLE");
  EXPECT_EQ(pages.At(2, 15, 10, 16), "Report Criteria:");
  // A new member starts again at page 1, whatever page the previous member ended on.
  EXPECT_EQ(pages.At(3, 3, 75, 6), "     1");
  EXPECT_EQ(pages.At(3, 7, 14, 9), "BROWN, BO");
  EXPECT_EQ(pages.At(3, 12, 1, 10), "04/01/2023");
  EXPECT_EQ(pages.At(4, 20, 10, 21), "TOTAL ROUNDS:      52");
  EXPECT_EQ(pages.Line(5, 1), std::string(27, ' ') + " *** END OF REPORT ***");
  EXPECT_EQ(pages.line_count(5), 1);
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

// Only status "I" skips a member, and it also skips that member's rounds, so Ina's round is not
// counted. Clark's ID "00031" sorts after the stop "00029", which ends the member loop.
TEST(ReportRunTest, InactiveMembersGetNoPageAndMembersWithoutRoundsGetHeadingAndFooter) {
  TestBed bed;
  bed.Add(Member("00011", "ADAMS, AL"));
  bed.Add(Member("00012", "ADAMS, INA", "I"));
  bed.Add(Round("00012", "20230301"));
  bed.Add(Member("00021", "BROWN, BO", "X"));  // only "I" is skipped
  bed.Add(Member("00031", "CLARK, CY"));        // outside the range
  Typed typed;
  typed.stop = "00029";
  ASSERT_EQ(bed.RunReport(typed), 0);
  const shared::PrintPages pages = bed.Pages();
  // Pages are Adams, Brown, the criteria page and the end line.
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  EXPECT_EQ(pages.At(1, 7, 14, 9), "ADAMS, AL");
  // Adams has no rounds, so his footer follows the column headings directly.
  EXPECT_EQ(pages.At(1, 14, 10, 16), "Report Criteria:");
  EXPECT_EQ(pages.At(2, 7, 14, 9), "BROWN, BO");
  EXPECT_EQ(pages.line_count(2), 23);
  EXPECT_EQ(pages.At(3, 4, 10, 23), "Detail Report Criteria:");
  EXPECT_EQ(pages.At(3, 20, 10, 21), "TOTAL ROUNDS:       0");
}

// The default criteria select the 2023 rounds. The start key after 20230101 skips 20221231, and
// 20240101 fails the end-date test, which ends Adams' rounds.
TEST(ReportRunTest, RoundsOnTheBeginAndEndDatesAreIncludedAndTheDayAfterEndsTheMember) {
  TestBed bed;
  bed.Add(Member("00011", "ADAMS, AL"));
  for (const char* date : {"20221231", "20230101", "20230615", "20231231", "20240101"}) {
    bed.Add(Round("00011", date));
  }
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  const shared::PrintPages pages = bed.Pages();
  EXPECT_EQ(pages.At(1, 12, 1, 10), "01/01/2023");
  EXPECT_EQ(pages.At(1, 13, 1, 10), "06/15/2023");
  EXPECT_EQ(pages.At(1, 14, 1, 10), "12/31/2023");
  EXPECT_EQ(pages.At(1, 17, 10, 16), "Report Criteria:");
  EXPECT_EQ(pages.At(2, 20, 10, 21), "TOTAL ROUNDS:       3") << pages.Dump();
}

// Six flags, one per value of tee area or round type. Turning one off removes 3 of the 9 rounds.
// Turning off one of each removes 3 + 3 rounds with one round counted twice, leaving 9 - 6 + 1 =
// 4.
TEST(ReportRunTest, IncludeFlagsExcludeTheirTeeAreaOrRoundType) {
  struct Case {
    const char* flags;
    int selected;  // of the nine rounds, one of every tee area and round type
  };
  const Case cases[] = {{"YYYYYY", 9}, {"NYYYYY", 6}, {"YNYYYY", 6}, {"YYNYYY", 6},
                        {"YYYNYY", 6}, {"YYYYNY", 6}, {"YYYYYN", 6}, {"NYYYYN", 4},
                        {"NNNNNN", 0}};
  for (const Case& c : cases) {
    TestBed bed;
    bed.Add(Member("00011", "ADAMS, AL"));
    for (const char* tee : {"1", "2", "3"}) {
      for (const char* type : {"1", "2", "3"}) bed.Add(Round("00011", "20230301", type, tee));
    }
    Typed typed;
    typed.flags = c.flags;
    ASSERT_EQ(bed.RunReport(typed), 0) << c.flags;
    const shared::PrintPages pages = bed.Pages();
    const int criteria_page = pages.page_count() - 1;
    EXPECT_EQ(pages.At(criteria_page, 20, 24, 7), shared::PadTo(std::string(6, ' ') + std::to_string(c.selected), 7))
        << c.flags << "\n" << pages.Dump();
    // The footer repeats the flags of the report.
    EXPECT_EQ(pages.At(1, 11 + c.selected + 5, 28, 1), std::string(1, c.flags[0])) << c.flags;
  }
}

// Tee area "1" gets its own pars. The front nine 4+5+3+4+4+4+3+5+4 adds to 36, and the back nine
// of 5s adds to 45.
TEST(ReportRunTest, CourseRecordOfEachTeeAreaGivesThePars) {
  TestBed bed;
  bed.SetCourse("1", "453444354" + std::string(9, '5'));
  bed.Add(Member("00011", "ADAMS, AL"));
  bed.Add(Round("00011", "20230301", "1", "1", "1", "453444354" + std::string(9, '5')));
  bed.Add(Round("00011", "20230302", "2", "1"));
  bed.Add(Round("00011", "20230303", "2", "3"));
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  const shared::PrintPages pages = bed.Pages();
  EXPECT_EQ(pages.At(1, 12, 36, 2), "36");
  // The front-nine round copies the pars as its scores. Column 70 shows fairways over fairway
  // chances, here 0 of 7.
  EXPECT_EQ(pages.At(1, 12, 70, 3), "0/7");
  // Back-nine rounds print their par three columns to the right, at 39. Tee area "3" uses the
  // bed's starting course record.
  EXPECT_EQ(pages.At(1, 13, 39, 2), "45");
  EXPECT_EQ(pages.At(1, 14, 39, 2), "36");
}

// Start member "00021" is after the only member, so the member start reports not found. Only the
// criteria page and the end page are printed, with no member pages.
TEST(ReportRunTest, NoMemberAtOrAfterTheStartMemberPrintsTheCriteriaPageOnly) {
  TestBed bed;
  bed.Add(Member("00011", "ADAMS, AL"));
  Typed typed;
  typed.start = "00021";
  ASSERT_EQ(bed.RunReport(typed), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.At(1, 6, 10, 35), "START MEMBER    =    2 - 1         ");
}

TEST(ReportRunTest, RunDisplayShowsTheCountTheLastMemberAndDone) {
  TestBed bed;
  bed.Add(Member("01231", "ADAMS, AL"));
  bed.Add(Round("01231", "20230301"));
  bed.Add(Round("01231", "20230302"));
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  const auto& pause = bed.terminal().waits().back();
  EXPECT_EQ(pause.TextAt(20, 20, 50), "  Processing...  123 - 1" + std::string(26, ' '));
  EXPECT_EQ(pause.TextAt(23, 3, 76),
            "Golf Rounds Selected:       2" + std::string(22, ' ') + "DONE!     Press [Enter]  ");
  EXPECT_TRUE(pause.image.cells[19 * 80 + 37].emphasised);   // member number
  EXPECT_FALSE(pause.image.cells[19 * 80 + 40].emphasised);  // "-"
  EXPECT_TRUE(pause.image.cells[22 * 80 + 53].emphasised);   // DONE!
}

TEST(ReportRunTest, HaltDuringTheRunPrintsTheCancelLineInsteadOfTheCriteriaPage) {
  TestBed bed;
  bed.Add(Member("00011", "ADAMS, AL"));
  bed.Add(Member("00021", "BROWN, BO"));
  for (const char* id : {"00011", "00021"}) bed.Add(Round(id, "20230301"));
  // The halt checks come before each member read and before each round. The keys show up
  // from the third (before Brown): x and F1 are used up without effect, H after Brown's
  // round cancels before the next member is read.
  bed.terminal().HideKeysForPolls(2);
  bed.terminal().Script(Typed().Keys() + "x<F1>H<Enter>");
  EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
              "L23:║ Golf Rounds Selected: +2 +Job Cancelled! +Press \\[Enter\\] +║");
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  EXPECT_EQ(pages.At(1, 7, 14, 9), "ADAMS, AL");
  EXPECT_EQ(pages.At(2, 7, 14, 9), "BROWN, BO");
  // The cancel line takes the place of both the criteria page and the end line.
  EXPECT_EQ(pages.Line(3, 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

// A file status injected into one operation during the run, and the fatal error it gives.
struct FatalCase {
  const char* what;
  const char* file;
  shared::FileOp op;
  int nth;
  platform::FileStatus status;
  const char* message;
};

TEST(ReportRunTest, FileStatusesTheReportCannotHandleStopItWithCode9) {
  // Each status code appears in its message: 30, 93, 10, 46, 23.
  const FatalCase cases[] = {
      {"member start", "MEMBER.DAT", shared::FileOp::kStart, 1, platform::FileStatus::IoError(),
       "MEMBER FILE READ ERROR = 30"},
      {"member read", "MEMBER.DAT", shared::FileOp::kReadNext, 2, platform::FileStatus::IoError(),
       "MEMBER FILE READ ERROR = 30"},
      {"round start", "GOLFSTAT.DAT", shared::FileOp::kStart, 1, platform::FileStatus::Locked(),
       "GOLFSTAT FILE READ ERROR = 93"},
      {"first round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::AtEnd(), "GOLFSTAT FILE READ ERROR = 10"},
      {"next round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      // The course check reads "1", "2", "3"; the round on tee area "1" reads again.
      {"course read", "COURSE.DAT", shared::FileOp::kRead, 4, platform::FileStatus::NotFound(),
       "COURSE FILE READ ERROR = 23"},
  };
  for (const FatalCase& c : cases) {
    TestBed bed;
    bed.Add(Member("00011", "ADAMS, AL"));
    bed.Add(Member("00021", "BROWN, BO"));
    bed.Add(Round("00011", "20230301", "3", "1"));
    bed.Add(Round("00011", "20230302", "3", "1"));
    // Both rounds are on tee area "1", while the run starts with tee area "3". The first round
    // therefore forces a fresh course read, the fourth counting the course check's three reads.
    bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    bed.terminal().Script(Typed().Keys() + "<Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                std::string("L23:║ ") + c.message + " +Press \\[Enter\\] +║")
        << c.what;
  }
}

}  // namespace
}  // namespace detail_report
