// Tests of the member range fields: zero parts refused where they are typed, a range that
// runs backwards sent back to the start member, and the numbers shown with blank zeros.
#include "shared/member_range_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/test_doubles.h"

namespace shared {
namespace {

constexpr MemberRangePlace kPlace{11, 28, 35, 52, 59};

class RangeBed {
 public:
  explicit RangeBed(const std::string& keys) { terminal_.Script(keys); }
  // The fields are built on each call over this bed's four strings, without open ends, so a number
  // of 0000 is refused.
  WalkEnd Walk() {
    return CriteriaWalk(terminal_, kLegendPreviousQuit,
                        MemberRangeFields(terminal_, kLegendPreviousQuit, kPlace, 1, Values()));
  }
  MemberRangeValues Values() {
    return {&start_number_, &start_suffix_, &stop_number_, &stop_suffix_};
  }
  TestTerminal& terminal() { return terminal_; }
  std::string start_number_ = "0000";
  std::string start_suffix_ = "0";
  std::string stop_number_ = "0000";
  std::string stop_suffix_ = "0";

 private:
  TestTerminal terminal_;
};

TEST(MemberRangeFieldsTest, RangesAreTakenRightAligned) {
  // "12" and the suffix 1 must give the start ID "00121", and the screen must show the number with
  // its zeros blank.
  RangeBed bed("12<Enter>1<Enter>9999<Enter>9<Enter>Y<Enter>");
  ASSERT_EQ(bed.Walk(), WalkEnd::kRun);
  EXPECT_EQ(bed.start_number_ + bed.start_suffix_, "00121");
  EXPECT_EQ(bed.stop_number_ + bed.stop_suffix_, "99999");
  EXPECT_EQ(bed.terminal().TextAt(11, 28, 4), "  12");
  // The same member as start and stop is a range.
  RangeBed one("5<Enter>1<Enter>5<Enter>1<Enter>Y<Enter>");
  ASSERT_EQ(one.Walk(), WalkEnd::kRun);
  EXPECT_EQ(one.stop_number_ + one.stop_suffix_, "00051");
}

TEST(MemberRangeFieldsTest, ZeroPartsAreEnteredAgainAndABackwardRangeGoesBackToTheStart) {
  const struct {
    const char* keys;
    const char* message;
    std::pair<int, int> cursor_after;  // where the entry after the pause stands
  } cases[] = {
      {"0<Enter>", "MUST NOT BE ZERO", {11, 28}},
      {"1<Enter>0<Enter>", "MUST NOT BE ZERO", {11, 35}},
      {"1<Enter>1<Enter>0<Enter>", "MUST NOT BE ZERO", {11, 52}},
      {"1<Enter>1<Enter>1<Enter>0<Enter>", "MUST NOT BE ZERO", {11, 59}},
      {"5<Enter>1<Enter>4<Enter>9<Enter>",
       "Start Member Must Not Be Greater Than Stop Member!",
       {11, 28}},
  };
  for (const auto& c : cases) {
    // The first Enter after each case's keys answers the pause; the rest enter a valid range
    // 0001/1 to 0001/9 from wherever the walk resumed, so every case ends with kRun.
    RangeBed bed(std::string(c.keys) + "<Enter>1<Enter>1<Enter>9<Enter>9<Enter>Y<Enter>");
    ASSERT_EQ(bed.Walk(), WalkEnd::kRun) << c.keys;
    // The pause is found by its prompt; the message is read from that same screen, the legend and
    // cursor from the one after it.
    const int pause = bed.terminal().FindWait("Press [Enter]", 23, 64);
    ASSERT_GE(pause, 0) << c.keys;
    const auto& waits = bed.terminal().waits();
    EXPECT_EQ(waits[static_cast<size_t>(pause)].TextAt(
                  23, 3, static_cast<int>(std::string(c.message).size())),
              c.message)
        << c.keys;
    EXPECT_EQ(waits[static_cast<size_t>(pause) + 1].TextAt(23, 3, 19), kLegendPreviousQuit)
        << c.keys;
    // The cursor after the legend shows the field entered next: the refused field itself, or the
    // start number at (11, 28) for a backward range.
    EXPECT_EQ(waits[static_cast<size_t>(pause) + 1].cursor(), c.cursor_after) << c.keys;
  }
}

}  // namespace
}  // namespace shared
