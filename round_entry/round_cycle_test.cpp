// Tests of whole rounds on the memory terminal: typed, saved and compared as stored; the
// save prompt's answers; quitting; the tee area changed after scores; the hole-label mode
// kept from round to round; and the fatal write.
#include "round_entry/round_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "round_entry/round_entry_testing.h"

namespace round_entry {
namespace {

using platform::FileStatus;
using round_entry_testing::NineKeys;
using shared::FileOp;
using Position = std::pair<int, int>;

// Member 12-1, 06/15/2026, tee area 1 (par 3 on holes 2, 4, 6, 8): 16 waits.
constexpr std::string_view kHeader = "12<Enter>1<Enter>06152026<Enter>1<Enter>";
constexpr size_t kFirstCellWait = 16;

// The front nine as typed on tee area 1 and the back nine (all par 4).
const std::string kFrontNine =
    NineKeys("635343624", "212121212", "*        ", "*-*- -*-*", "**   *   ");
const std::string kBackNine =
    NineKeys("454545454", "222222222", "        *", "** ** ** ", "*********");

class RoundCycleTest : public round_entry_testing::RoundEntryTest {};

TEST_F(RoundCycleTest, EighteenHoleRoundIsStoredAsTyped) {
  ASSERT_EQ(RunWith(std::string(kHeader) + kFrontNine + kBackNine + "S<Enter><Esc>Q<Enter>"), 0);
  const std::string expected = std::string("00121") + "20260615" + "1" + "3" + "1" + "20261212" +
                               "635343624" "454545454" +
                               "212121212" "222222222" +
                               "*        " "        *" +
                               "*-*- -*-*" "** ** ** " +
                               "**   *   " "*********";
  ASSERT_EQ(expected.size(), 114u);
  EXPECT_EQ(DumpRounds(), std::vector<std::string>{expected});
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"New Round Added!"});

