// Tests of the billing: which rounds each member's bill takes through the member ID +
// accounting date key (first and last day of the period, a day outside each end, a re-dated
// round), members left out, a member not on file, fees with cents, both page layouts, the CSV
// rows, the run display, the halt and the file statuses that stop the run.
#include "billing/billing_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "billing/amount.h"
#include "billing/billing_pages.h"
#include "billing/test_bed.h"

namespace billing {
namespace {

using shared::TestMember;
using shared::TestRoundEntered;
using testing::TestBed;
using testing::Typed;

// Collects lines |first| to |last| of |page|, both ends included, so a whole block compares in one
// expectation; 3 to 38 gives 36 lines.
std::vector<std::string> Lines(const shared::PrintPages& pages, int page, int first, int last) {
  std::vector<std::string> lines;
  for (int line = first; line <= last; ++line) lines.push_back(pages.Line(page, line));
  return lines;
}

// The March club of the test bed; Davis is outside the member range 1-1 to 3-9.
class BillingTest : public ::testing::Test {
 protected:
  BillingTest() {
    testing::AddMarchClub(bed_);
    // Member 0004-1 lies beyond this stop ID and is reached only by a range case that stops at
    // 99999.
    typed_.stop = "00039";
  }

  // Runs the billing of |typed| on the bed's files without pages, its CSV rows into |rows|.
  void RecordingRun(const Typed& typed, std::vector<std::vector<std::string>>* rows) {
    Criteria criteria;
    // The typed five-digit IDs split into the four-digit number and one-digit suffix that Criteria
    // keeps apart; "00039" gives 0003 and 9.
    criteria.start_number = typed.start.substr(0, 4);
    criteria.start_suffix = typed.start.substr(4);
    criteria.stop_number = typed.stop.substr(0, 4);
    criteria.stop_suffix = typed.stop.substr(4);
    criteria.begin_date = typed.begin;
    criteria.end_date = typed.end;
    // Fees reach Criteria as whole cents; a text that does not parse ends the test here.
    ASSERT_TRUE(ParseAmount(typed.fee_9, &criteria.fee_9));
    ASSERT_TRUE(ParseAmount(typed.fee_18, &criteria.fee_18));
    bed_.RunProgram("VORNGS11", [&](shared::Program& program) {
      shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers});
      // No pages are passed, so only the rows, club_ and members_billed_ record the run; club_ and
      // the count are overwritten on each call, while rows are appended.
      club_ = RunBilling(
          program.rounds(), program.members(), criteria, observer_, nullptr,
          [rows](const std::vector<std::string>& row) { rows->push_back(row); }, &members_billed_);
      return 0;
    });
  }

  TestBed bed_;
  Typed typed_;
  shared::RecordingObserver observer_;
  Bill club_;
  long long members_billed_ = 0;
};

TEST_F(BillingTest, ReportBillsEachRoundOfThePeriodAtItsFee) {
  // The first member's first round was played before the period but accounted on its first day,
  // and it is billed: only the accounting date decides.
  ASSERT_EQ(bed_.RunBill(typed_), 0);
  const shared::PrintPages pages = bed_.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // First member: two front-nine and one back-nine round at 12.50 plus four eighteen-hole rounds
  // at 23.75 make 37.50 + 95.00 = 132.50; adding 23.75 and 12.50 for the other two members gives a
  // club total of 168.75.
  const std::vector<std::string> expected = {
      "Date: 12/12/2026           PINE VALLEY                              Page:      1",
      "                           SATURDAY GROUP",
      "                             *** BILLING REPORT ***                   --Period--",
      "9-Hole Fee:   12.50                                             From: 03/01/2026",
      "18-Hole Fee:  23.75                                               To: 03/31/2026",
      "",
      "Member ID Acct NBR Member Name                    Status",
      "          Acctg Date  Date Played Tee Area Round Type                        Fee",
      "--------------------------------------------------------------------------------",
      "   1 - 1  AC-1     ADAMS, AL                      ACTIVE",
      "          03/01/2026  02/28/2026  MIDDLE   BACK-9                          12.50",
      "          03/01/2026  03/01/2026  MIDDLE   FRONT-9                         12.50",
      "          03/10/2026  03/10/2026  MIDDLE   FRONT-9                         12.50",
      "          03/15/2026  03/15/2026  MIDDLE   18-HOLE                         23.75",
      "          03/20/2026  03/20/2026  MIDDLE   18-HOLE                         23.75",
      "          03/20/2026  03/20/2026  MIDDLE   18-HOLE                         23.75",
      "          03/31/2026  03/31/2026  BACK     18-HOLE                         23.75",
      "          Total       FRONT-9    2  BACK-9    1  18-HOLE    4             132.50",
      "",
      "   2 - 1  B-22     BROWN, BO                      INACTIVE **",
      "          03/01/2026  03/01/2026  MIDDLE   18-HOLE                         23.75",
      "          Total       FRONT-9    0  BACK-9    0  18-HOLE    1              23.75",
      "",
      "   3 - 5           ** NOT ON FILE **",
      "          03/10/2026  03/10/2026  MIDDLE   FRONT-9                         12.50",
      "          Total       FRONT-9    1  BACK-9    0  18-HOLE    0              12.50",
      "",
      "",
      "         Club Total:",
      "",
      "         MEMBERS BILLED  =       3",
      "         FRONT-9 ROUNDS  =       3",
      "         BACK-9 ROUNDS   =       1",
      "         18-HOLE ROUNDS  =       5",
      "",
      "         AMOUNT          =       168.75",
  };
  // The member not on file prints a blank account and no status.
  EXPECT_EQ(Lines(pages, 1, 3, 38), expected) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 38);
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
}

