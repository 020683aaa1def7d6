// Tests of VORNGS12: what the cut-off date and the inactive choice take and leave, the
// archive holding exactly the rounds taken, N at the confirmation, nothing to purge, the
// criteria checks, and the failures that stop the purge.
#include "purge/purge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "purge/test_bed.h"

namespace purge {
namespace {

using shared::TestMember;
using shared::TestRound;
using testing::TestBed;

// Turns records into their stored text, in the order given, so expected rounds can be compared
// with the strings that Rounds() and the archive hold.
std::vector<std::string> Formatted(const std::vector<shared::RoundRecord>& rounds) {
  std::vector<std::string> texts;
  for (const shared::RoundRecord& round : rounds) texts.push_back(round.Format());
  return texts;
}

// Member 1-1 (active) with rounds in 2020, 2021 and 2022; member 2-1 (inactive) with two
// rounds of 2019 and one of 2023; member 3-1 (inactive) with none.
class PurgeTest : public ::testing::Test {
 protected:
  // Runs before each test body: three members, where "I" marks the two inactive ones, and all six
  // rounds.
  PurgeTest() {
    bed.Add({TestMember("00011", "ACTIVE"), TestMember("00021", "GONE", "I"),
             TestMember("00031", "ALSO GONE", "I")});
    bed.Add(all_rounds);
  }

