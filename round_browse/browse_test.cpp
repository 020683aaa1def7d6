// Tests of browsing in VORNGS02 on the memory terminal: paging with F1 and F2 across
// members and at both ends of the file, after deletes, the grid halves with F3, keys that do
// nothing, and the fatal reads of a round that cannot be shown.
#include "round_browse/browse.h"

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
using browse_testing::Round;
using platform::FileStatus;
using shared::FileOp;

class BrowseKeysTest : public BrowseTest {
 protected:
  // At every wait for a browse key (cursor at 23/76): the member name and the date played
  // shown, e.g. "SMITH, JOHN 05/01/2026".
  std::vector<std::string> BrowsedRounds() const {
    std::vector<std::string> shown;
    for (size_t i = 0; i < waits().size(); ++i) {
      if (CursorAt(i) != std::make_pair(23, 76)) continue;
      EXPECT_EQ(MessageAt(i), kBrowseLegend) << i;
      shown.push_back(At(i, 7, 45, 11) + " " + At(i, 9, 22, 10));
    }
    return shown;
  }
};

constexpr const char* kJohnFront = "SMITH, JOHN 05/01/2026";
constexpr const char* kJohnEighteen = "SMITH, JOHN 06/15/2026";
constexpr const char* kJaneBack = "SMITH, JANE 06/10/2026";
constexpr const char* kMaryEighteen = "JONES, MARY 03/01/2026";
constexpr const char* kNoMore = "No More Records In The Direction You Are Going!";

TEST_F(BrowseKeysTest, NextCrossesMembersAndStopsAtTheLastRound) {
  ASSERT_EQ(RunWith(Search("12", "1") + "<F2><F2><F2><F2><Enter><F1>" + std::string(kQuitBrowse)),
            0);
  EXPECT_EQ(BrowsedRounds(), (std::vector<std::string>{kJohnFront, kJohnEighteen, kJaneBack,
                                                        kMaryEighteen, kMaryEighteen, kJaneBack}));
  EXPECT_EQ(PausedMessages(), std::vector<std::string>{kNoMore});
}

TEST_F(BrowseKeysTest, PreviousCrossesMembersAndStopsAtTheFirstRound) {
  ASSERT_EQ(RunWith(Search("30", "1") + "<F1><F1><F1><F1><Enter><F2>" + std::string(kQuitBrowse)),
            0);
  EXPECT_EQ(BrowsedRounds(), (std::vector<std::string>{kMaryEighteen, kJaneBack, kJohnEighteen,
                                                        kJohnFront, kJohnFront, kJohnEighteen}));
  EXPECT_EQ(PausedMessages(), std::vector<std::string>{kNoMore});
}

TEST_F(BrowseKeysTest, PagingGoesOnFromADeletedRound) {
  // Delete the first round of the file: F1 finds nothing before it and shows the round that
  // followed it. Delete a middle round: F1 shows the round before it. Delete the last round:
  // F2 finds nothing after it and shows the round before it.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F6>Y<Enter><F1><Enter>" +  // John's front nine
                    "<F2><F6>Y<Enter><F1>" +                        // Jane's back nine
                    "<F2><F6>Y<Enter><F2><Enter>" +                 // Mary's round
                    std::string(kQuitBrowse)),
            0);
  EXPECT_EQ(BrowsedRounds(),
            (std::vector<std::string>{kJohnFront, kJohnFront, kJohnEighteen, kJaneBack, kJaneBack,
                                      kJohnEighteen, kMaryEighteen, kMaryEighteen,
                                      kJohnEighteen}));
  EXPECT_EQ(PausedMessages(), (std::vector<std::string>{kNoMore, kNoMore}));
  EXPECT_EQ(DumpRounds(), std::vector<std::string>{kEighteen.Format()});
}

TEST_F(BrowseKeysTest, DeletingEveryRoundEndsTheProgram) {
  // F2 after each delete moves on; after the last delete F2 finds no round in either direction.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F6>Y<Enter><F2><F6>Y<Enter><F2><F6>Y<Enter><F2>" +
                    "<F6>Y<Enter><F2><Enter><Enter>"),
            0);
  EXPECT_EQ(PausedMessages(),
            (std::vector<std::string>{kNoMore, "No Golf Rounds Now Exist In The File!"}));
  EXPECT_TRUE(DumpRounds().empty());
  EXPECT_EQ(terminal_.keys_left(), 0u);
}

