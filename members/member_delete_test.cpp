// Tests of the delete dialogue, run through the program on the memory terminal: the
// warning and prompt, the cascade of the member's rounds with its counter, the member
// delete, what follows a delete, and the fatal round errors.
#include "members/member_delete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/test_bed.h"

namespace members {
namespace {

using platform::FileStatus;
using shared::MemberRecord;
using testing::Member;
using shared::FileOp;
using testing::Round;
using testing::TestBed;

constexpr const char* kById = "(+2+5)";
constexpr const char* kQuitBrowse = "<Esc>q<Enter>";
constexpr std::string_view kBrowseLegendText =
    "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY   F6=DELETE";
constexpr std::string_view kSearchHint = "[Please Enter Search Criteria At Cursor]";

class MemberDeleteTest : public ::testing::Test {
 protected:
  MemberDeleteTest() { Fill(bed_); }

  void Fill(TestBed& bed) {
    for (const MemberRecord& member : kMembers) bed.AddMember(member);
    // Three rounds of 00052 between rounds of the members with the IDs next to it.
    for (const char* id : {"00051", "00053"}) bed.AddRound(Round(id, "20240101"));
    bed.AddRound(Round("00052", "20240101"));
    bed.AddRound(Round("00052", "20240315", "1"));
    bed.AddRound(Round("00052", "20240315", "2"));
    bed.AddRound(Round("00061", "19991231"));
  }

  int Run(const std::string& keys) {
    bed_.terminal().Script(keys);
    const int code = bed_.Run(kById);
    EXPECT_EQ(bed_.terminal().keys_left(), 0u);
    return code;
  }
  int Wait(std::string_view text, int line, int col, int from = 0) {
    const int index = bed_.terminal().FindWait(text, line, col, from);
    EXPECT_GE(index, 0) << "no wait shows \"" << text << "\" at " << line << "," << col;
    return index;
  }

  const std::vector<MemberRecord> kMembers = {Member("00051", "AARON"), Member("00052", "SMITH"),
                                              Member("00053", "TAYLOR"), Member("00061", "UNDER"),
                                              Member("00071", "VANCE")};  // 00071: no rounds
  TestBed bed_;
};

TEST_F(MemberDeleteTest, DeletesTheMemberWithItsRoundsOnly) {
  // Delete, Enter at "DONE!", F5 (refused), Enter, F4: the program ends.
  EXPECT_EQ(Run("5<Enter>2<Enter><F6>y<Enter><Enter><F5><Enter><F4>"), 0);
  const shared::TestTerminal& t = bed_.terminal();

  const int prompt = Wait("Delete This Record? (Y/N): ", 23, 3);
  EXPECT_EQ(t.waits().at(prompt).TextAt(18, 37, 7), "WARNING");
  EXPECT_TRUE(t.waits().at(prompt).EmphasisedAt(18, 37));
  EXPECT_EQ(t.waits().at(prompt).TextAt(19, 25, 36), "All Golf Rounds For This Member Will");
  EXPECT_EQ(t.waits().at(prompt).TextAt(20, 23, 41), "Be Deleted Along With This Member Record!");
  EXPECT_EQ(t.waits().at(prompt).cursor(), std::make_pair(23, 30));
  EXPECT_EQ(t.bells(), 1);

  const int done = Wait("DONE!", 23, 54);
  EXPECT_EQ(t.waits().at(done).TextAt(23, 3, 28), "Golf Rounds Deleted:       3");
  EXPECT_TRUE(t.waits().at(done).EmphasisedAt(23, 54));
  EXPECT_EQ(t.waits().at(done).TextAt(23, 64, 13), "Press [Enter]");
  // The redraw took the warning away; the member's data stays.
  EXPECT_EQ(t.waits().at(done).TextAt(18, 37, 7), "       ");
  EXPECT_EQ(t.waits().at(done).TextAt(11, 31, 5), "SMITH");
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"Member Deleted!"});

  const int after = Wait(kBrowseLegendText, 23, 3, done);
  EXPECT_EQ(t.waits().at(after).TextAt(10, 31, 9), "   5  - 2");
  EXPECT_EQ(t.waits().at(after).TextAt(11, 31, 5), "SMITH");
  EXPECT_GE(Wait("Record Deleted - Can Not Modify!", 23, 3, after), 0);
  // F4 after a delete ends the program instead of starting a new search.
  EXPECT_EQ(t.FindWait(kSearchHint, 19, 21, after), -1);

  EXPECT_EQ(bed_.Members(), (std::vector<MemberRecord>{Member("00051", "AARON"),
                                                       Member("00053", "TAYLOR"),
                                                       Member("00061", "UNDER"),
                                                       Member("00071", "VANCE")}));
  EXPECT_EQ(bed_.RoundKeys(), (std::vector<std::string>{"0005120240101231", "0005320240101231",
                                                        "0006119991231231"}));
}