TEST_F(BillingTest, SummaryGivesOneLinePerMemberBilled) {
  // The second argument runs the summary layout instead of the report.
  ASSERT_EQ(bed_.RunBill(typed_, "(+2+5)"), 0);
  const shared::PrintPages pages = bed_.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // The 9-Hole column merges front and back nine: the first member's 2 + 1 gives 3, and the club
  // line sums to 4 nine-hole and 5 eighteen-hole rounds.
  const std::vector<std::string> expected = {
      "                            *** BILLING SUMMARY ***                   --Period--",
      "9-Hole Fee:   12.50                                             From: 03/01/2026",
      "18-Hole Fee:  23.75                                               To: 03/31/2026",
      "",
      "Member ID Acct NBR Member Name                    9-Hole 18-Hole          Amount",
      "                                                  Rounds  Rounds",
      "--------------------------------------------------------------------------------",
      "   1 - 1  AC-1     ADAMS, AL                           3       4          132.50",
      "   2 - 1  B-22     BROWN, BO                           0       1           23.75",
      "   3 - 5           ** NOT ON FILE **                   1       0           12.50",
      "                                                  ------------------------------",
      "                   CLUB TOTAL       3 MEMBERS          4       5          168.75",
  };
  EXPECT_EQ(Lines(pages, 1, 5, 16), expected) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 16);
}