TEST_F(BrowseKeysTest, DeletingTheOnlyRoundThenPagingEndsTheProgram) {
  for (const char* keys : {"<F1>", "<F2>"}) {
    SCOPED_TRACE(keys);
    terminal_ = shared::TestTerminal();
    ReplaceRounds({kLast});
    ASSERT_EQ(RunWith(Search("30", "1") + "<F6>y<Enter>" + keys + "<Enter><Enter>"), 0);
    EXPECT_EQ(PausedMessages(),
              (std::vector<std::string>{kNoMore, "No Golf Rounds Now Exist In The File!"}));
    EXPECT_EQ(terminal_.keys_left(), 0u);
    EXPECT_TRUE(DumpRounds().empty());
  }
}

TEST_F(BrowseKeysTest, F3SwitchesTheHalvesOfAnEighteenHoleRoundOnly) {
  ASSERT_EQ(RunWith(Search("12", "1", "06152026") + "<F3><F3><F3><F2><F1><F1><F3>" +
                    std::string(kQuitBrowse)),
            0);
  const size_t first = WaitWithMessage(kBrowseLegend);
  EXPECT_EQ(At(first, 11, 15, 2), " 1");
  EXPECT_EQ(At(first + 1, 11, 15, 2), "10");
  EXPECT_EQ(At(first + 1, 13, 69, 9), "45 45  90");
  EXPECT_EQ(At(first + 2, 11, 15, 2), " 1");
  EXPECT_EQ(At(first + 3, 11, 15, 2), "10");
  // The half stays while paging: a back nine shows 10-18 anyway, and the eighteen-hole round
  // comes back on holes 10-18; a front nine shows holes 1-9 and F3 changes nothing there.
  EXPECT_EQ(At(first + 4, 11, 15, 2), "10");
  EXPECT_EQ(At(first + 5, 9, 22, 10), "06/15/2026");
  EXPECT_EQ(At(first + 5, 11, 15, 2), "10");
  EXPECT_EQ(At(first + 6, 9, 22, 10), "05/01/2026");
  EXPECT_EQ(At(first + 6, 11, 15, 2), " 1");
  EXPECT_EQ(waits()[first + 7].image, waits()[first + 6].image);
}

TEST_F(BrowseKeysTest, TypedCharactersAndOtherKeysDoNothing) {
  ASSERT_EQ(RunWith(Search("12", "1") + "x<Enter><Up><F4>" + "<Esc>Q<Enter>"), 0);
  const size_t first = WaitWithMessage(kBrowseLegend);
  EXPECT_EQ(At(first + 1, 23, 76, 1), "x");
  EXPECT_EQ(waits()[first + 2].image, waits()[first].image);
  EXPECT_EQ(waits()[first + 3].image, waits()[first].image);
  // F4 leaves for the search screen like Esc.
  EXPECT_EQ(CursorAt(first + 4), std::make_pair(7, 20));
  EXPECT_EQ(MessageAt(first + 4), "F1=PREV-F   F4=QUIT");
}

using BrowseKeysDeathTest = BrowseKeysTest;

TEST_F(BrowseKeysDeathTest, RoundThatCannotBeShownIsFatal) {
  // Jane's first round is on a tee area COURSE.DAT lacks; the round after Mary's belongs to
  // a member missing from MEMBER.DAT.
  LoadRounds({Round("00122", "20260101", '4', '1'), Round("00351", "20260101", '1', '1')});
  EXPECT_EXIT(RunWith(Search("12", "2") + "<Enter>"), ::testing::ExitedWithCode(9),
              "L23:║ COURSE FILE READ ERROR = 23 ");
  EXPECT_EXIT(RunWith(Search("30", "1") + "<F2><Enter>"), ::testing::ExitedWithCode(9),
              "L23:║ MEMBER FILE READ ERROR = 23 ");
}

TEST_F(BrowseKeysDeathTest, FailedReadsAreFatal) {
  const struct {
    const char* keys;
    FileOp op;
    int nth;
    FileStatus status;
  } cases[] = {
      {"<F2>", FileOp::kReadNext, 2, FileStatus::IoError()},     // the read of F2
      {"<F1>", FileOp::kStart, 2, FileStatus::IoError()},        // the start less than
      {"<F1>", FileOp::kReadNext, 2, FileStatus::NoPosition()},  // the read after it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    store_.ClearFaults();
    store_.FailOn("GOLFSTAT.DAT", c.op, c.nth, c.status);
    EXPECT_EXIT(RunWith(Search("12", "1", "06152026") + c.keys + "<Enter>"),
                ::testing::ExitedWithCode(9),
                "L23:║ GOLFSTAT FILE READ ERROR = " + c.status.str() + " ");
  }
}

}  // namespace
}  // namespace round_browse
