// Tests of the VORNGS11 criteria screen: its texts for both formats and the fee fields.
#include "billing/criteria_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "billing/test_bed.h"

namespace billing {
namespace {

using testing::TestBed;
using testing::Typed;

TEST(CriteriaScreenTest, TitleOfEachFormatAndTheStartValues) {
  for (const char* switches : {"(+1+5)", "(+2+5)"}) {
    TestBed bed;
    bed.terminal().Script("<Esc>Y<Enter>");
    ASSERT_EQ(bed.Run(switches), 0);
    const auto& first = bed.terminal().waits().front();
    EXPECT_EQ(first.TextAt(8, 29, 23), std::string(switches) == "(+1+5)"
                                           ? " *** BILLING REPORT ***"
                                           : "*** BILLING SUMMARY ***");
    EXPECT_EQ(first.TextAt(11, 15, 45), "START MEMBER    0 - 0    STOP MEMBER    0 - 0");
    EXPECT_EQ(first.TextAt(14, 10, 49), "     BEGIN DATE   /  /        END DATE   /  /    ");
    EXPECT_EQ(first.TextAt(17, 15, 43), "9-HOLE FEE     0.00      18-HOLE FEE   0.00");
    EXPECT_EQ(first.cursor(), std::make_pair(11, 28));
    EXPECT_EQ(bed.PrintFile(), "");
  }
}

TEST(CriteriaScreenTest, FeesAreShownAsAmountsAndBadOnesEnteredAgain) {
  TestBed bed;
  Typed typed;
  // Two refused (Enter ends each pause), then 12.50.
  typed.fee_9 = "1000<Enter><Enter>12,5<Enter><Enter>12.5";
  typed.fee_18 = ".7";
  bed.terminal().Script(typed.Keys() + "<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& terminal = bed.terminal();
  const int first = terminal.FindWait("Enter An Amount From 0.00 To 999.99!", 23, 3);
  ASSERT_GE(first, 0);
  const auto& waits = terminal.waits();
  // After the pause the legend is back and the fee is entered again, showing what was typed.
  const int again = terminal.FindWait("F1=PREV-F   F4=QUIT", 23, 3, first);
  ASSERT_GE(again, 0);
  EXPECT_EQ(waits[static_cast<size_t>(again)].cursor(), std::make_pair(17, 28));
  EXPECT_EQ(waits[static_cast<size_t>(again)].TextAt(17, 28, 6), "1000  ");
  EXPECT_GE(terminal.FindWait("Enter An Amount From 0.00 To 999.99!", 23, 3, again), 0);
  const auto& pause = waits.back();
  EXPECT_EQ(pause.TextAt(17, 28, 6), " 12.50");
  EXPECT_EQ(pause.TextAt(17, 52, 6), "  0.70");
  EXPECT_EQ(bed.Pages().At(1, 6, 14, 6), " 12.50");
  EXPECT_EQ(bed.Pages().At(1, 7, 14, 6), "  0.70");
}

}  // namespace
}  // namespace billing
