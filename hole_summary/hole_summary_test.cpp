// Tests of VORNGS08 on the memory terminal: its criteria screen and the checks of its
// fields, the report run with its run display and pages, and the refused launch.
#include "hole_summary/hole_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "hole_summary/test_bed.h"

namespace hole_summary {
namespace {

using testing::TestBed;
using testing::Typed;

// Esc then Y quits at once, so the first wait holds the painted screen with the cursor on the
// start member number (11,28), and nothing is printed.
TEST(HoleSummaryTest, CriteriaScreen) {
  TestBed bed;
  bed.terminal().Script("<Esc>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& first = bed.terminal().waits().front();
  EXPECT_EQ(first.TextAt(8, 31, 20), "*** HOLE SUMMARY ***");
  EXPECT_EQ(first.TextAt(10, 10, 13), "MEMBER RANGE:");
  // A blank member number is the lowest or highest member.
  EXPECT_EQ(first.TextAt(11, 15, 45), "START MEMBER      -      STOP MEMBER      -  ");
  EXPECT_EQ(first.TextAt(14, 15, 40), "BEGIN DATE   /  /        END DATE   /  /");
  EXPECT_EQ(first.TextAt(17, 15, 49),
            "TEE AREAS  :   FRONT          MIDDLE         BACK");
  EXPECT_EQ(first.TextAt(18, 15, 33), "SUMMARY BY :   (M)EMBER OR (C)LUB");
  EXPECT_EQ(first.TextAt(20, 20, 43), "[Please Enter Selection Criteria At Cursor]");
  EXPECT_EQ(first.TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(first.cursor(), std::make_pair(11, 28));
  EXPECT_EQ(bed.PrintFile(), "");
}

// Each case types up to a refusal. Enter then ends the pause, and Esc, Y quits. The wait after the
// pause shows which field is offered again: a zero suffix returns to the suffix at column 35, and
// a backwards range returns to the start number at column 28.
TEST(HoleSummaryTest, RefusedEntriesSayWhyAndAskAgain) {
  struct Case {
    const char* what;
    std::string keys;        // up to the refusal
    std::string message;     // on the message line at the pause
    int line, col;           // where the cursor is after the pause
  };
  const Case cases[] = {
      {"a member number takes no suffix 0", "5<Enter>0<Enter>", "MUST NOT BE ZERO", 11, 35},
      {"the range must not run backwards", "5<Enter>1<Enter>4<Enter>9<Enter>",
       "Start Member Must Not Be Greater Than Stop Member!", 11, 28},
      {"a blank stop member is the highest: no refusal, but the date check",
       "5<Enter>1<Enter><Enter><Enter>x<Enter>",
       "Enter a valid date from 01/01/1980 to 12/31/2079", 14, 26},
      {"a flag other than Y or N", "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>x<Enter>",
       "MUST BE 'Y' OR 'N'", 17, 38},
      {"summary by other than M or C",
       "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>Y<Enter>Y<Enter>s<Enter>",
       "MUST BE 'M' OR 'C'", 18, 68},
  };
  for (const Case& c : cases) {
    TestBed bed;
    bed.terminal().Script(c.keys + "<Enter><Esc>Y<Enter>");
    ASSERT_EQ(bed.Run(), 0) << c.what;
    const auto& waits = bed.terminal().waits();
    const int pause = bed.terminal().FindWait(c.message, 23, 3);
    ASSERT_GE(pause, 0) << c.what;
    // The wait right after the pause shows where the walk put the cursor.
    EXPECT_EQ(waits[static_cast<size_t>(pause) + 1].cursor(), std::make_pair(c.line, c.col))
        << c.what;
  }
}

// The default Typed gives a club summary over FRONT and MIDDLE for 2023.
TEST(HoleSummaryTest, ClubReportFromTheScreen) {
  TestBed bed;
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  const auto& last = bed.terminal().waits().back();
  EXPECT_EQ(last.TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  EXPECT_EQ(last.TextAt(23, 54, 5), "DONE!");
  EXPECT_EQ(last.TextAt(20, 22, 13), "Processing...");
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // The date comes from the test bed's fixed working date, not the clock.
  EXPECT_EQ(pages.Line(1, 3), "Date: 12/12/2026           PINE VALLEY                              Page:      1");
  EXPECT_EQ(pages.Line(1, 5), std::string(30, ' ') + "*** HOLE SUMMARY ***" +
                                  std::string(20, ' ') + "--Period--");
  EXPECT_EQ(pages.At(1, 6, 65, 16), "From: 01/01/2023");
  EXPECT_EQ(pages.At(1, 7, 67, 14), "To: 12/31/2023");
  EXPECT_EQ(pages.Line(1, 9),
            "Hole   Times    Avg    Avg   Avg   Fwy   GIR       Eagle  Bird   Par Bogey   Dbl");
  EXPECT_EQ(pages.Line(1, 10),
            "   Par  Plyd  Score To Par Putts     %     %   Pen  <=-2    -1     0    +1  >=+2");
  EXPECT_EQ(pages.Line(1, 11), std::string(80, '-'));
  // The FRONT block: heading on line 13, holes 1-18 on 14-31, OUT, IN, TOT on 32-34.
  EXPECT_EQ(pages.Line(1, 13), "ALL MEMBERS" + std::string(42, ' ') +
                                   "FRONT TEES  Rounds:       1");
  // Hole 1: par 3, played once in 3 strokes, to par 0.00 without a sign, 2 putts; the fairway
  // column is blank here.
  EXPECT_EQ(pages.Line(1, 14),
            " 1   3     1   3.00   0.00  2.00       100.0     0     0     0     1     0     0");
  EXPECT_EQ(pages.Line(1, 15),
            " 2   4     1   7.00  +3.00  3.00 100.0   0.0     1     0     0     0     0     1");
  EXPECT_EQ(pages.Line(1, 16),
            " 3   5     1   3.00  -2.00  1.00   0.0 100.0     0     1     0     0     0     0");
  // Hole 18 was never played: par, the zero played count and the zero class counts print, and
  // every average is blank.
  EXPECT_EQ(pages.Line(1, 31),
            "18   5     0                                     0     0     0     0     0     0");
  EXPECT_EQ(pages.Line(1, 32),
            "OUT 36     9  40.00  +4.00 18.00  50.0  55.6     2     1     0     5     1     2");
  EXPECT_EQ(pages.Line(1, 33),
            "IN  36     0                                     0     0     0     0     0     0");
  // The IN half has no plays, so TOT keeps the percentages and counts but shows no average score,
  // to par or putts.
  EXPECT_EQ(pages.Line(1, 34),
            "TOT 72     9                      50.0  55.6     2     1     0     5     1     2");
  // The MIDDLE block fits under it: its TOT line is line 57.
  EXPECT_EQ(pages.At(1, 36, 54, 12), "MIDDLE TEES ");
  EXPECT_EQ(pages.Line(1, 57),
            "TOT 72    27  75.50  +3.50 35.00  45.8  74.1     1     0     1    19     7     0");
  EXPECT_EQ(pages.line_count(1), 57);
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
}

TEST(HoleSummaryTest, MemberBlocksStartANewPageWhenTheirLinesWouldPassLine61) {
  TestBed bed;
  Typed typed;
  typed.by = "m";
  ASSERT_EQ(bed.RunReport(typed), 0);
  const shared::PrintPages pages = bed.Pages();
  // ADAMS FRONT and MIDDLE on page 1; CLARK MIDDLE on page 2; the end line.
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 13), "Member ID:    1 - 1  ADAMS, AL" + std::string(23, ' ') +
                                   "FRONT TEES  Rounds:       1");
  EXPECT_EQ(pages.At(1, 36, 1, 30), "Member ID:    1 - 1  ADAMS, AL");
  EXPECT_EQ(pages.At(2, 3, 69, 12), "Page:      2");
  EXPECT_EQ(pages.Line(2, 13), "Member ID:    3 - 1  CLARK, CY" + std::string(23, ' ') +
                                   "MIDDLE TEES Rounds:       1");
  EXPECT_EQ(pages.Line(2, 34),
            "TOT 72    18  76.00  +4.00 36.00  43.8  72.2     1     0     1    12     5     0");
}

TEST(HoleSummaryTest, BlankMemberNumbersAreTheLowestAndHighestMember) {
  struct Case {
    const char* what;
    Typed typed;
    const char* counter;
  };
  Typed clark_on;
  clark_on.start_number = "3";
  clark_on.start_suffix = "1";
  Typed up_to_brown;
  up_to_brown.stop_number = "2";
  up_to_brown.stop_suffix = "1";
  const Case cases[] = {{"all members", Typed(), "      3"},
                        {"from CLARK on", clark_on, "      1"},
                        {"up to BROWN", up_to_brown, "      2"}};
  for (const Case& c : cases) {
    TestBed bed;
    ASSERT_EQ(bed.RunReport(c.typed), 0) << c.what;
    EXPECT_EQ(bed.terminal().waits().back().TextAt(23, 25, 7), c.counter) << c.what;
  }
}

// The switch list lacks the +5 marker from the usage line, so the launch is refused with code 9.
TEST(HoleSummaryTest, RefusesToRunWithoutTheLaunchMarker) {
  TestBed bed;
  EXPECT_EXIT(bed.Run("(+1)"), ::testing::ExitedWithCode(9), "");
}

}  // namespace
}  // namespace hole_summary