  const shared::RoundRecord active_2020 = TestRound("00011", "20200315");
  const shared::RoundRecord active_2021 = TestRound("00011", "20210101", "1", "1");
  const shared::RoundRecord active_2022 = TestRound("00011", "20220101");
  const shared::RoundRecord gone_2019a = TestRound("00021", "20190601");
  // Same member and date as gone_2019a but different in the remaining fields, so two rounds of one
  // day are distinct records and both must be purged and archived.
  const shared::RoundRecord gone_2019b = TestRound("00021", "20190601", "3", "2", "2");
  const shared::RoundRecord gone_2023 = TestRound("00021", "20230101");
  // Declared after the six rounds it copies: members are initialized in declaration order, so
  // moving it above them would copy records not yet built.
  const std::vector<shared::RoundRecord> all_rounds = {active_2020, active_2021, active_2022,
                                                       gone_2019a,  gone_2019b,  gone_2023};
  TestBed bed;
};

TEST_F(PurgeTest, CutOffAndInactiveChoiceTakeTheRoundsPlayedBeforeItAndArchiveThem) {
  struct Case {
    const char* cut_off;
    const char* inactive_only;
    std::vector<shared::RoundRecord> purged;
    std::vector<shared::RoundRecord> kept;
  } const cases[] = {
      // A round on the cut-off date itself stays; member 1-1 loses only its oldest round.
      {"01012021", "N", {active_2020, gone_2019a, gone_2019b},
       {active_2021, active_2022, gone_2023}},
      // Inactive only: the active member keeps its old rounds.
      {"01012021", "y", {gone_2019a, gone_2019b}, {active_2020, active_2021, active_2022, gone_2023}},
      {"12122026", "Y", {gone_2019a, gone_2019b, gone_2023},
       {active_2020, active_2021, active_2022}},
  };
  // Each case builds its own bed, leaving the fixture's unused, so one case's purge cannot shrink
  // the next case's files. Cut-offs are typed in entry form MMDDYYYY: "01012021" becomes 20210101,
  // so active_2021, played on that day, stays. "12122026" is the working date itself. Lowercase
  // "y" counts as Y.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cut_off) + " " + c.inactive_only);
    TestBed bed;
    bed.Add({TestMember("00011", "ACTIVE"), TestMember("00021", "GONE", "I"),
             TestMember("00031", "ALSO GONE", "I")});
    bed.Add(all_rounds);
    // Taken before the run: member 2-1, whose every round goes in the third case, must still be
    // there afterwards.
    const std::vector<std::string> members = bed.Members();
    // After the criteria and the start prompt's Y, "Y<Enter>" confirms the purge and the last
    // Enter answers the pause after "DONE!".
    bed.terminal().Script(TestBed::CriteriaKeys(c.cut_off, c.inactive_only) + "Y<Enter><Enter>");
    ASSERT_EQ(bed.Run(), 0);

    // The kept lists are written in primary-key order, the order in which Rounds() returns them.
    EXPECT_EQ(bed.Rounds(), Formatted(c.kept));
    EXPECT_EQ(bed.Members(), members) << "members are never deleted";
    ASSERT_EQ(bed.archives().stored().size(), 1u);
    const auto& [name, archive] = *bed.archives().stored().begin();
    // The first archive started gets no numeric suffix; MemoryArchives::Start supplies the fixed
    // time stamp.
    EXPECT_EQ(name, "PURGE-20261212-101500.DAT");
    // An archive destroyed unfinished is erased from stored(), so finding this one there and
    // finished shows Finish was called on it.
    EXPECT_TRUE(archive.finished);
    EXPECT_EQ(archive.records, Formatted(c.purged));

    const std::string count = std::to_string(c.purged.size());
    // Searched for on the message line, row 23 from column 3. "Purge 3 Rounds?  (Y/N):" is 23
    // characters and fills columns 3 to 25, so the cursor at column 27 leaves one blank after the
    // colon.
    const int ask = bed.terminal().FindWait("Purge " + count + " Rounds?  (Y/N):", 23, 3);
    ASSERT_GE(ask, 0);
    EXPECT_EQ(bed.terminal().waits()[ask].cursor(), std::make_pair(23, 27));
    const auto& done = bed.terminal().waits().back();
    // A width of 21 is exactly "Golf Rounds Purged: " plus a one-digit count; every case here
    // purges fewer than ten rounds.
    EXPECT_EQ(done.TextAt(19, 22, 21), "Golf Rounds Purged: " + count);
    EXPECT_EQ(done.TextAt(20, 22, 39), "Archive File: PURGE-20261212-101500.DAT");
    // The label fills columns 3 to 23. The nine-place counter field Z,ZZZ,ZZ9 starts at column 25,
    // so a one-digit count sits at column 33, nine blanks after the colon. Adding 20 blanks and
    // the 25-character DONE text gives 30 + 1 + 20 + 25 = 76 columns.
    EXPECT_EQ(done.TextAt(23, 3, 76), "Golf Rounds Selected:         " + count +
                                          std::string(20, ' ') + "DONE!     Press [Enter]  ");
  }
}

// With cut-off 01/01/2022 and every member included, four rounds are archived and two are kept.
// Loading the archive back must restore exactly the six rounds, with none doubled or missing.
TEST_F(PurgeTest, AnArchiveLoadedBackGivesExactlyThePurgedRounds) {
  bed.terminal().Script(TestBed::CriteriaKeys("01012022", "N") + "Y<Enter><Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const std::vector<std::string> archived = bed.archives().stored().begin()->second.records;
  std::vector<std::string> before = Formatted(all_rounds);
  ASSERT_TRUE(shared::LoadRecords(bed.faults(), shared::DataFile::kRounds, archived).exact_ok());
  // Sorted so the list can be compared with Rounds(), which lists in primary-key order.
  std::sort(before.begin(), before.end());
  EXPECT_EQ(bed.Rounds(), before);
}

TEST_F(PurgeTest, NAtTheConfirmationChangesNothingAndGoesBackToTheCriteria) {
  // "x" asks again; N goes back to the cut-off date with both values kept; F4 and Y quit.
  bed.terminal().Script(TestBed::CriteriaKeys("01012021", "N") + "x<Enter>N<Enter><F4>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  EXPECT_EQ(bed.Rounds(), Formatted(all_rounds));
  EXPECT_TRUE(bed.archives().stored().empty());
  const auto& waits = bed.terminal().waits();
  // The echoed "x" shows the prompt after the key was typed. Three rounds is the count for
  // 01/01/2021 with every member included.
  const int again = bed.terminal().FindWait("Purge 3 Rounds?  (Y/N): x", 23, 3);
  ASSERT_GE(again, 0);
  // Searching only after the repeated prompt finds the criteria screen that N returned to, not the
  // one the run began with.
  const int back = bed.terminal().FindWait("F1=PREV-F   F4=QUIT", 23, 3, again);
  ASSERT_GE(back, 0);
  EXPECT_EQ(waits[back].TextAt(11, 45, 8), "01012021") << "offered again in entry form";
  EXPECT_EQ(waits[back].TextAt(13, 45, 1), "N");
  EXPECT_EQ(waits[back].TextAt(20, 21, 43), "[Please Enter Selection Criteria At Cursor]");
  // The cursor is back on the cut-off field, row 11 column 45, where the kept date is shown.
  EXPECT_EQ(waits[back].cursor(), std::make_pair(11, 45));
}

// The oldest round is 06/01/2019, which is not before 01/01/2019, so nothing is selected. One
// Enter answers the pause, then F4 and Y quit without any confirmation.
TEST_F(PurgeTest, NothingToPurgeSaysSoWritesNoArchiveAndGoesBackToTheCriteria) {
  bed.terminal().Script(TestBed::CriteriaKeys("01012019", "N") + "<Enter><F4>Y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  EXPECT_EQ(bed.Rounds(), Formatted(all_rounds));
  EXPECT_TRUE(bed.archives().stored().empty());
  EXPECT_GE(bed.terminal().FindWait("No Rounds To Purge!", 23, 3), 0);
}

// Each case runs on an empty bed. 02/30/2020 is not a date, 12/13/2026 is one day past the working
// date, and X is neither Y nor N. The trailing Enter clears the message, and the start prompt must
// never appear.
TEST_F(PurgeTest, CriteriaAreCheckedBeforeTheStartPrompt) {
  struct Case {
    const char* keys;
    const char* message;
  } const cases[] = {
      {"02302020<Enter>", "Enter a valid date from 01/01/1980 to 12/31/2079"},
      {"12132026<Enter>", "Cut-Off Date Must Not Be After The Working Date!"},
      {"12122026<Enter>X<Enter>", "MUST BE 'Y' OR 'N'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TestBed bed;
    bed.terminal().Script(std::string(c.keys) + "<Enter><F4>Y<Enter>");
    ASSERT_EQ(bed.Run(), 0);
    EXPECT_GE(bed.terminal().FindWait(c.message, 23, 3), 0);
    EXPECT_EQ(bed.terminal().FindWait("Start Purge?  (Y/N):", 23, 3), -1);
  }
}

// Esc asks "Quit Purge?" and n goes back. After the criteria, N at the start prompt also goes
// back, and F4 with y quits. "Quit Purge?  (Y/N):" is 19 characters from column 3, so the cursor
// at 23 leaves one blank, as the 20-character start prompt does with 24.
TEST_F(PurgeTest, QuitPromptAndStartPromptSpeakOfThePurge) {
  bed.terminal().Script("<Esc>n<Enter>01012021<Enter>N<Enter>N<Enter><F4>y<Enter>");
  ASSERT_EQ(bed.Run(), 0);
  const int quit = bed.terminal().FindWait("Quit Purge?  (Y/N):", 23, 3);
  ASSERT_GE(quit, 0);
  EXPECT_EQ(bed.terminal().waits()[quit].cursor(), std::make_pair(23, 23));
  const int start = bed.terminal().FindWait("Start Purge?  (Y/N):", 23, 3);
  ASSERT_GE(start, 0);
  EXPECT_EQ(bed.terminal().waits()[start].cursor(), std::make_pair(23, 24));
  EXPECT_EQ(bed.Rounds(), Formatted(all_rounds));
}

// One inactive member has three rounds before the cut-off, so all three are selected. Case one
// fails the second archive Add with disk full (34). The others fail the second round delete (30),
// the second round read (46) or the first member read (30). An nth of 0 skips FailOn.
TEST(PurgeDeathTest, FailuresStopThePurgeWithCode9) {
  struct Case {
    const char* what;
    int fail_add;  // 0: the archive takes every round
    const char* file;
    shared::FileOp op;
    int nth;
    platform::FileStatus status;
    const char* message;
  } const cases[] = {
      {"full disk in the archive", 2, "", shared::FileOp::kDelete, 0,
       platform::FileStatus::DiskFull(), "PURGE FILE WRITE ERROR = 34"},
      {"second delete", 0, "GOLFSTAT.DAT", shared::FileOp::kDelete, 2,
       platform::FileStatus::IoError(), "GOLFSTAT FILE DELETE ERROR = 30"},
      {"counting read", 0, "GOLFSTAT.DAT", shared::FileOp::kReadNext, 2,
       platform::FileStatus::NoPosition(), "GOLFSTAT FILE READ ERROR = 46"},
      {"member read", 0, "MEMBER.DAT", shared::FileOp::kReadNext, 1,
       platform::FileStatus::IoError(), "MEMBER FILE READ ERROR = 30"},
  };
  for (const Case& c : cases) {
    TestBed bed;
    bed.Add({TestMember("00011", "GONE", "I")});
    bed.Add({TestRound("00011", "20200101"), TestRound("00011", "20200102"),
             TestRound("00011", "20200103")});
    if (c.fail_add > 0) bed.archives().FailAdd(c.fail_add, c.status);
    if (c.nth > 0) bed.faults().FailOn(c.file, c.op, c.nth, c.status);
    // The read failures come before the confirmation.
    const bool confirmed = c.op != shared::FileOp::kReadNext;
    bed.terminal().Script(TestBed::CriteriaKeys("01012021", "Y") +
                          (confirmed ? "Y<Enter><Enter>" : "<Enter>"));
    // The pattern is a regular expression matched against what the dying run writes to stderr: "
    // +" allows any run of blanks, and the brackets are escaped.
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                std::string("L23:║ ") + c.message + " +Press \\[Enter\\] +║")
        << c.what;
  }
}

TEST(PurgeRefusalTest, WithoutTheLaunchMarkerItRefusesWith9) {
  TestBed bed;
  EXPECT_EXIT(bed.Run("(+1)"), ::testing::ExitedWithCode(9),
              "L24:ILLEGAL EXECUTION OF VORNGS12.EXE!");
}

}  // namespace
}  // namespace purge
