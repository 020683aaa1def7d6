// Tests of the list of rounds added: which rounds the period takes through the accounting
// date key, their order and lines, the day subtotals and totals, the member not on file, the
// CSV rows, the run display, the halt and the file statuses that stop the list.
#include "rounds_added/added_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rounds_added/added_pages.h"
#include "rounds_added/test_bed.h"
#include "shared/date_check.h"
#include "shared/start_up.h"

namespace rounds_added {
namespace {

using shared::TestMember;
using testing::Round;
using testing::TestBed;

// The lines of page |page| from |first| to |last|.
std::vector<std::string> Lines(const shared::PrintPages& pages, int page, int first, int last) {
  std::vector<std::string> lines;
  for (int line = first; line <= last; ++line) lines.push_back(pages.Line(page, line));
  return lines;
}

// Rounds entered the day before the period, on its first day, on a day in it, on its last
// day and the day after; the rounds of one day in primary-key order (member ID first).
class RoundsAddedTest : public ::testing::Test {
 protected:
  RoundsAddedTest() {
    // A member ID is the four-digit number followed by the one-character suffix: 01231 prints as
    // "123 - 1" and 00021 as "2 - 1".
    bed_.Add({TestMember("01231", "ADAMS, AL"), TestMember("00021", "BROWN, BO", "I")});
    // The accounting dates (third argument) are 02/28, 03/01 three times, 03/15, 03/31 and 04/01,
    // so a March period takes five rounds, including both of its edges. The fourth to sixth
    // arguments are the round type, the tee area and the round number.
    bed_.Add(
        {Round("01231", "20260227", "20260228"), Round("01231", "20260301", "20260301", "1", "1"),
         Round("00021", "20260228", "20260301", "2", "3"),
         Round("00099", "20260301", "20260301", "3", "2", "2"),  // member 9-9 is not on file
         Round("00021", "20260310", "20260315"), Round("01231", "20260331", "20260331", "3", "1"),
         Round("00021", "20260401", "20260401")});
  }
  TestBed bed_;
};

TEST_F(RoundsAddedTest, FirstAndLastDayOfThePeriodAreListedDayByDay) {
  ASSERT_EQ(bed_.RunList("03012026", "03312026"), 0);
  const shared::PrintPages pages = bed_.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // Within 03/01 the rounds come in member ID order (00021, 00099, 01231). Nine holes at 5 strokes
  // and 2 putts give 45 and 18, and eighteen holes give 90 and 36. The totals count types 1, 2 and
  // 3 once, once and three times, five in all.
  const std::vector<std::string> expected = {
      "Date: 12/12/2026           PINE VALLEY                              Page:      1",
      "                           SATURDAY GROUP",
      "                              *** ROUNDS ADDED ***                    --Period--",
      "                                                                From: 03/01/2026",
      "                                                                  To: 03/31/2026",
      "",
      "Accounting Member                      Date       Tee    Type        Total Total",
      "Date       ID       Name               Played     Area   Round   No. Score Putts",
      "--------------------------------------------------------------------------------",
      "03/01/2026    2 - 1 BROWN, BO          02/28/2026 BACK   BACK-9    1    45    18",
      "03/01/2026    9 - 9 ** NOT ON FILE **  03/01/2026 MIDDLE 18-HOLE   2    90    36",
      "03/01/2026  123 - 1 ADAMS, AL          03/01/2026 FRONT  FRONT-9   1    45    18",
      "",
      "                    Rounds Added 03/01/2026:       3",
      "",
      "03/15/2026    2 - 1 BROWN, BO          03/10/2026 MIDDLE 18-HOLE   1    90    36",
      "",
      "                    Rounds Added 03/15/2026:       1",
      "",
      "03/31/2026  123 - 1 ADAMS, AL          03/31/2026 FRONT  18-HOLE   1    90    36",
      "",
      "                    Rounds Added 03/31/2026:       1",
      "",
      "",
      "         Total Rounds Added:",
      "",
      "         FRONT-9 ROUNDS  =       1",
      "         BACK-9 ROUNDS   =       1",
      "         18-HOLE ROUNDS  =       3",
      "",
      "         ALL ROUNDS      =       5",
  };
  EXPECT_EQ(Lines(pages, 1, 3, 33), expected) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 33);
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

TEST_F(RoundsAddedTest, OneDayPeriodsAndBlankDates) {
  const struct {
    const char* begin;
    const char* end;
    const char* first_line;  // the first round line (page 1, line 12), or the totals
  } cases[] = {
      // A blank end date is the begin date: only that day.
      {"03152026", "",
       "03/15/2026    2 - 1 BROWN, BO          03/10/2026 MIDDLE 18-HOLE   1    90    36"},
      {"04012026", "04012026",
       "04/01/2026    2 - 1 BROWN, BO          04/01/2026 MIDDLE 18-HOLE   1    90    36"},
      // A day with no rounds prints the heading and the totals only.
      {"03022026", "", ""},
  };
  // Each case gets a fresh bed with one member and two rounds, accounted on 03/15 and 04/01.
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestMember("00021", "BROWN, BO")});
    bed.Add({Round("00021", "20260310", "20260315"), Round("00021", "20260401", "20260401")});
    ASSERT_EQ(bed.RunList(c.begin, c.end), 0) << c.begin;
    const shared::PrintPages pages = bed.Pages();
    EXPECT_EQ(pages.Line(1, 12), c.first_line) << pages.Dump();
    EXPECT_EQ(pages.At(1, 7, 71, 10), shared::EntryToDisplay(c.begin)) << c.begin;
    if (c.first_line[0] == '\0') {
      EXPECT_EQ(pages.Line(1, 14), "         Total Rounds Added:");
      EXPECT_EQ(pages.Line(1, 20), "         ALL ROUNDS      =       0");
    } else {
      // With one round: the round line is 12, the subtotal is 14, two empty lines follow, the
      // totals heading is 17 and ALL ROUNDS is 23.
      EXPECT_EQ(pages.Line(1, 23), "         ALL ROUNDS      =       1") << pages.Dump();
    }
  }
  // Both dates blank: the working date (12/12/2026).
  TestBed bed;
  // No member is added here, and only the round accounted on 12/12 falls in the working-date
  // period; the one accounted on 12/13 ends the read.
  bed.Add({Round("00021", "20261211", "20261212"), Round("00021", "20261212", "20261213")});
  ASSERT_EQ(bed.RunList("", ""), 0);
  const shared::PrintPages pages = bed.Pages();
  EXPECT_EQ(pages.At(1, 6, 65, 16), "From: 12/12/2026");
  EXPECT_EQ(pages.At(1, 7, 67, 14), "To: 12/12/2026");
  // Columns 21-38 hold 18 name characters: the 17 of kNotOnFile and one blank.
  EXPECT_EQ(pages.At(1, 12, 1, 38), "12/12/2026    2 - 1 ** NOT ON FILE ** ");
  EXPECT_EQ(pages.Line(1, 14), "                    Rounds Added 12/12/2026:       1");
}

