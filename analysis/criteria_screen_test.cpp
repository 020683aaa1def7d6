// Tests of the VORNGS13 criteria screen and start-up: its texts, the period checks as the
// program wires them, the quit prompt and the launch check.
#include "analysis/criteria_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/test_bed.h"

namespace analysis {
namespace {

using testing::TestBed;

// Esc, Y and Enter quit at the first field, so the first wait shows the untouched screen with the
// cursor on the begin date.
TEST(AnalysisCriteriaTest, ShowsTheTextsAndEntersTheBeginDateFirst) {
  TestBed bed;
  bed.terminal().Script("<Esc>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& first = bed.terminal().waits().front();
  EXPECT_EQ(first.TextAt(2, 3, 16), "DATE: 12/12/2026");
  EXPECT_EQ(first.TextAt(5, 41, 21), "GROUP: SATURDAY GROUP");
  EXPECT_EQ(first.TextAt(8, 30, 23), "*** SYSTEM ANALYSIS ***");
  EXPECT_EQ(first.TextAt(10, 10, 12), "PLAY PERIOD:");
  // The 34 characters run from column 15 to 48: "BEGIN DATE" (10), 15 blanks, "END DATE" (8) and
  // the blank just before the end date at column 49.
  EXPECT_EQ(first.TextAt(11, 15, 34), "BEGIN DATE" + std::string(15, ' ') + "END DATE ");
  EXPECT_EQ(first.TextAt(11, 49, 10), "  /  /    ");
  EXPECT_TRUE(first.image.cells[10 * 80 + 50].emphasised);
  EXPECT_EQ(first.TextAt(20, 21, 43), "[Please Enter Selection Criteria At Cursor]");
  // The legend (19 characters) plus 57 blanks fills the 76 columns from 3 to 78.
  EXPECT_EQ(first.TextAt(23, 3, 76), "F1=PREV-F   F4=QUIT" + std::string(57, ' '));
  EXPECT_EQ(first.cursor(), std::make_pair(11, 26));
}

TEST(AnalysisCriteriaTest, EndDateBeforeBeginDateGoesBackToTheBeginDateWithTheMessageKept) {
  TestBed bed;
  // There is one wait per key read. The 18 keys of both dates take waits 0 to 17, so wait 18 is
  // the Press [Enter] pause and wait 19 is the begin date again.
  bed.terminal().Script("06152024<Enter>06142024<Enter><Enter><Esc>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& waits = bed.terminal().waits();
  ASSERT_GE(waits.size(), 20u);
  EXPECT_EQ(waits[18].TextAt(23, 3, 42), "End Date Must Not Be Less Than Begin Date!");
  EXPECT_EQ(waits[18].TextAt(23, 64, 13), "Press [Enter]");
  EXPECT_EQ(waits[19].cursor(), std::make_pair(11, 26));
  EXPECT_EQ(waits[19].TextAt(23, 3, 42), "End Date Must Not Be Less Than Begin Date!");
  EXPECT_EQ(waits[19].TextAt(11, 49, 10), "06/14/2024");
}

TEST(AnalysisCriteriaTest, InvalidDateShowsTheDateCheckMessageAndTheLegendAgain) {
  TestBed bed;
  // 02/29/2023 is no calendar date because 2023 has no leap day. Its 9 keys take waits 0 to 8, so
  // the message shows at wait 9.
  bed.terminal().Script("02292023<Enter><Enter><Esc>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& waits = bed.terminal().waits();
  ASSERT_GE(waits.size(), 11u);
  EXPECT_EQ(waits[9].TextAt(23, 3, 48), "Enter a valid date from 01/01/1980 to 12/31/2079");
  EXPECT_EQ(waits[10].TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(waits[10].cursor(), std::make_pair(11, 26));
}

TEST(AnalysisCriteriaTest, LaunchWithoutTheMarkerIsRefusedWithoutBell) {
  // None of these lists holds the +5 that TestBed::Run passes by default. Each run must exit with
  // code 9 after the message, with no bell rung.
  for (const char* switch_list : {"", "(+1)", "(+1+2+3)"}) {
    TestBed bed;
    EXPECT_EXIT(bed.Run(switch_list), ::testing::ExitedWithCode(9),
                "L24:ILLEGAL EXECUTION OF VORNGS13.EXE!\nbells:0")
        << switch_list;
  }
}

}  // namespace
}  // namespace analysis
