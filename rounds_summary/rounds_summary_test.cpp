// Tests of VORNGS09 on the memory terminal: its criteria screen, the report in both formats
// with its pages, and the refused launch.
#include "rounds_summary/rounds_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "rounds_summary/test_bed.h"

namespace rounds_summary {
namespace {

using testing::TestBed;
using testing::Typed;

// Types the four blank member fields, both dates and six "Y" flags, then "x" as the format; the
// run must end without printing anything, as the empty print file at the end shows.
TEST(RoundsSummaryTest, CriteriaScreenAndTheFormatCheck) {
  TestBed bed;
  // Every field, then "x" as the format: the message, the same field again.
  bed.terminal().Script(
      "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>Y<Enter>Y<Enter>"
      "Y<Enter>Y<Enter>Y<Enter>x<Enter><Enter><Esc>Y<Enter>");
  // A refused format is not an error of the run: the program still ends with return code 0.
  ASSERT_EQ(bed.Run(), 0);
  const auto& waits = bed.terminal().waits();
  // The first wait is the criteria screen as first drawn, before any key is read.
  const auto& first = waits.front();
  // TextAt takes line, column and length, so each length here is exactly the length of the
  // expected text.
  EXPECT_EQ(first.TextAt(8, 30, 22), "*** ROUNDS SUMMARY ***");
  EXPECT_EQ(first.TextAt(17, 15, 49), "TEE AREAS  :   FRONT          MIDDLE         BACK");
  EXPECT_EQ(first.TextAt(18, 15, 52), "TYPE ROUNDS:   FRONT-9        BACK-9         18-HOLE");
  EXPECT_EQ(first.TextAt(19, 15, 39), "FORMAT     :   (S)TANDARD OR (E)XPANDED");
  const int pause = bed.terminal().FindWait("MUST BE 'E' OR 'S'", 23, 3);
  ASSERT_GE(pause, 0);
  // While the message is shown, the refused "x" is still in the format field at column 68.
  EXPECT_EQ(waits[static_cast<size_t>(pause)].TextAt(19, 68, 1), "x");
  EXPECT_EQ(waits[static_cast<size_t>(pause) + 1].cursor(), std::make_pair(19, 68));
  EXPECT_EQ(bed.PrintFile(), "");
}

// The default Typed selects all of 2023, front and middle tees but not back (the flag order
// follows the screen's TEE AREAS, then TYPE ROUNDS), every round type, and the standard format.
TEST(RoundsSummaryTest, StandardFormat) {
  TestBed bed;
  ASSERT_EQ(bed.RunReport(Typed()), 0);
  // The count of selected rounds is shown on the last screen: ADAMS's two nines and CLARK's one
  // 18-hole round make 3.
  EXPECT_EQ(bed.terminal().waits().back().TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  const shared::PrintPages pages = bed.Pages();
  // Dump shows every page when the count is wrong.
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 5), std::string(29, ' ') + "*** ROUNDS SUMMARY ***" +
                                  std::string(19, ' ') + "--Period--");
  EXPECT_EQ(pages.Line(1, 9),
            "Member                        9-H   18-H   18-H  Lo  Hi To Par Putts   Fwy   GIR");
  EXPECT_EQ(pages.Line(1, 10),
            "ID       Name                Rnds   Rnds    Avg  18  18 Per 18 Per18     %     %");
  // ADAMS has only nine-hole rounds, so the 18-hole average, low and high are blank, while to par,
  // putts and the two rates are still given per 18.
  EXPECT_EQ(pages.Line(1, 12),
            "   1 - 1 ADAMS, AL              2      0                 +6.00 35.00  50.0  66.7");
  EXPECT_EQ(pages.Line(1, 13),
            "   3 - 1 CLARK, CY              0      1  76.00  76  76  +4.00 36.00  43.8  72.2");
  // A blank line separates the member lines from the club total.
  EXPECT_EQ(pages.Line(1, 14), "");
  // Each member played 18 holes here, so the club figures match the plain mean of the two lines,
  // e.g. (+6.00 + +4.00) / 2 = +5.00 and (66.7 + 72.2) / 2 = 69.4.
  EXPECT_EQ(pages.Line(1, 15),
            "         ALL MEMBERS            2      1  76.00  76  76  +5.00 35.50  46.9  69.4");
  EXPECT_EQ(pages.line_count(1), 15);
}

// Flags "YYYYYN" include every tee area and the front-9 and back-9 rounds but no 18-hole rounds;
// the format is typed in lower case.
TEST(RoundsSummaryTest, ExpandedFormatAndTheRoundTypeFlags) {
  TestBed bed;
  Typed typed;
  typed.flags = "YYYYYN";  // no eighteen-hole rounds: only ADAMS's nines and R5 is one
  typed.format = "e";
  ASSERT_EQ(bed.RunReport(typed), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 11), std::string(80, '-'));
  EXPECT_EQ(pages.Line(1, 13), "Member ID:    1 - 1  ADAMS, AL");
  EXPECT_EQ(pages.Line(1, 14),
            "  Front-9 Rounds         1  Back-9 Rounds          1  18-Hole Rounds         0");
  // With no 18-hole rounds only the 9-hole average is filled in; it is taken over ADAMS's two
  // nines.
  EXPECT_EQ(pages.Line(1, 15),
            "  Holes Played          18  18-Hole Average           9-Hole Average     39.00");
  EXPECT_EQ(pages.Line(1, 16),
            "  Best 18-Hole              Worst 18-Hole             To Par Per 18      +6.00");
  EXPECT_EQ(pages.Line(1, 17),
            "  Putts Per 18       35.00  Putts Per GIR       1.83  Three-Putts            2");
  EXPECT_EQ(pages.Line(1, 18),
            "  Fairways %          50.0  GIR %               66.7  Scrambling %        16.7");
  // The score percentages are out of the 18 holes played: 5.6 is 1 hole, 66.7 is 12, 16.7 is 3 and
  // 11.1 is 2, which add up to 18.
  EXPECT_EQ(pages.Line(1, 19),
            "  Penalties Per 18    2.00  Eagle Or Better %    5.6  Birdie %             0.0");
  EXPECT_EQ(pages.Line(1, 20),
            "  Par %               66.7  Bogey %             16.7  Double Or Worse %   11.1");
  // The club's block follows: only ADAMS had rounds of the types included.
  EXPECT_EQ(pages.Line(1, 22), "ALL MEMBERS");
  EXPECT_EQ(pages.At(1, 23, 3, 24), "Front-9 Rounds         1");
  EXPECT_EQ(pages.line_count(1), 29);
}

// EXPECT_EXIT runs the program in a child process, so the stop with code 9 ends only that child;
// the empty pattern accepts any error output.
TEST(RoundsSummaryTest, RefusesToRunWithoutTheLaunchMarker) {
  TestBed bed;
  EXPECT_EXIT(bed.Run("(+1)"), ::testing::ExitedWithCode(9), "");
}

}  // namespace
}  // namespace rounds_summary