TEST(RoundsAddedPagesTest, ADayRunsOnToTheNextPageUnderANewHeading) {
  TestBed bed;
  for (int i = 0; i < 9; ++i) {
    for (const char* id : {"00011", "00021", "00031", "00041", "00051", "00061"}) {
      // Six members times nine gives 54 rounds on one accounting day. The tee area cycles 1-3 and
      // the round number steps 1-3 over the nine.
      bed.Add({Round(id, "20260301", "20260301", "3", std::to_string(i % 3 + 1),
                     std::to_string(i / 3 + 1))});
    }
  }
  ASSERT_EQ(bed.RunList("03012026", ""), 0);
  const shared::PrintPages pages = bed.Pages();
  // 49 rounds on lines 12-60 (the threshold leaves room for a line printed after 2), 5 more
  // on page 2, the subtotal and the totals.
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 60);
  // The page number runs on from page 1.
  EXPECT_EQ(pages.At(2, 3, 69, 12), "Page:      2");
  EXPECT_EQ(pages.At(2, 12, 1, 10), "03/01/2026");
  EXPECT_EQ(pages.Line(2, 18), "                    Rounds Added 03/01/2026:      54");
  EXPECT_EQ(pages.Line(2, 27), "         ALL ROUNDS      =      54");
}

TEST_F(RoundsAddedTest, CsvRowsWithoutPagesFromTheSameRun) {
  std::vector<std::vector<std::string>> rows;
  shared::RecordingObserver observer;
  Period period{"03012026", "03152026"};
  TypeCounts counts;
  bed_.RunProgram("VORNGS03", [&](shared::Program& program) {
    shared::OpenDataFiles(program, {shared::DataFile::kRounds, shared::DataFile::kMembers});
    // A null pages pointer prints nothing, so only the CSV rows and the returned counts show the
    // result.
    counts = RunRoundsAdded(program.rounds(), program.members(), period, observer, nullptr,
                            [&rows](const std::vector<std::string>& row) { rows.push_back(row); });
    return 0;
  });
  // Rows keep the zero-padded member number and the tee area and round type codes, and the dates
  // take the YYYY-MM-DD form.
  const std::vector<std::vector<std::string>> expected = {
      {"2026-03-01", "0002-1", "BROWN, BO", "2026-02-28", "3", "2", "1", "45", "18"},
      {"2026-03-01", "0009-9", "** NOT ON FILE **", "2026-03-01", "2", "3", "2", "90", "36"},
      {"2026-03-01", "0123-1", "ADAMS, AL", "2026-03-01", "1", "1", "1", "45", "18"},
      {"2026-03-15", "0002-1", "BROWN, BO", "2026-03-10", "2", "3", "1", "90", "36"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(observer.selected, 4);
  // The round accounted on 03/31 is read but ends the loop before its halt check, so both counters
  // stay at the four rounds in the period. The 02/28 round is never read, since the start on the
  // key begins at 03/01.
  EXPECT_EQ(observer.halt_checks, 4);
  // Showing is called once per accounting day, not once per round.
  EXPECT_EQ(observer.shown, (std::vector<std::string>{"20,36 03/01/2026", "20,36 03/15/2026"}));
  EXPECT_EQ(counts.all, 4);
  // The 9-9 round and the 03/15 round are the two 18-hole rounds.
  EXPECT_EQ(counts.eighteen_holes, 2);
}

TEST_F(RoundsAddedTest, RunDisplayShowsTheCountAndTheLastDay) {
  ASSERT_EQ(bed_.RunList("03012026", "03312026"), 0);
  // The last wait is the pause after DONE!.
  const auto& pause = bed_.terminal().waits().back();
  // "Processing..." fills columns 22-34 and the day goes at column 36. The 50 columns therefore
  // read two blanks, the text, a blank, the last day read and 24 blanks.
  EXPECT_EQ(pause.TextAt(20, 20, 50), "  Processing... 03/31/2026" + std::string(24, ' '));
  // Five rounds are selected, and DONE! starts at column 54.
  EXPECT_EQ(pause.TextAt(23, 3, 76),
            "Golf Rounds Selected:       5" + std::string(22, ' ') + "DONE!     Press [Enter]  ");
}

TEST_F(RoundsAddedTest, HaltPrintsTheCancelLineAndStopsWithCode9) {
  // The keys show up at the second halt check: x is used up, H cancels.
  bed_.terminal().HideKeysForPolls(1);
  bed_.terminal().Script(TestBed::Keys("03012026", "03312026") + "xH<Enter>");
  EXPECT_EXIT(bed_.Run(), ::testing::ExitedWithCode(9),
              "L23:║ Golf Rounds Selected: +2 +Job Cancelled! +Press \\[Enter\\] +║");
  const shared::PrintPages pages = bed_.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 13);
  // The cancel line starts at column 28, one column left of the end-of-report line.
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
}

TEST_F(RoundsAddedTest, FileStatusesTheListCannotHandleStopItWithCode9) {
  // Each case fails one call (the first Start on GOLFSTAT.DAT, the second ReadNext, or the first
  // member Read) and expects that status in the fatal message.
  const shared::FatalCase cases[] = {
      {"round start", "GOLFSTAT.DAT", shared::FileOp::kStart, 1, platform::FileStatus::IoError(),
       "GOLFSTAT FILE READ ERROR = 30"},
      {"round read", "GOLFSTAT.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"member read", "MEMBER.DAT", shared::FileOp::kRead, 1, platform::FileStatus::Locked(),
       "MEMBER FILE READ ERROR = 93"},
  };
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add({TestMember("00021", "BROWN, BO")});
    // A blank end date leaves 03/01 alone in the period. The second ReadNext still runs to fetch
    // the 03/02 round that ends the loop, so a failure there stops the list too.
    bed.Add({Round("00021", "20260301", "20260301"), Round("00021", "20260302", "20260301", "1")});
    bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    bed.terminal().Script(TestBed::Keys("03012026", "") + "<Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9), shared::FatalScreenPattern(c.message))
        << c.what;
  }
}

}  // namespace
}  // namespace rounds_added