  // Hole 10's score is taken in the back half.
  const size_t hole_ten = kFirstCellWait + 90;
  EXPECT_EQ(At(hole_ten, 11, 15, 2), "10");
  EXPECT_EQ(CursorAt(hole_ten), Position(13, 16));
  // The save prompt with the totals of the whole round.
  const size_t save = kFirstCellWait + 180;
  EXPECT_EQ(MessageAt(save), "Save Round?  S=Save, R=Revise");
  EXPECT_EQ(CursorAt(save), Position(23, 33));
  EXPECT_EQ(At(save, 13, 69, 9), "36 40  76");
  EXPECT_EQ(At(save, 15, 69, 9), "14 18  32");
  EXPECT_EQ(At(save, 17, 69, 9), "  2 of 18");
  EXPECT_EQ(At(save, 19, 69, 9), " 10 of 14");
  EXPECT_EQ(At(save, 21, 69, 9), " 12 of 18");
  // Then a fresh screen for the next round.
  const size_t next = save + 2;
  EXPECT_EQ(At(next, 7, 20, 8), "   0 - 1");
  EXPECT_EQ(At(next, 7, 45, 30), std::string(30, ' '));
  EXPECT_EQ(At(next, 13, 31, 18), "*** ADD ROUNDS ***");
  EXPECT_EQ(MessageAt(next), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(CursorAt(next), Position(7, 20));
}

TEST_F(RoundCycleTest, NextRoundOffersTheDateAndTakesTheNextRoundNumber) {
  const std::string round = std::string(kHeader) + kFrontNine + "s<Enter>";
  // The second round: member 12-1, Enter on the date offered, tee area 1.
  const std::string second = "12<Enter>1<Enter><Enter>1<Enter>" + kFrontNine + "s<Enter>";
  ASSERT_EQ(RunWith(round + second + "<Esc>Q<Enter>", "(+1+5)"), 0);

  const size_t second_start = kFirstCellWait + 45 * 2 + 2;
  EXPECT_EQ(At(second_start, 7, 20, 8), "   0 - 1");
  const size_t date = second_start + 5;
  EXPECT_EQ(CursorAt(date), Position(9, 22));
  EXPECT_EQ(At(date, 9, 22, 10), "06152026  ");
  EXPECT_EQ(At(date + 1, 9, 64, 11), "2  [Middle]");  // the tee area offers 2

  const std::string front = std::string("00121") + "20260615" + "1" + "1";
  const std::string rest = std::string("20261212") +
                           "635343624" "000000000" +
                           "212121212" "000000000" +
                           "*        " "         " +
                           "*-*- -*-*" "         " +
                           "**   *   " "         ";
  EXPECT_EQ(DumpRounds(), (std::vector<std::string>{front + "1" + rest, front + "2" + rest}));
  EXPECT_EQ(clock_.messages(),
            (std::vector<std::string>{"New Round Added!", "New Round Added!"}));
}

TEST_F(RoundCycleTest, BackNineRoundLeavesHolesOneToNineNew) {
  const std::string keys = "12<Enter>1<Enter>06152026<Enter>2<Enter>" + kBackNine + "S<Enter>";
  ASSERT_EQ(RunWith(keys + "<Esc>Q<Enter>", "(+2+5)"), 0);
  EXPECT_EQ(At(kFirstCellWait, 11, 15, 2), "10");
  EXPECT_EQ(At(kFirstCellWait, 4, 3, 9), "[BACK-9] ");
  const std::string expected = std::string("00121") + "20260615" + "2" + "2" + "1" + "20261212" +
                               "000000000" "454545454" +
                               "000000000" "222222222" +
                               "         " "        *" +
                               "         " "** ** ** " +
                               "         " "*********";
  EXPECT_EQ(DumpRounds(), std::vector<std::string>{expected});
}

TEST_F(RoundCycleTest, SavePromptTakesOnlySOrR) {
  // w106 F4, w107 Esc, w108-w109 "x" Enter, w110-w111 "r" Enter, w112 the last cell: Enter,
  // w113-w114 "s" Enter.
  ASSERT_EQ(RunWith(std::string(kHeader) + kFrontNine +
                        "<F4><Esc>x<Enter>r<Enter><Enter>s<Enter><Esc>Q<Enter>",
                    "(+1+5)"),
            0);
  const size_t save = kFirstCellWait + 90;
  for (size_t wait = save; wait <= save + 5; ++wait) {
    EXPECT_EQ(CursorAt(wait), Position(23, 33)) << wait;
    EXPECT_EQ(MessageAt(wait).substr(0, 29), "Save Round?  S=Save, R=Revise") << wait;
  }
  EXPECT_EQ(CursorAt(save + 6), Position(21, 64));  // GREEN of hole 9
  EXPECT_EQ(MessageAt(save + 6), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_EQ(CursorAt(save + 7), Position(23, 33));
  EXPECT_EQ(DumpRounds().size(), 1u);
}

TEST_F(RoundCycleTest, QuitSavesNothing) {
  // Two scores; Esc then R resumes on the third cell; Esc then q ends the program.
  ASSERT_EQ(RunWith(std::string(kHeader) + "6<Enter>3<Enter><Esc>R<Enter>" + "<Esc>q<Enter>"), 0);
  const size_t third = kFirstCellWait + 4;
  EXPECT_EQ(MessageAt(third + 1), "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(CursorAt(third + 1), Position(23, 31));
  EXPECT_EQ(CursorAt(third + 3), Position(13, 28));
  EXPECT_EQ(MessageAt(third + 3), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
  EXPECT_TRUE(DumpRounds().empty());
  EXPECT_TRUE(clock_.messages().empty());
}

TEST_F(RoundCycleTest, ChangingTheTeeAreaKeepsScoresAndRecomputes) {
  // Tee area 2 (all par 4); scores of holes 1-3; F1 back to the tee area; tee area 1
  // (holes 2, 4, 6, 8 par 3); F1 again; tee area 2 again.
  // w14-w15 tee 2, w16-w21 three scores, w22-w25 F1 x4, w26-w27 tee 1, w28 F1, w29-w30
  // tee 2, w31 Esc.
  ASSERT_EQ(RunWith("12<Enter>1<Enter>06152026<Enter>2<Enter>4<Enter>4<Enter>4<Enter>"
                    "<F1><F1><F1><F1>1<Enter><F1>2<Enter><Esc>Q<Enter>"),
            0);
  EXPECT_EQ(CursorAt(26), Position(9, 64));
  EXPECT_EQ(At(28, 9, 64, 11), "1  [Front] ");
  EXPECT_EQ(At(28, 13, 16, 13), "4  ║  4  ║  4");
  EXPECT_EQ(At(28, 13, 69, 9), "12  0  12");
  EXPECT_EQ(At(28, 19, 22, 1), "-");
  EXPECT_EQ(At(28, 19, 69, 9), "  0 of 14");
  EXPECT_EQ(CursorAt(28), Position(13, 16));
  EXPECT_EQ(At(31, 9, 64, 11), "2  [Middle]");
  EXPECT_EQ(At(31, 19, 22, 1), " ");
  EXPECT_EQ(At(31, 19, 69, 9), "  0 of 18");
  EXPECT_EQ(At(31, 13, 69, 9), "12  0  12");
}

TEST_F(RoundCycleTest, HoleLabelModeIsKeptForTheNextRound) {
  ASSERT_EQ(RunWith(std::string(kHeader) + "<F7>" + kFrontNine + "s<Enter>" +
                        std::string(kHeader) + "<F7><Esc>Q<Enter>",
                    "(+1+5)"),
            0);
  const size_t toggled = kFirstCellWait + 1;
  EXPECT_EQ(At(toggled, 11, 1, 0),
            "║ PAR       ║  5  ║  3  ║  5  ║  3  ║  5  ║  3  ║  5  ║  3  ║  4  ║     36     ║");
  EXPECT_EQ(CursorAt(toggled), Position(13, 16));
  const size_t next_grid = toggled + 90 + 2 + kFirstCellWait;
  EXPECT_EQ(At(next_grid, 11, 3, 6), "PAR   ");
  EXPECT_EQ(At(next_grid + 1, 11, 3, 6), "HOLE #");
}

TEST_F(RoundCycleTest, F7OnTheBackNineKeepsHolesTenToEighteen) {
  ASSERT_EQ(RunWith(std::string(kHeader) + kFrontNine + "<F7><F7><Esc>Q<Enter>"), 0);
  const size_t hole_ten = kFirstCellWait + 90;
  EXPECT_EQ(At(hole_ten + 1, 11, 1, 0),
            "║ PAR       ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║ 36 36  72  ║");
  EXPECT_EQ(At(hole_ten + 1, 13, 16, 1), "0");  // hole 10's score, not hole 1's 6
  EXPECT_EQ(At(hole_ten + 1, 13, 69, 9), "36  0  36");
  EXPECT_EQ(CursorAt(hole_ten + 1), Position(13, 16));
  EXPECT_EQ(At(hole_ten + 2, 11, 1, 0),
            "║ HOLE #    ║ 10  ║ 11  ║ 12  ║ 13  ║ 14  ║ 15  ║ 16  ║ 17  ║ 18  ║   TOTALS   ║");
}

// Another terminal saves rounds with the same member, date, tee area and type between the
// number search and the save: the search runs again and the round is saved under the lowest
// number still free; with none of 1-9 free the card is kept and the cursor goes back to the
// member number.
TEST_F(RoundCycleTest, ARoundNumberTakenMeanwhileIsSearchedAgainOnSaving) {
  const struct {
    const char* what;
    std::string date;             // MMDD of 2026, one per case
    std::string taken_meanwhile;  // round numbers saved by the other terminal
    std::string saved_as;         // empty: not saved
  } cases[] = {
      {"number 1 taken", "0615", "1", "2"},
      {"numbers 1 and 2 taken", "0616", "12", "3"},
      {"numbers 1-9 taken", "0617", "123456789", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string date_played = "2026" + c.date;
    bool saved_meanwhile = false;
    terminal_.set_wait_probe([&] {
      if (saved_meanwhile || terminal_.TextAt(23, 3, 10) != "Save Round") return;
      saved_meanwhile = true;
      std::vector<shared::RoundRecord> rounds;
      for (char n : c.taken_meanwhile) {
        rounds.push_back(
            round_entry_testing::StoredRound("1", "1", std::string(1, n), date_played));
      }
      LoadRounds(rounds);
    });
    const size_t first_wait = terminal_.waits().size();
    const size_t messages = clock_.messages().size();
    ASSERT_EQ(RunWith("12<Enter>1<Enter>" + c.date + "2026<Enter>1<Enter>" + kFrontNine +
                          "S<Enter>" + (c.saved_as.empty() ? "<Enter>" : "") + "<Esc>Q<Enter>",
                      "(+1+5)"),
              0);
    std::vector<std::string> keys;
    for (const std::string& record : DumpRounds()) {
      if (record.substr(5, 8) == date_played) keys.push_back(record.substr(0, 16));
    }
    std::string numbers = c.taken_meanwhile + c.saved_as;
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> expected;
    for (char n : numbers) expected.push_back("00121" + date_played + "11" + n);
    EXPECT_EQ(keys, expected);
    if (c.saved_as.empty()) {
      const int pause = terminal_.FindWait("Too Many Similar Rounds Entered This Date!", 23, 3,
                                           static_cast<int>(first_wait));
      ASSERT_GE(pause, 0);
      const size_t at = static_cast<size_t>(pause);
      EXPECT_EQ(PausedMessageAt(at), "Too Many Similar Rounds Entered This Date!");
      EXPECT_EQ(CursorAt(at + 1), Position(7, 20));
      EXPECT_EQ(MessageAt(at + 1), "F1=PREV-F   F4=QUIT   F7=TOGGLE");
      EXPECT_EQ(At(at + 1, 13, 16, 1), "6") << "the card is kept";
      EXPECT_EQ(clock_.messages().size(), messages);
    } else {
      EXPECT_EQ(clock_.messages().size(), messages + 1);
      EXPECT_EQ(clock_.messages().back(), "New Round Added!");
    }
  }
}

using RoundCycleDeathTest = RoundCycleTest;

TEST_F(RoundCycleDeathTest, FailedWriteOrCommitIsFatal) {
  const std::string keys = std::string(kHeader) + kFrontNine + "S<Enter><Enter>";
  const struct {
    FileOp op;
    int nth;
    FileStatus status;
    const char* message;
  } cases[] = {
      {FileOp::kWrite, 1, FileStatus::IoError(), "GOLFSTAT FILE WRITE ERROR = 30"},
      // One commit before each of the 108 keys, then the commit right after the write, made
      // while the grid is still on the screen (before "New Round Added!").
      {FileOp::kCommit, 109, FileStatus::DiskFull(), "SCORE.*GOLFSTAT FILE WRITE ERROR = 34"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    store_.ClearFaults();
    store_.FailOn("GOLFSTAT.DAT", c.op, c.nth, c.status);
    EXPECT_EXIT(RunWith(keys, "(+1+5)"), ::testing::ExitedWithCode(9), c.message);
  }
}

}  // namespace
}  // namespace round_entry
