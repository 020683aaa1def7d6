// Tests of the VORNGS10 criteria screen and start-up: its texts in both list orders, the
// format field's check, the quit prompt and the launch check.
#include "member_list/criteria_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "member_list/test_bed.h"

namespace member_list {
namespace {

using shared::TestMember;
using testing::TestBed;

// +1 gives the list by ID even when +2 is also present; +2 alone gives the list by name. Every
// list includes the +5 marker.
TEST(MemberListCriteriaTest, ShowsTheTitleOfTheListOrderAndTheFormatTexts) {
  const struct {
    const char* switch_list;
    const char* title;
  } cases[] = {{"(+1+5)", " *** MEMBER LIST BY ID *** "},
               {"(+1+2+5)", " *** MEMBER LIST BY ID *** "},
               {"(+2+5)", "*** MEMBER LIST BY NAME ***"}};
  for (const auto& c : cases) {
    TestBed bed;
    bed.terminal().Script("<Esc>Y<Enter>");
    ASSERT_EQ(bed.Run(c.switch_list), 0) << c.switch_list;
    const auto& first = bed.terminal().waits().front();
    EXPECT_EQ(first.TextAt(2, 3, 16), "DATE: 12/12/2026");
    EXPECT_EQ(first.TextAt(5, 5, 20), "COURSE: PINE VALLEY ");
    EXPECT_EQ(first.TextAt(8, 27, 27), c.title) << c.switch_list;
    EXPECT_EQ(first.TextAt(12, 27, 27), "       TYPE FORMAT:        ");
    EXPECT_EQ(first.TextAt(14, 27, 27), " (S)TANDARD or (E)XPANDED? ");
    EXPECT_EQ(first.TextAt(23, 3, 76), "F4=QUIT" + std::string(69, ' '));
    EXPECT_EQ(first.cursor(), std::make_pair(13, 40));
    EXPECT_TRUE(first.image.cells[12 * 80 + 39].emphasised);
    // Quitting prints nothing.
    EXPECT_EQ(bed.PrintFile(), "");
  }
}

// waits[2] is the hint's pause, and waits[3] is the field offered again, still holding x. By
// waits[5] the start prompt shows the stored E.
TEST(MemberListCriteriaTest, AFormatOtherThanSOrEIsShownAgainWithTheHint) {
  TestBed bed;
  bed.Add({TestMember("00011", "ADAMS, AL")});
  // x, the pause, then e (stored as E) and Y.
  bed.terminal().Script("x<Enter><Enter>e<Enter>Y<Enter><Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const auto& waits = bed.terminal().waits();
  ASSERT_GE(waits.size(), 4u);
  EXPECT_EQ(waits[2].TextAt(23, 3, 76),
            "S=Standard, E=Expanded" + std::string(39, ' ') + "Press [Enter]  ");
  EXPECT_EQ(waits[2].TextAt(13, 40, 1), "x");
  EXPECT_EQ(waits[3].TextAt(23, 3, 76), "F4=QUIT" + std::string(69, ' '));
  EXPECT_EQ(waits[3].TextAt(13, 40, 1), "x");
  EXPECT_TRUE(waits[3].image.cells[12 * 80 + 39].emphasised);
  EXPECT_EQ(waits[3].cursor(), std::make_pair(13, 40));
  // The start prompt shows the stored format; the list is expanded.
  EXPECT_EQ(waits[5].TextAt(13, 40, 1), "E");
  EXPECT_EQ(waits[5].TextAt(23, 3, 21), "Start Report?  (Y/N):");
  // The "Comments:" heading on the printed page shows that the expanded format took effect.
  EXPECT_EQ(bed.Pages().At(1, 11, 41, 9), "Comments:");
}

// Each case checks the return code, and whether a report was printed, for a key sequence on the
// format field and the start prompt.
TEST(MemberListCriteriaTest, KeysOnTheFormatFieldAndTheStartPrompt) {
  const struct {
    const char* what;
    const char* keys;
    int code;
    bool printed;
  } cases[] = {
      {"F1 and the previous-field key stay on the format", "<F1><Up>S<Enter>Y<Enter><Enter>", 0,
       true},
      {"N at the start prompt returns to the format", "S<Enter>N<Enter>E<Enter>y<Enter><Enter>", 0,
       true},
      {"Esc, N resumes; F4, y quits", "<Esc>N<Enter>S<F4>y<Enter>", 0, false},
  };
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestMember("00011", "ADAMS, AL")});
    bed.terminal().Script(c.keys);
    EXPECT_EQ(bed.Run(), c.code) << c.what;
    EXPECT_EQ(bed.PrintFile().empty(), !c.printed) << c.what;
  }
}

TEST(MemberListCriteriaTest, LaunchWithoutTheMarkerOrAModeIsRefusedWithoutBell) {
  for (const char* switch_list : {"", "(+1)", "(+2)", "(+5)", "(+3+5)"}) {
    TestBed bed;
    EXPECT_EXIT(bed.Run(switch_list), ::testing::ExitedWithCode(9),
                "L24:ILLEGAL EXECUTION OF VORNGS10.EXE!\nbells:0")
        << switch_list;
  }
}

}  // namespace
}  // namespace member_list