TEST(BillingPagesTest, AMemberCarriedOnToTheNextPageStandsUnderItsHeadingAgain) {
  TestBed bed;
  bed.Add({TestMember("00011", "ADAMS, AL"), TestMember("00021", "BROWN, BO")});
  std::vector<shared::RoundRecord> rounds;
  // Two rounds a day over 28 days give the first member 56 rounds, more than one page can hold
  // below its heading.
  for (int day = 1; day <= 28; ++day) {
    const std::string date = "202602" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    rounds.push_back(TestRoundEntered("00011", date, date));
    rounds.push_back(TestRoundEntered("00011", date, date, "1"));
  }
  rounds.push_back(TestRoundEntered("00021", "20260201", "20260201"));
  bed.Add(rounds);
  Typed typed;
  typed.begin = "02012026";
  typed.end = "02282026";
  ASSERT_EQ(bed.RunBill(typed), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  // Adams's heading on line 12 and 48 rounds on lines 13-60; the rest on page 2.
  EXPECT_EQ(pages.line_count(1), 60);
  // Page 2 starts with a new page heading that shows page number 2.
  EXPECT_EQ(pages.At(2, 3, 69, 12), "Page:      2");
  EXPECT_EQ(pages.At(2, 12, 1, 30), "   1 - 1           ADAMS, AL  ");
  // The 48 rounds on page 1 cover days 1-24, so page 2 resumes with the first round of day 25.
  EXPECT_EQ(pages.At(2, 13, 11, 10), "02/25/2026");
  EXPECT_EQ(pages.At(2, 21, 11, 5), "Total");
  EXPECT_EQ(pages.At(2, 23, 1, 30), "   2 - 1           BROWN, BO  ");
}

TEST_F(BillingTest, ReDatedRoundMovesFromOneBillToTheNext) {
  // Brown's March round re-dated to April 1 leaves March's bill and joins April's.
  bed_.Redate(TestRoundEntered("00021", "20260301", "20260301"), "20260401");
  std::vector<std::vector<std::string>> march;
  std::vector<std::vector<std::string>> april;
  RecordingRun(typed_, &march);
  Typed next = typed_;
  next.begin = "04012026";
  next.end = "04302026";
  RecordingRun(next, &april);
  // The re-dated member has no other round in the first period, so it drops out of that run
  // entirely; a row's member ID keeps its zeros, unlike the printed page.
  EXPECT_EQ(march, (std::vector<std::vector<std::string>>{
                       {"0001-1", "ADAMS, AL", "AC-1", "3", "4", "132.50"},
                       {"0003-5", "** NOT ON FILE **", "", "1", "0", "12.50"}}));
  // In the second period the re-dated round is billed alongside one eighteen-hole round for each
  // of two other members; member 0003-1 has an empty account.
  EXPECT_EQ(april, (std::vector<std::vector<std::string>>{
                       {"0001-1", "ADAMS, AL", "AC-1", "0", "1", "23.75"},
                       {"0002-1", "BROWN, BO", "B-22", "0", "1", "23.75"},
                       {"0003-1", "CLARK, CY", "", "0", "1", "23.75"}}));
}

TEST_F(BillingTest, MemberRangeStartsAndStopsInsideTheFileAndTheClubTotalAddsUp) {
  // 00021-00039 bills 0002-1 (2375) and 0003-5 (1250) for 3625 cents. 00012 skips 0001-1, and
  // 00034 stops before 0003-5. 00035-00035 takes that ID alone. 00036 onward reaches only 0004-1.
  // 00042 onward finds no round, so nothing is billed and the total is 0.
  const struct {
    const char* start;
    const char* stop;
    std::vector<std::string> billed;  // member IDs
    long long amount;
  } cases[] = {
      {"00021", "00039", {"0002-1", "0003-5"}, 3625},
      {"00012", "00034", {"0002-1"}, 2375},
      {"00035", "00035", {"0003-5"}, 1250},
      {"00036", "99999", {"0004-1"}, 2375},
      {"00042", "99999", {}, 0},
  };
  for (const auto& c : cases) {
    Typed typed = typed_;
    typed.start = c.start;
    typed.stop = c.stop;
    std::vector<std::vector<std::string>> rows;
    // Each run reassigns club_ and members_billed_, and rows is fresh for each case, so no case
    // sees an earlier case's results.
    RecordingRun(typed, &rows);
    std::vector<std::string> billed;
    for (const auto& row : rows) billed.push_back(row[0]);
    EXPECT_EQ(billed, c.billed) << c.start;
    EXPECT_EQ(club_.amount, c.amount) << c.start;
    EXPECT_EQ(members_billed_, static_cast<long long>(c.billed.size())) << c.start;
  }
}

TEST(BillingPassTest, EveryMemberIdWithRoundsInThePeriodIsBilledWhateverFollowsIt) {
  // Member IDs at the turn of a suffix and a number, the last one, a suffix 0 (never entered,
  // but loaded), each with rounds before, in and after the period; none is on file.
  TestBed bed;
  std::vector<shared::RoundRecord> rounds;
  // Each ID has one round before, one in and one after the period, so the run must restart at the
  // ID plus the begin date and then skip past the ID once its period rounds are done.
  for (const char* id : {"00019", "00020", "00021", "00109", "99999"}) {
    rounds.push_back(TestRoundEntered(id, "20260215", "20260215"));
    rounds.push_back(TestRoundEntered(id, "20260310", "20260310", "1"));
    rounds.push_back(TestRoundEntered(id, "20260410", "20260410"));
  }
  rounds.push_back(TestRoundEntered("00110", "20260410", "20260410"));  // after the period only
  bed.Add(rounds);
  std::vector<std::string> billed;
  shared::RecordingObserver observer;
  Criteria criteria;
  // With a start ID of 00011 and a stop ID of 99999, the stop is inclusive, so the last possible
  // ID is billed.
  criteria.start_number = "0001";
  criteria.start_suffix = "1";
  criteria.stop_number = "9999";
  criteria.stop_suffix = "9";
  criteria.begin_date = "03012026";
  criteria.end_date = "03312026";
  criteria.fee_9 = 100;
  bed.RunProgram("VORNGS11", [&](shared::Program& program) {
    shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers});
    RunBilling(program.rounds(), program.members(), criteria, observer, nullptr,
               [&billed](const std::vector<std::string>& row) { billed.push_back(row[0]); });
    return 0;
  });
  // Each ID is billed once, for its in-period round only, even though none is on file; 0011-0 has
  // no such round and gives no row.
  EXPECT_EQ(billed, (std::vector<std::string>{"0001-9", "0002-0", "0002-1", "0010-9", "9999-9"}));
  // Five rounds are selected, one per ID billed, and none from outside the period.
  EXPECT_EQ(observer.selected, 5);
}

