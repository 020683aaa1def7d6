// Tests of the free round number search: the lowest number of 1-9 not used by a round with
// the same member, date played, tee area and round type; and what the screen does with it.
#include "round_entry/round_number.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "round_entry/round_entry_testing.h"

namespace round_entry {
namespace {

using platform::FileStatus;
using round_entry_testing::StoredRound;
using shared::FileOp;
using shared::RoundRecord;

class RoundNumberTest : public round_entry_testing::RoundEntryTest {
 protected:
  // The search for member 0012-1, |date_played|, tee area 1, eighteen holes.
  RoundNumberResult Search(std::string* number, FileStatus* status,
                           std::string date_played = "20260615") {
    std::unique_ptr<platform::IndexedFile> opened;
    EXPECT_TRUE(shared::OpenDataFile(store_, shared::DataFile::kRounds, &opened).exact_ok());
    shared::RoundFile rounds(std::move(opened));
    RoundRecord round = StoredRound("1", "1", "0", date_played);
    const RoundNumberResult result = AssignRoundNumber(rounds, '3', &round, status);
    *number = round.round_number;
    EXPECT_EQ(round.round_type, "3");
    return result;
  }
};

TEST_F(RoundNumberTest, LowestFreeNumber) {
  // Each case on a date of its own.
  const struct {
    const char* what;
    const char* date;
    std::vector<std::string> stored;  // tee area, round type, round number
    const char* number;
  } cases[] = {
      {"no round yet", "20260601", {}, "1"},
      {"rounds 1 and 2", "20260602", {"131", "132"}, "3"},
      {"round 2 of 1-3 removed", "20260603", {"131", "133"}, "2"},
      {"other tee areas and round types count apart", "20260604", {"231", "111", "121"}, "1"},
      {"rounds of another date or member do not count", "20260605", {}, "1"},
  };
  for (const auto& c : cases) {
    std::vector<RoundRecord> rounds;
    for (const std::string& key : c.stored) {
      rounds.push_back(StoredRound(key.substr(0, 1), key.substr(1, 1), key.substr(2, 1), c.date));
    }
    LoadRounds(rounds);
  }
  RoundRecord other_member = StoredRound("1", "3", "1", "20260605");
  other_member.member_suffix = "2";
  LoadRounds({StoredRound("1", "3", "1", "20260606"), other_member});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string number;
    FileStatus status;
    EXPECT_EQ(Search(&number, &status, c.date), RoundNumberResult::kAssigned);
    EXPECT_EQ(number, c.number);
  }
}

TEST_F(RoundNumberTest, NineRoundsLeaveNoNumber) {
  std::vector<RoundRecord> nine;
  for (char n = '1'; n <= '9'; ++n) nine.push_back(StoredRound("1", "3", std::string(1, n)));
  LoadRounds(nine);
  std::string number;
  FileStatus status;
  EXPECT_EQ(Search(&number, &status), RoundNumberResult::kAllTaken);
}

TEST_F(RoundNumberTest, FailedReadIsReportedWithItsStatus) {
  LoadRounds({StoredRound("1", "3", "1")});
  store_.FailOn("GOLFSTAT.DAT", FileOp::kRead, 2, FileStatus::IoError());
  std::string number;
  FileStatus status;
  EXPECT_EQ(Search(&number, &status), RoundNumberResult::kFailed);
  EXPECT_EQ(status, FileStatus::IoError());
}

TEST_F(RoundNumberTest, TooManySimilarRoundsSendsTheCursorBackToTheMemberNumber) {
  std::vector<RoundRecord> nine;
  for (char n = '1'; n <= '9'; ++n) nine.push_back(StoredRound("1", "3", std::string(1, n)));
  LoadRounds(nine);
  // w0-w13 member and date, w14-w15 tee area 1, w16 pause; w17-w19 Enter on the member
  // number, suffix and date; w20-w21 tee area 2; w22 the first cell: quit.
  ASSERT_EQ(RunWith("12<Enter>1<Enter>06152026<Enter>1<Enter><Enter>"
                    "<Enter><Enter><Enter>2<Enter><Esc>Q<Enter>"),
            0);
  EXPECT_EQ(PausedMessageAt(16), "Too Many Similar Rounds Entered This Date!");
  EXPECT_EQ(CursorAt(17), std::make_pair(7, 20));
  EXPECT_EQ(MessageAt(17), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  // Everything typed is kept: Enter walks through the member, the date and the tee area.
  EXPECT_EQ(At(17, 7, 20, 8), "  12 - 1");
  EXPECT_EQ(CursorAt(18), std::make_pair(7, 27));
  EXPECT_EQ(CursorAt(19), std::make_pair(9, 22));
  EXPECT_EQ(At(19, 9, 22, 8), "06152026");
  EXPECT_EQ(CursorAt(20), std::make_pair(9, 64));
  // The Middle tee area has no round yet: number 1 and the grid.
  EXPECT_EQ(At(22, 9, 48, 1), "1");
  EXPECT_EQ(CursorAt(22), std::make_pair(13, 16));
}

using RoundNumberDeathTest = RoundNumberTest;

TEST_F(RoundNumberDeathTest, FailedReadOnTheScreenIsFatal) {
  store_.FailOn("GOLFSTAT.DAT", FileOp::kRead, 1, FileStatus::IoError());
  EXPECT_EXIT(RunWith("12<Enter>1<Enter>06152026<Enter>1<Enter><Enter>"),
              ::testing::ExitedWithCode(9), "GOLFSTAT FILE READ ERROR = 30");
}

TEST_F(RoundNumberDeathTest, FailedCourseReadAfterTheTeeAreaIsFatal) {
  // The course check reads the three tee areas first.
  store_.FailOn("COURSE.DAT", FileOp::kRead, 4, FileStatus::IoError());
  EXPECT_EXIT(RunWith("12<Enter>1<Enter>06152026<Enter>1<Enter><Enter>"),
              ::testing::ExitedWithCode(9), "COURSE FILE READ ERROR = 30");
}

}  // namespace
}  // namespace round_entry
