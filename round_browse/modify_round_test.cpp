// Tests of modify (F5) in VORNGS02 on the memory terminal: the grid cells from the first
// SCORE, the quit prompt that discards every change, the save prompt, the rewrite with
// "Round Changed!", the halves and the label toggle of an eighteen-hole round, and the fatal
// rewrite.
#include "round_browse/modify_round.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "round_browse/browse_testing.h"

namespace round_browse {
namespace {

using browse_testing::BrowseTest;
using browse_testing::kBrowseLegend;
using browse_testing::kQuitBrowse;
using browse_testing::Position;
using platform::FileStatus;
using shared::FileOp;

std::string Enters(int count) {
  std::string keys;
  for (int i = 0; i < count; ++i) keys += "<Enter>";
  return keys;
}

class ModifyRoundTest : public BrowseTest {};

TEST_F(ModifyRoundTest, QuitDiscardsEveryChange) {
  // John's front nine: F5, scores 6 and 3 on holes 1 and 2, Esc; "x" asks again, "R"
  // resumes on hole 3; Esc and "Q" discard.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F5>6<Enter>3<Enter><Esc>x<Enter>R<Enter>" +
                    "<Esc>Q<Enter>" + std::string(kQuitBrowse)),
            0);
  const size_t before = WaitWithMessage(kBrowseLegend);
  const size_t first_cell = before + 1;
  EXPECT_EQ(CursorAt(first_cell), Position(13, 16));
  EXPECT_EQ(MessageAt(first_cell), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(At(first_cell + 4, 13, 73, 2), "37");  // 6 + 3 + seven 4s
  const size_t quit = WaitWithMessage("Quit MODIFY?  Q=Quit, R=Resume");
  EXPECT_EQ(CursorAt(quit), Position(23, 34));
  EXPECT_EQ(MessageAt(quit + 1).substr(0, 30), "Quit MODIFY?  Q=Quit, R=Resume");  // "x"
  const size_t resumed = quit + 4;
  EXPECT_EQ(CursorAt(resumed), Position(13, 28));
  EXPECT_EQ(MessageAt(resumed), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  const size_t after = WaitWithMessage(kBrowseLegend, resumed);
  EXPECT_EQ(waits()[after].image, waits()[before].image);
  EXPECT_EQ(DumpRounds()[0], kFront.Format());
  EXPECT_TRUE(clock_.messages().empty());
}

TEST_F(ModifyRoundTest, SaveRewritesTheRoundAndShowsTheNewTotals) {
  // Score 6 on hole 1, Enter through the other 44 cells; at the save prompt "x" and F4 ask
  // again, "r" goes back to the last cell, Enter comes back and "s" saves.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F5>6<Enter>" + Enters(44) +
                    "x<Enter><F4>r<Enter><Enter>s<Enter>" + std::string(kQuitBrowse)),
            0);
  const size_t save = WaitWithMessage("Save Changes?  S=Save, R=Revise");
  for (size_t wait = save; wait <= save + 3; ++wait) {
    EXPECT_EQ(CursorAt(wait), Position(23, 35)) << wait;
    EXPECT_EQ(MessageAt(wait).substr(0, 31), "Save Changes?  S=Save, R=Revise") << wait;
  }
  EXPECT_EQ(CursorAt(save + 5), Position(21, 64));  // GREEN of hole 9
  EXPECT_EQ(MessageAt(save + 5), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"Round Changed!"});
  const size_t shown = WaitWithMessage(kBrowseLegend, save);
  EXPECT_EQ(At(shown, 13, 16, 1), "6");
  EXPECT_EQ(At(shown, 13, 69, 9), "    38   ");
  EXPECT_EQ(CursorAt(shown), Position(23, 76));
  // The record as shown: the changed score and the par-3 fairways marked "-".
  shared::RoundRecord expected = kFront;
  expected.score[0] = '6';
  expected.fairway = "*-*-*-*-*" + std::string(9, ' ');
  EXPECT_EQ(DumpRounds()[0], expected.Format());
}

TEST_F(ModifyRoundTest, EighteenHoleRoundStartsOnHoleOneAndSavesUnchanged) {
  // John's eighteen-hole round shown on holes 10-18 (F3); F5 starts on holes 1-9; F7 shows
  // the pars; the grid turns to holes 10-18 after hole 9, and F1 there goes back to the
  // GREEN of hole 9. A save without a change still rewrites.
  ASSERT_EQ(RunWith(Search("12", "1", "06152026") + "<F3><F5><F7>" + Enters(45) + "<F1>" +
                    Enters(46) + "S<Enter>" + std::string(kQuitBrowse)),
            0);
  const size_t browse = WaitWithMessage(kBrowseLegend);
  const size_t first_cell = browse + 2;
  EXPECT_EQ(At(first_cell, 11, 15, 2), " 1");
  EXPECT_EQ(CursorAt(first_cell), Position(13, 16));
  const size_t toggled = first_cell + 1;
  EXPECT_EQ(At(toggled, 11, 1),
            "║ PAR       ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║ 36 36  72  ║");
  EXPECT_EQ(CursorAt(toggled), Position(13, 16));
  const size_t hole_ten = toggled + 45;
  EXPECT_EQ(CursorAt(hole_ten), Position(13, 16));
  EXPECT_EQ(At(hole_ten, 11, 3, 6), "PAR   ");
  EXPECT_EQ(At(hole_ten, 13, 16, 1), "5");
  EXPECT_EQ(CursorAt(hole_ten + 1), Position(21, 64));
  EXPECT_EQ(MessageAt(WaitWithMessage("Save Changes?", hole_ten)).substr(0, 13), "Save Changes?");
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"Round Changed!"});
  const size_t shown = WaitWithMessage(kBrowseLegend, hole_ten);
  EXPECT_EQ(At(shown, 11, 1, 17), "║ HOLE #    ║  1 ");
  EXPECT_EQ(DumpRounds()[1], kEighteen.Format());
}

using ModifyRoundDeathTest = ModifyRoundTest;

TEST_F(ModifyRoundDeathTest, FailedRewriteIsFatal) {
  // 8 keys of the search, F5, 45 Enters and "S" Enter: 56 waits, each with its commit; the
  // commit of the rewrite is the 57th.
  const std::string keys = Search("12", "1") + "<F5>" + Enters(45) + "S<Enter><Enter>";
  const struct {
    FileOp op;
    int nth;
    FileStatus status;
  } cases[] = {
      {FileOp::kRewrite, 1, FileStatus::IoError()},
      {FileOp::kRewrite, 1, FileStatus::NotFound()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status.str());
    store_.ClearFaults();
    store_.FailOn("GOLFSTAT.DAT", c.op, c.nth, c.status);
    EXPECT_EXIT(RunWith(keys), ::testing::ExitedWithCode(9),
                "L23:║ GOLFSTAT FILE REWRITE ERROR = " + c.status.str() + " ");
  }
  // The clock pause commits the rewrite before "Round Changed!" is seen.
  store_.ClearFaults();
  store_.FailOn("GOLFSTAT.DAT", FileOp::kCommit, 57, FileStatus::DiskFull());
  EXPECT_EXIT(RunWith(keys), ::testing::ExitedWithCode(9), "L23:║ GOLFSTAT FILE WRITE ERROR = 34 ");
}

}  // namespace
}  // namespace round_browse
