// Tests of delete (F6) in VORNGS02 on the memory terminal: the question, "No Delete",
// "Record Deleted!" with the round left on the screen and modify and re-dating blocked,
// "Could Not Delete!", and the fatal commit of the delete.
#include "round_browse/delete_round.h"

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
using platform::FileStatus;
using shared::FileOp;

class DeleteRoundTest : public BrowseTest {};

TEST_F(DeleteRoundTest, AnswerNKeepsTheRound) {
  ASSERT_EQ(RunWith(Search("12", "1") + "<F6>x<Enter><F4>n<Enter>" + std::string(kQuitBrowse)),
            0);
  const size_t question = WaitWithMessage("Delete This Record? (Y/N):");
  for (size_t wait = question; wait <= question + 3; ++wait) {
    EXPECT_EQ(CursorAt(wait), std::make_pair(23, 30)) << wait;
    EXPECT_EQ(MessageAt(wait).substr(0, 26), "Delete This Record? (Y/N):") << wait;
  }
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"No Delete"});
  EXPECT_EQ(MessageAt(question + 5), kBrowseLegend);
  EXPECT_EQ(DumpRounds().size(), 4u);
}

TEST_F(DeleteRoundTest, DeletedRoundStaysVisibleAndCannotBeChanged) {
  // Y deletes; F5 and F7 are refused; Y again cannot delete; F2 reads the next round, which
  // can be modified again.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F6>Y<Enter><F5><Enter><F7><Enter><F6>y<Enter><Enter>" +
                    "<F2><F5><Esc>Q<Enter>" + std::string(kQuitBrowse)),
            0);
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"Record Deleted!"});
  const size_t before = WaitWithMessage(kBrowseLegend);
  const size_t after = WaitWithMessage(kBrowseLegend, before + 1);
  for (int line = 4; line <= 22; ++line) {
    EXPECT_EQ(At(after, line, 1), At(before, line, 1)) << line;
  }
  EXPECT_EQ(PausedMessages(), (std::vector<std::string>{"Record Deleted - Can Not Modify!",
                                              "Record Deleted - Can Not Modify!",
                                              "Could Not Delete!"}));
  EXPECT_EQ(MessageAt(WaitWithMessage("Quit MODIFY?")).substr(0, 12), "Quit MODIFY?");
  EXPECT_EQ(DumpRounds(),
            (std::vector<std::string>{kEighteen.Format(), kBack.Format(), kLast.Format()}));
}

TEST_F(DeleteRoundTest, RefusedDeleteGoesOn) {
  store_.FailOn("GOLFSTAT.DAT", FileOp::kDelete, 1, FileStatus::IoError());
  ASSERT_EQ(RunWith(Search("12", "1") + "<F6>Y<Enter><Enter><F5><Esc>Q<Enter>" +
                    std::string(kQuitBrowse)),
            0);
  const size_t refused = WaitWithMessage("Could Not Delete!");
  EXPECT_EQ(At(refused, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(MessageAt(refused + 1), kBrowseLegend);
  // The deleted flag stayed off: F5 modifies.
  EXPECT_EQ(MessageAt(refused + 2), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_TRUE(clock_.messages().empty());
  EXPECT_EQ(DumpRounds().size(), 4u);
}

using DeleteRoundDeathTest = DeleteRoundTest;

TEST_F(DeleteRoundDeathTest, FailedCommitOfADeleteIsFatal) {
  // 8 keys of the search, F6, "Y" and Enter: 11 waits with their commits; the 12th commit is
  // the delete's, made by the clock pause before "Record Deleted!" is seen.
  store_.FailOn("GOLFSTAT.DAT", FileOp::kCommit, 12, FileStatus::DiskFull());
  EXPECT_EXIT(RunWith(Search("12", "1") + "<F6>Y<Enter><Enter>"), ::testing::ExitedWithCode(9),
              "L23:║ GOLFSTAT FILE WRITE ERROR = 34 ");
}

}  // namespace
}  // namespace round_browse