TEST_F(MemberDeleteTest, MemberWithoutRoundsShowsCountZero) {
  Run("7<Enter>1<Enter><F6>Y<Enter><Enter><F4>");
  const int done = Wait("DONE!", 23, 54);
  EXPECT_EQ(bed_.terminal().waits().at(done).TextAt(23, 3, 28), "Golf Rounds Deleted:       0");
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"Member Deleted!"});
  EXPECT_EQ(bed_.Members().size(), 4u);
  EXPECT_EQ(bed_.RoundKeys().size(), 6u);
}

TEST_F(MemberDeleteTest, NoAtThePromptChangesNothing) {
  Run("5<Enter>2<Enter><F6>x<Enter>n<Enter><F5><Esc>q<Enter><Esc>" + std::string(kQuitBrowse));
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"No Delete"});
  // Browsing goes on with the member, which can still be modified.
  EXPECT_GE(Wait("Quit MODIFY?  Q=Quit, R=Resume", 23, 3), 0);
  EXPECT_EQ(bed_.Members(), kMembers);
  EXPECT_EQ(bed_.RoundKeys().size(), 6u);
}

TEST_F(MemberDeleteTest, QuitModifyAfterADeleteLetsF4ReturnToTheSearch) {
  // Delete 00052, go on to 00053, answer "Quit MODIFY?", then F4.
  Run("5<Enter>2<Enter><F6>y<Enter><Enter><F2><F5><Esc>r<Enter><Esc>q<Enter><F4>" +
      std::string(kQuitBrowse));
  const int done = Wait("DONE!", 23, 54);
  EXPECT_GE(Wait(kSearchHint, 19, 21, done), 0);
  EXPECT_EQ(bed_.Members().size(), 4u);
}

TEST_F(MemberDeleteTest, DeletingTheOnlyMemberEndsTheProgramAtTheNextRead) {
  TestBed bed;
  bed.AddMember(Member("00052", "SMITH"));
  bed.AddRound(Round("00052", "20240101"));
  bed.terminal().Script("5<Enter>2<Enter><F6>y<Enter><Enter><F2><Enter><Enter>");
  EXPECT_EQ(bed.Run(kById), 0);
  EXPECT_EQ(bed.terminal().keys_left(), 0u);
  const shared::TestTerminal& t = bed.terminal();
  const int end = t.FindWait("No More Records In The Direction You Are Going!", 23, 3);
  ASSERT_GE(end, 0);
  EXPECT_EQ(t.waits().at(end + 1).TextAt(23, 3, 33), "No Members Now Exist In The File!");
  EXPECT_EQ(static_cast<int>(t.waits().size()), end + 2);
  EXPECT_TRUE(bed.Members().empty());
  EXPECT_TRUE(bed.RoundKeys().empty());
}

TEST_F(MemberDeleteTest, FailedMemberDeleteIsReportedAndBrowsingGoesOn) {
  bed_.store().FailOn("MEMBER.DAT", FileOp::kDelete, 1, FileStatus('3', '0'));
  Run("5<Enter>2<Enter><F6>y<Enter><Enter><Enter><F5><Esc>q<Enter><F4>" +
      std::string(kQuitBrowse));
  EXPECT_GE(Wait("Could Not Delete Member!", 23, 3), 0);
  // The member was not deleted, so it can be modified; the quit flag from the delete was
  // replaced by the "Quit MODIFY?" answer, so F4 returns to the search.
  EXPECT_GE(Wait("Quit MODIFY?  Q=Quit, R=Resume", 23, 3), 0);
  // The member stays with every round: the deleted rounds were taken back.
  EXPECT_EQ(bed_.Members(), kMembers);
  EXPECT_EQ(bed_.RoundKeys().size(), 6u);
}

TEST_F(MemberDeleteTest, RoundFileFailuresAreFatal) {
  // A failing start must not pass for a member without rounds.
  const testing::FatalCase kCases[] = {
      {"delete", "GOLFSTAT.DAT", FileOp::kDelete, 2, FileStatus('3', '0'),
       "GOLFSTAT FILE DELETE ERROR = 30"},
      {"read", "GOLFSTAT.DAT", FileOp::kReadNext, 3, FileStatus('4', '6'),
       "GOLFSTAT FILE READ ERROR = 46"},
      {"start", "GOLFSTAT.DAT", FileOp::kStart, 1, FileStatus('3', '0'),
       "GOLFSTAT FILE READ ERROR = 30"},
  };
  for (const testing::FatalCase& fatal : kCases) {
    SCOPED_TRACE(fatal.what);
    TestBed bed;
    Fill(bed);
    ExpectFatalInScreen(bed, fatal, kById, "5<Enter>2<Enter><F6>y<Enter>");
  }
}

}  // namespace
}  // namespace members