TEST_F(BillingTest, RunTellsTheObserverEachRoundAndMember) {
  std::vector<std::vector<std::string>> rows;
  RecordingRun(typed_, &rows);
  // One Selected call and one halt check happen per round billed: 7 + 1 + 1 = 9.
  EXPECT_EQ(observer_.selected, 9);
  EXPECT_EQ(observer_.halt_checks, 9);
  // Three display calls per member: the number at column 36 with leading spaces, the hyphen at 41
  // and the suffix at 43.
  EXPECT_EQ(observer_.shown,
            (std::vector<std::string>{"20,36    1", "20,41 -", "20,43 1", "20,36    2", "20,41 -",
                                      "20,43 1", "20,36    3", "20,41 -", "20,43 5"}));
  EXPECT_EQ(club_.amount, 16875);
  EXPECT_EQ(club_.nine_hole(), 4);
  EXPECT_EQ(club_.eighteen_holes, 5);
}

TEST(BillingFeesTest, FeesWithCentsAreAddedInWholeCents) {
  // 0.10 a round over 1,000 rounds is 100.00 exactly; floating point would drift.
  const struct {
    const char* fee_9;
    const char* fee_18;
    int nine;
    int eighteen;
    long long cents;
  } cases[] = {{"12.50", "23.75", 3, 4, 13250},
               {"0.10", "0.00", 1000, 0, 10000},
               {"999.99", "999.99", 600, 400, 99999000},
               {"", "0.01", 5, 7, 7}};
  for (const auto& c : cases) {
    Criteria criteria;
    ASSERT_TRUE(ParseAmount(c.fee_9, &criteria.fee_9));
    ASSERT_TRUE(ParseAmount(c.fee_18, &criteria.fee_18));
    Bill bill;
    // Nine-hole rounds alternate between front and back nine, and both are charged fee_9.
    for (int i = 0; i < c.nine; ++i) bill.Add(i % 2 == 0 ? "1" : "2", criteria);
    for (int i = 0; i < c.eighteen; ++i) bill.Add("3", criteria);
    EXPECT_EQ(bill.amount, c.cents) << c.fee_9 << " " << c.fee_18;
    EXPECT_EQ(bill.nine_hole(), c.nine);
  }
}

TEST_F(BillingTest, RunDisplayShowsTheCountAndTheLastMember) {
  ASSERT_EQ(bed_.RunBill(typed_), 0);
  // The last pause is the final screen, which keeps the last member shown and the count of all
  // rounds selected.
  const auto& pause = bed_.terminal().waits().back();
  EXPECT_EQ(pause.TextAt(20, 20, 50), "  Processing...    3 - 5" + std::string(26, ' '));
  EXPECT_EQ(pause.TextAt(23, 3, 76),
            "Golf Rounds Selected:       9" + std::string(22, ' ') + "DONE!     Press [Enter]  ");
}

TEST_F(BillingTest, HaltPrintsTheCancelLineAndStopsWithCode9) {
  // The keys show up at the second halt check: x is used up, H cancels before round 3.
  bed_.terminal().HideKeysForPolls(1);
  bed_.terminal().Script(typed_.Keys() + "xH<Enter>");
  // The process exits with code 9, and the screen line reports the 2 rounds billed before the
  // halt.
  EXPECT_EXIT(bed_.Run(), ::testing::ExitedWithCode(9),
              "L23:║ Golf Rounds Selected: +2 +Job Cancelled! +Press \\[Enter\\] +║");
  const shared::PrintPages pages = bed_.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 14);
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
}

TEST_F(BillingTest, FileStatusesTheRunCannotHandleStopItWithCode9) {
  // Each case makes the |nth| call of one operation on one file fail with a status the run cannot
  // handle; the expected message names the file and the status.
  const shared::FatalCase cases[] = {
      {"round start", "GOLFSTAT.DAT", shared::FileOp::kStart, 1, platform::FileStatus::IoError(),
       "GOLFSTAT FILE READ ERROR = 30"},
      {"start past a member", "GOLFSTAT.DAT", shared::FileOp::kStart, 2,
       platform::FileStatus::Locked(), "GOLFSTAT FILE READ ERROR = 93"},
      {"round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 3,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"member read", "MEMBER.DAT", shared::FileOp::kRead, 2, platform::FileStatus::IoError(),
       "MEMBER FILE READ ERROR = 30"},
  };
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestMember("00011", "ADAMS, AL"), TestMember("00021", "BROWN, BO")});
    bed.Add({TestRoundEntered("00011", "20260301", "20260301"),
             TestRoundEntered("00011", "20260302", "20260402"),
             TestRoundEntered("00021", "20260301", "20260301")});
    bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    bed.terminal().Script(Typed().Keys() + "<Enter>");
    // The run must exit with code 9 and show the case's message on the screen.
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9), shared::FatalScreenPattern(c.message))
        << c.what;
  }
}

}  // namespace
}  // namespace billing
