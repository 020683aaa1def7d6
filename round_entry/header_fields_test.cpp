// Tests of the round header fields on the memory terminal: member number and suffix with
// the member look-up, date played, tee area, and F7 doing nothing in the header phase.
#include "round_entry/header_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "round_entry/round_entry_testing.h"

namespace round_entry {
namespace {

using platform::FileStatus;
using shared::FileOp;
using Position = std::pair<int, int>;

class HeaderFieldsTest : public round_entry_testing::RoundEntryTest {};

TEST_F(HeaderFieldsTest, MemberNumberAndSuffix) {
  // w0 F1 on field 1, w1 Enter on 0000, w2-w4 "12" Enter, w5-w6 suffix "0" Enter,
  // w7 Enter on the 1, w8 date played: Esc, w9-w10 quit.
  ASSERT_EQ(RunWith("<F1><Enter>12<Enter>0<Enter><Enter><Esc>Q<Enter>"), 0);
  EXPECT_EQ(CursorAt(1), Position(7, 20));  // F1 on the first field stays
  EXPECT_EQ(CursorAt(2), Position(7, 20));  // 0000 refused silently
  EXPECT_EQ(MessageAt(2), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(At(5, 7, 20, 4), "  12");
  EXPECT_EQ(CursorAt(5), Position(7, 27));
  EXPECT_EQ(CursorAt(7), Position(7, 27));  // the 0 became 1 and the cursor stayed
  EXPECT_EQ(At(7, 7, 27, 1), "1");
  EXPECT_EQ(CursorAt(8), Position(9, 22));
  EXPECT_EQ(At(8, 7, 45, 30), shared::PadTo("SMITH, JOHN", 30));
  EXPECT_TRUE(terminal_.waits()[8].image.cells[(7 - 1) * 80 + 45 - 1].emphasised);
}

TEST_F(HeaderFieldsTest, InactiveAndUnknownMembersGoBackToTheMemberNumber) {
  // w0-w2 "12" Enter, w3-w4 "2" Enter, w5 pause; w6-w8 "99" Enter, w9-w10 "1" Enter,
  // w11 pause; w12 member number again: Esc, w13-w14 quit.
  ASSERT_EQ(RunWith("12<Enter>2<Enter><Enter>99<Enter>1<Enter><Enter><Esc>Q<Enter>"), 0);
  EXPECT_EQ(At(5, 7, 45, 30), shared::PadTo("SMITH, JANE", 30));
  EXPECT_EQ(PausedMessageAt(5), "Member Not Active!");
  EXPECT_EQ(CursorAt(5), Position(23, 78));
  EXPECT_EQ(CursorAt(6), Position(7, 20));
  EXPECT_EQ(MessageAt(6), "F1=PREV-F   F4=QUIT   F7=TOGGLE");

  EXPECT_EQ(At(11, 7, 45, 30), std::string(30, ' '));
  EXPECT_EQ(PausedMessageAt(11), "Member Not Found!");
  EXPECT_EQ(CursorAt(12), Position(7, 20));
  EXPECT_EQ(At(12, 7, 20, 4), "  99");
  EXPECT_EQ(MessageAt(12), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
}

TEST_F(HeaderFieldsTest, DatePlayedIsCheckedAndShownAsDisplayForm) {
  // w0-w4 member 12-1; w5-w13 "13012026" Enter, w14 pause, w15-w23 "06152026" Enter,
  // w24 tee area: Esc, quit.
  ASSERT_EQ(RunWith("12<Enter>1<Enter>13012026<Enter><Enter>06152026<Enter><Esc>Q<Enter>"), 0);
  EXPECT_EQ(At(5, 9, 22, 10), "          ");  // 10 spaces, then the empty buffer
  EXPECT_EQ(PausedMessageAt(14), "Enter a valid date from 01/01/1980 to 12/31/2079");
  EXPECT_EQ(CursorAt(15), Position(9, 22));
  EXPECT_EQ(At(15, 9, 22, 10), "13012026  ");  // the typed text is offered again
  EXPECT_EQ(MessageAt(15), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(CursorAt(24), Position(9, 64));
  EXPECT_EQ(At(24, 9, 22, 10), "06/15/2026");
  EXPECT_EQ(At(24, 9, 64, 11), "2  [Middle]");
}

TEST_F(HeaderFieldsTest, TeeAreaOtherThanOneToThreeBecomesTwo) {
  std::string keys = "12<Enter>1<Enter>06152026<Enter>";  // w0-w13
  const std::string wrong = "0456789";
  for (char digit : wrong) keys += std::string(1, digit) + "<Enter><Enter>";
  keys += "3<Enter><Esc>Q<Enter>";
  ASSERT_EQ(RunWith(keys), 0);
  for (size_t i = 0; i < wrong.size(); ++i) {
    SCOPED_TRACE(wrong[i]);
    const size_t typed = 14 + 3 * i;  // the wait before the digit
    EXPECT_EQ(CursorAt(typed), Position(9, 64));
    EXPECT_EQ(At(typed, 9, 64, 11), "2  [Middle]");
    EXPECT_EQ(PausedMessageAt(typed + 2), "1=Front, 2=Middle, 3=Back");
    EXPECT_EQ(At(typed + 2, 9, 64, 11), "2  [Middle]");
  }
  // 3 is taken: the round number and the grid follow; the cursor is on hole 1's score.
  const size_t on_grid = 14 + 3 * wrong.size() + 2;
  EXPECT_EQ(At(on_grid, 9, 64, 11), "3  [Back]  ");
  EXPECT_EQ(At(on_grid, 9, 48, 1), "1");
  EXPECT_EQ(CursorAt(on_grid), Position(13, 16));
}

TEST_F(HeaderFieldsTest, F7DoesNothingInTheHeaderPhase) {
  ASSERT_EQ(RunWith("<F7>12<Enter><F7><Esc>Q<Enter>"), 0);
  EXPECT_EQ(terminal_.waits()[1].image, terminal_.waits()[0].image);
  EXPECT_EQ(CursorAt(4), Position(7, 27));
  EXPECT_EQ(terminal_.waits()[5].image, terminal_.waits()[4].image);
}

TEST_F(HeaderFieldsTest, BackFromTheHeaderFieldsWithF1AndTheUpKey) {
  // Member 12-1, date, then F1 on the tee area, Up on the date, F1 on the suffix, F1 on
  // the member number.
  ASSERT_EQ(RunWith("12<Enter>1<Enter>06152026<Enter><F1><Up><F1><F1><Esc>Q<Enter>"), 0);
  const std::vector<Position> cursors = Cursors();
  const std::vector<Position> tail(cursors.end() - 7, cursors.end());
  EXPECT_EQ(tail, (std::vector<Position>{{9, 64}, {9, 22}, {7, 27}, {7, 20}, {7, 20},
                                         {23, 31}, {23, 31}}));
}

using HeaderFieldsDeathTest = HeaderFieldsTest;

TEST_F(HeaderFieldsDeathTest, MemberReadFailureIsFatal) {
  store_.FailOn("MEMBER.DAT", FileOp::kRead, 1, FileStatus::IoError());
  EXPECT_EXIT(RunWith("12<Enter>1<Enter><Enter>"), ::testing::ExitedWithCode(9),
              "MEMBER FILE READ ERROR = 30");
}

}  // namespace
}  // namespace round_entry
