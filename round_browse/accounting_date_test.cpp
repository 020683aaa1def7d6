// Tests of the accounting date (F7) in VORNGS02 on the memory terminal: the box over the
// saved screen, "No Change", the rewrite of a new date, invalid dates and function keys
// asking again, the screen restored exactly, and the fatal rewrite.
#include "round_browse/accounting_date.h"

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

class AccountingDateTest : public BrowseTest {
 protected:
  // The browse waits before and after the box.
  std::pair<size_t, size_t> BrowseWaitsAroundTheBox() const {
    const size_t before = WaitWithMessage(kBrowseLegend);
    return {before, WaitWithMessage(kBrowseLegend, before + 1)};
  }
};

TEST_F(AccountingDateTest, SameDateGivesNoChange) {
  ASSERT_EQ(RunWith(Search("12", "1", "06152026") + "<F3><F7><Enter><Enter>" +
                    std::string(kQuitBrowse)),
            0);
  const size_t box = WaitWithMessage(kBrowseLegend) + 2;
  EXPECT_EQ(At(box, 11, 27, 26), "╔════════════════════════╗");
  EXPECT_EQ(At(box, 13, 27, 26), "║     ACCOUNTING DATE    ║");
  EXPECT_EQ(At(box, 15, 27, 26), "║        12122026        ║");
  EXPECT_EQ(At(box, 17, 27, 26), "║  For Billing Purposes  ║");
  EXPECT_EQ(At(box, 19, 27, 26), "╚════════════════════════╝");
  EXPECT_EQ(MessageAt(box), "");
  EXPECT_EQ(CursorAt(box), std::make_pair(15, 36));
  EXPECT_EQ(At(box + 1, 15, 27, 26), "║       12/12/2026       ║");
  EXPECT_EQ(At(box + 1, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"No Change"});
  // The screen comes back exactly, still on holes 10-18.
  const size_t after = WaitWithMessage(kBrowseLegend, box);
  EXPECT_EQ(waits()[after].image, waits()[box - 1].image);
  EXPECT_EQ(At(after, 11, 15, 2), "10");
  EXPECT_EQ(DumpRounds()[1], kEighteen.Format());
}

TEST_F(AccountingDateTest, NewDateRewritesTheRound) {
  ASSERT_EQ(RunWith(Search("12", "1", "06152026") + "<F7>01152027<Enter><Enter>" +
                    std::string(kQuitBrowse)),
            0);
  const auto [before, after] = BrowseWaitsAroundTheBox();
  EXPECT_EQ(waits()[after].image, waits()[before].image);
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"Round Changed!"});
  shared::RoundRecord expected = kEighteen;
  expected.accounting_date = "20270115";
  EXPECT_EQ(DumpRounds()[1], expected.Format());
}

TEST_F(AccountingDateTest, InvalidDatesAndFunctionKeysAskAgain) {
  // 02/30/1999 is refused and the stored date offered again; F4, Esc and F1 end nothing; a
  // blank date is refused too.
  ASSERT_EQ(RunWith(Search("12", "1") + "<F7>02301999<Enter><Enter><F4><Esc>3<F1>" +
                    "<Del><Del><Del><Del><Del><Del><Del><Del><Enter><Enter>" +
                    "05022026<Enter><Enter>" + std::string(kQuitBrowse)),
            0);
  const size_t refused = WaitWithMessage("Enter a valid date from 01/01/1980 to 12/31/2079");
  EXPECT_EQ(At(refused, 23, 64, 13), "Press [Enter]");
  EXPECT_EQ(At(refused, 15, 36, 8), "02301999");
  for (size_t wait = refused + 1; wait <= refused + 3; ++wait) {
    EXPECT_EQ(CursorAt(wait), std::make_pair(15, 36)) << wait;
    EXPECT_EQ(At(wait, 15, 36, 8), "12122026") << wait;
    EXPECT_EQ(MessageAt(wait), "") << wait;
  }
  const size_t blank = WaitWithMessage("Enter a valid date", refused + 1);
  EXPECT_EQ(At(blank, 15, 36, 8), "        ");
  EXPECT_EQ(clock_.messages(), std::vector<std::string>{"Round Changed!"});
  EXPECT_EQ(DumpRounds()[0].substr(16, 8), "20260502");
}

using AccountingDateDeathTest = AccountingDateTest;

TEST_F(AccountingDateDeathTest, FailedRewriteIsFatal) {
  store_.FailOn("GOLFSTAT.DAT", FileOp::kRewrite, 1, FileStatus::IoError());
  EXPECT_EXIT(RunWith(Search("12", "1") + "<F7>01152027<Enter><Enter><Enter>"),
              ::testing::ExitedWithCode(9), "L23:║ GOLFSTAT FILE REWRITE ERROR = 30 ");
}

}  // namespace
}  // namespace round_browse
