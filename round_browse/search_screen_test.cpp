// Tests of the search screen of VORNGS02 on the memory terminal: its four fields, the search
// and its result rules, and its fatal file errors.
#include "round_browse/search_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "round_browse/browse_testing.h"

namespace round_browse {
namespace {

using browse_testing::BrowseTest;
using browse_testing::kBrowseLegend;
using browse_testing::kQuitBrowse;
using browse_testing::Position;
using platform::FileStatus;
using shared::FileOp;

class SearchScreenTest : public BrowseTest {};

TEST_F(SearchScreenTest, BlankDateFindsTheMembersOldestRound) {
  ASSERT_EQ(RunWith(Search("12", "1") + std::string(kQuitBrowse)), 0);
  // w0-w2 member number, w3-w4 suffix, w5 date, w6-w7 "Begin Search? (Y/N):", w8 browse.
  EXPECT_EQ(CursorAt(0), Position(7, 20));
  EXPECT_EQ(CursorAt(3), Position(7, 27));
  EXPECT_EQ(CursorAt(5), Position(9, 22));
  EXPECT_EQ(At(5, 7, 45, 34), "SMITH, JOHN                    [A]");
  EXPECT_EQ(MessageAt(6), "Begin Search? (Y/N):");
  EXPECT_EQ(CursorAt(6), Position(23, 24));
  EXPECT_EQ(At(6, 9, 22, 10), "  /  /    ");

  EXPECT_EQ(CursorAt(8), Position(23, 76));
  EXPECT_EQ(MessageAt(8), kBrowseLegend);
  EXPECT_EQ(At(8, 4, 1), "║ [FRONT-9]" + std::string(68, ' ') + "║");
  EXPECT_EQ(At(8, 7, 1),
            "║       MEMBER ID:   12 - 1    MEMBER NAME: SMITH, JOHN                    [A] ║");
  EXPECT_EQ(At(8, 9, 1),
            "║       DATE PLAYED: 05/01/2026     ROUND NBR: 1     TEE AREA: 1  [Front]      ║");
  // The prompt box is gone; the grid shows the round in hole-number mode.
  EXPECT_EQ(At(8, 11, 1),
            "║ HOLE #    ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║   TOTALS   ║");
  EXPECT_EQ(At(8, 13, 1),
            "║ SCORE     ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║  4  ║     36     ║");
  EXPECT_EQ(At(8, 19, 1),
            "║ FAIRWAY   ║  *  ║  -  ║  *  ║  -  ║  *  ║  -  ║  *  ║  -  ║  *  ║   5 of 5   ║");
  // Esc leaves browsing for an empty search screen without a question.
  EXPECT_EQ(CursorAt(9), Position(7, 20));
  EXPECT_EQ(At(9, 7, 20, 8), "   0 - 1");
  EXPECT_EQ(At(9, 7, 45, 34), std::string(34, ' '));
  EXPECT_EQ(At(9, 13, 31, 19), ">> BROWSE ROUNDS <<");
  EXPECT_EQ(MessageAt(9), "F1=PREV-F   F4=QUIT");
}

TEST_F(SearchScreenTest, DateFindsTheFirstRoundOnOrAfterIt) {
  const struct {
    const char* date;
    const char* shown;  // date played of the round found
  } cases[] = {{"05012026", "05/01/2026"}, {"05022026", "06/15/2026"}, {"06152026", "06/15/2026"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    terminal_ = shared::TestTerminal();
    ASSERT_EQ(RunWith(Search("12", "1", c.date) + std::string(kQuitBrowse)), 0);
    const size_t browse = waits().size() - 4;
    EXPECT_EQ(MessageAt(browse), kBrowseLegend);
    EXPECT_EQ(At(browse, 9, 22, 10), c.shown);
  }
}

TEST_F(SearchScreenTest, NothingOnOrAfterTheDateGoesBackToTheDateWithTheCriteriaKept) {
  // 0012-1 played nothing after 06/15/2026; 0012-2 has nothing after 06/10/2026 although
  // 0030-1 follows in the file; 0040-1 has no round at all and is the last member.
  const struct {
    const char* number;
    const char* suffix;
    const char* date;
  } cases[] = {{"12", "1", "06162026"}, {"12", "2", "06112026"}, {"40", "1", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number + std::string("-") + c.suffix);
    terminal_ = shared::TestTerminal();
    ASSERT_EQ(RunWith(Search(c.number, c.suffix, c.date) + "<Enter><Esc>Q<Enter>"), 0);
    const size_t message = WaitWithMessage("No Records Found Meeting Search Criteria!");
    EXPECT_EQ(At(message, 23, 64, 13), "Press [Enter]");
    EXPECT_EQ(MessageAt(message + 1), "F1=PREV-F   F4=QUIT");
    EXPECT_EQ(CursorAt(message + 1), Position(9, 22));
    EXPECT_EQ(At(message + 1, 7, 20, 4), std::string(4 - std::string(c.number).size(), ' ') +
                                             c.number);
    EXPECT_EQ(At(message + 1, 9, 22, 8), (std::string(c.date) + "        ").substr(0, 8));
    EXPECT_EQ(At(message + 1, 9, 48, 1), " ");
  }
}

TEST_F(SearchScreenTest, MemberNumberAndSuffixChecks) {
  // 0000 stays on the member number; suffix 0 becomes 1 and stays; member 0099-1 is not in
  // MEMBER.DAT: name and status blanked, back to the member number.
  ASSERT_EQ(RunWith("0<Enter>12<Enter>1<Enter><F1><F1>99<Enter>0<Enter><Enter><Enter>"
                    "<Esc>Q<Enter>"),
            0);
  EXPECT_EQ(CursorAt(2), Position(7, 20));  // after 0000
  EXPECT_EQ(At(2, 7, 20, 4), "   0");
  EXPECT_EQ(At(7, 7, 45, 34), "SMITH, JOHN                    [A]");
  EXPECT_EQ(CursorAt(7), Position(9, 22));
  EXPECT_EQ(CursorAt(9), Position(7, 20));  // two F1s from the date
  EXPECT_EQ(CursorAt(14), Position(7, 27));  // suffix 0 ...
  EXPECT_EQ(At(14, 7, 27, 1), "1");          // ... shown as 1
  EXPECT_EQ(MessageAt(15).substr(0, 17), "Member Not Found!");
  EXPECT_EQ(At(15, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(At(15, 7, 45, 34), std::string(34, ' '));
  EXPECT_EQ(CursorAt(16), Position(7, 20));
  EXPECT_EQ(MessageAt(16), "F1=PREV-F   F4=QUIT");
}

TEST_F(SearchScreenTest, InactiveMemberCanBeBrowsed) {
  ASSERT_EQ(RunWith(Search("12", "2") + std::string(kQuitBrowse)), 0);
  EXPECT_EQ(At(5, 7, 45, 34), "SMITH, JANE                    [I]");
  EXPECT_EQ(At(8, 4, 3, 9), "[BACK-9] ");
  EXPECT_EQ(At(8, 7, 76, 3), "[I]");
  EXPECT_EQ(At(8, 9, 22, 10), "06/10/2026");
  EXPECT_EQ(At(8, 11, 15, 2), "10");  // a back nine shows holes 10-18
}

TEST_F(SearchScreenTest, InvalidDateIsAskedAgain) {
  ASSERT_EQ(RunWith("12<Enter>1<Enter>02301999<Enter><Enter>" + std::string("<Esc>Q<Enter>")), 0);
  const size_t message = WaitWithMessage("Enter a valid date from 01/01/1980 to 12/31/2079");
  EXPECT_EQ(At(message, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(MessageAt(message + 1), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(CursorAt(message + 1), Position(9, 22));
  EXPECT_EQ(At(message + 1, 9, 22, 10), "02301999  ");  // offered again as typed
}

TEST_F(SearchScreenTest, BeginSearchTakesOnlyYOrN) {
  // F4, "x" and F1 ask again; "n" goes back to the date; then "y" searches.
  ASSERT_EQ(RunWith("12<Enter>1<Enter><Enter><F4>x<Enter><F1>n<Enter><Enter>y<Enter>" +
                    std::string(kQuitBrowse)),
            0);
  // w6 F4, w7-w8 "x", w9 F1, w10-w11 "n", w12 the date, w13-w14 "y", w15 browsing.
  for (size_t wait : {6, 7, 9, 10}) {
    EXPECT_EQ(MessageAt(wait).substr(0, 20), "Begin Search? (Y/N):") << wait;
    EXPECT_EQ(CursorAt(wait), Position(23, 24)) << wait;
  }
  EXPECT_EQ(CursorAt(12), Position(9, 22));
  EXPECT_EQ(MessageAt(12), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(MessageAt(15), kBrowseLegend);
}

using SearchScreenDeathTest = SearchScreenTest;

TEST_F(SearchScreenDeathTest, FileFailuresAreFatal) {
  const struct {
    const char* file;
    FileOp op;
    FileStatus status;
    const char* message;
  } cases[] = {
      {"MEMBER.DAT", FileOp::kRead, FileStatus::IoError(), "L23:║ MEMBER FILE READ ERROR = 30 "},
      {"GOLFSTAT.DAT", FileOp::kStart, FileStatus::IoError(),
       "L23:║ GOLFSTAT FILE READ ERROR = 30 "},
      {"GOLFSTAT.DAT", FileOp::kReadNext, FileStatus::NoPosition(),
       "L23:║ GOLFSTAT FILE READ ERROR = 46 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    store_.ClearFaults();
    store_.FailOn(c.file, c.op, 1, c.status);
    EXPECT_EXIT(RunWith(Search("12", "1") + "<Enter>"), ::testing::ExitedWithCode(9), c.message);
  }
}

}  // namespace
}  // namespace round_browse
