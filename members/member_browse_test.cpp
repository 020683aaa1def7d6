// Tests of the browse modes, run through the program on the memory terminal: the search
// criteria, paging on the browse key and at both ends of the file, modify, and the quit
// flag rules.
#include "members/member_browse.h"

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
using testing::TestBed;

// Program switches that select the browse by ID mode; the first wait of a run with them shows ">>>
// BROWSE MEMBERS BY ID <<<".
constexpr const char* kById = "(+2+5)";
constexpr const char* kByName = "(+3+5)";
// Esc at the criteria phase brings up "Quit BROWSE?" and q answers Quit, which ends the search
// cycles. Tests append it after leaving the browse phase so the run ends with every scripted key
// used.
constexpr const char* kQuitBrowse = "<Esc>q<Enter>";
constexpr std::string_view kBrowseLegendText =
    "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY   F6=DELETE";
constexpr std::string_view kNoMore = "No More Records In The Direction You Are Going!";

// In member ID order. Name order: ADAMS (00111), BAKER (00061), SMITH (00052), SMITH
// (00072), ZULU (12311).
const std::vector<MemberRecord> kClub = {
    Member("00052", "SMITH JOHN"), Member("00061", "BAKER BOB"), Member("00072", "SMITH JOHN"),
    Member("00111", "ADAMS ANN"),  Member("12311", "ZULU ZED", "I"),
};

// Each test gets a bed already filled with kClub.
class MemberBrowseTest : public ::testing::Test {
 protected:
  MemberBrowseTest() { Fill(bed_); }

  // Static so MemberFileFailuresAreFatal can fill a fresh bed for each of its rows.
  static void Fill(TestBed& bed) {
    for (const MemberRecord& member : kClub) bed.AddMember(member);
  }

  // Keys left unread after the run mean the program stopped before the script ended, which fails
  // the test even when the exit code matches.
  int Run(const char* switches, const std::string& keys) {
    bed_.terminal().Script(keys);
    const int code = bed_.Run(switches);
    EXPECT_EQ(bed_.terminal().keys_left(), 0u);
    return code;
  }
  // Index of the first wait from |from| on that shows |text| at that position. A negative index
  // means none was found and fails the expectation.
  int Wait(std::string_view text, int line, int col, int from = 0) {
    const int index = bed_.terminal().FindWait(text, line, col, from);
    EXPECT_GE(index, 0) << "no wait shows \"" << text << "\" at " << line << "," << col;
    return index;
  }
  // The member ID shown ("   5  - 2") at every wait of the browse phase, in order.
  std::vector<std::string> BrowsedIds() {
    std::vector<std::string> ids;
    for (const shared::TestTerminal::Wait& wait : bed_.terminal().waits()) {
      // The ID field is read at 10,31 over nine columns, covering the number, the separator and
      // the suffix. For example, 00052 shows as "   5  - 2".
      if (wait.TextAt(23, 3, static_cast<int>(kBrowseLegendText.size())) == kBrowseLegendText) {
        ids.push_back(wait.TextAt(10, 31, 9));
      }
    }
    return ids;
  }

  TestBed bed_;
};

// "sm" positions at the first name not before it, SMITH 00052. F2, F2 go to 00072 and ZULU 12311;
// F1, F1, F1 come back through 00072 and 00052 to BAKER 00061.
TEST_F(MemberBrowseTest, NameSearchPositionsAndBrowsesOnInNameOrder) {
  EXPECT_EQ(Run(kByName, "sm<Enter><F2><F2><F1><F1><F1><Esc>" + std::string(kQuitBrowse)), 0);
  // Members with equal names come one after the other.
  EXPECT_EQ(BrowsedIds(), (std::vector<std::string>{"   5  - 2", "   7  - 2", "1231  - 1",
                                                    "   7  - 2", "   5  - 2", "   6  - 1"}));
  const shared::TestTerminal& t = bed_.terminal();
  // Wait 0 is the criteria phase of the name mode: the ID field is blank and the cursor is on the
  // name field.
  EXPECT_EQ(t.waits().at(0).TextAt(8, 27, 30), ">>> BROWSE MEMBERS BY NAME <<<");
  EXPECT_EQ(t.waits().at(0).TextAt(19, 21, 40), "[Please Enter Search Criteria At Cursor]");
  EXPECT_EQ(t.waits().at(0).TextAt(10, 31, 9), "      -  ");
  EXPECT_EQ(t.waits().at(0).cursor(), std::make_pair(11, 31));
  const int browse = Wait(kBrowseLegendText, 23, 3);
  EXPECT_EQ(t.waits().at(browse).TextAt(11, 31, 10), "SMITH JOHN");
  EXPECT_EQ(t.waits().at(browse).TextAt(19, 21, 40), std::string(40, ' '));
  EXPECT_EQ(t.waits().at(browse).cursor(), std::make_pair(23, 60));
  // Esc from the browse phase leads to a new search.
  EXPECT_GE(Wait("[Please Enter Search Criteria At Cursor]", 19, 21, browse), 0);
}

// A blank name is before every name, so browsing starts at ADAMS, 00111.
TEST_F(MemberBrowseTest, BlankNameStartsAtTheFirstMemberInNameOrder) {
  Run(kByName, "<Enter><Esc>" + std::string(kQuitBrowse));
  EXPECT_EQ(BrowsedIds(), std::vector<std::string>{"  11  - 1"});
}

// "zz" sorts after ZULU, so no member is found. The message wait shows the name upper-cased. The
// wait after the Enter pause asks again with the field legend and the cursor on the name.
TEST_F(MemberBrowseTest, NameBeyondTheLastAsksAgain) {
  Run(kByName, "zz<Enter><Enter>adams<Enter><Esc>" + std::string(kQuitBrowse));
  const int none = Wait("No Records Found Meeting Search Criteria!", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(none).TextAt(11, 31, 3), "ZZ ");
  EXPECT_EQ(bed_.terminal().waits().at(none + 1).TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(bed_.terminal().waits().at(none + 1).cursor(), std::make_pair(11, 31));
  EXPECT_EQ(BrowsedIds(), std::vector<std::string>{"  11  - 1"});
}

// Enter on the number field, which shows "   0", is refused. The Enter pause returns the cursor to
// the number field. Then 5 and 3 search for 00053.
TEST_F(MemberBrowseTest, IdSearchRefusesZeroAndPositionsAtTheNextMember) {
  Run(kById, "<Enter><Enter>5<Enter>3<Enter><Esc>" + std::string(kQuitBrowse));
  const int zero = Wait("Must Not Be Zero!", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(0).TextAt(8, 28, 28), ">>> BROWSE MEMBERS BY ID <<<");
  EXPECT_EQ(bed_.terminal().waits().at(0).TextAt(10, 31, 9), "   0  - 1");
  EXPECT_EQ(bed_.terminal().waits().at(zero + 1).cursor(), std::make_pair(10, 31));
  // 00053 does not exist: browsing starts at 00061.
  EXPECT_EQ(BrowsedIds(), std::vector<std::string>{"   6  - 1"});
}

// 9999 with suffix 9 is past the last member. After the message and pause, entry restarts at the
// number field, not the suffix, and no browse wait ever happens.
TEST_F(MemberBrowseTest, IdBeyondTheLastAsksAgainFromTheMemberNumber) {
  Run(kById, "9999<Enter>9<Enter><Enter>" + std::string(kQuitBrowse));
  const int none = Wait("No Records Found Meeting Search Criteria!", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(none + 1).cursor(), std::make_pair(10, 31));
  EXPECT_TRUE(BrowsedIds().empty());
}

// 1231-1 is last in ID order. F2 shows the message over the same member, Enter redisplays it, and
// F1 reaches 00111.
TEST_F(MemberBrowseTest, NextOnTheLastShowsItAgainAfterTheMessage) {
  Run(kById, "1231<Enter>1<Enter><F2><Enter><F1><Esc>" + std::string(kQuitBrowse));
  const int end = Wait(kNoMore, 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(end).TextAt(10, 31, 9), "1231  - 1");
  EXPECT_EQ(BrowsedIds(), (std::vector<std::string>{"1231  - 1", "1231  - 1", "  11  - 1"}));
}

// ADAMS is first in name order, so F1 gives the message, Enter shows ADAMS again, and F2 moves on
// to BAKER.
TEST_F(MemberBrowseTest, PreviousOnTheFirstShowsItAgainAfterTheMessage) {
  Run(kByName, "<Enter><F1><Enter><F2><Esc>" + std::string(kQuitBrowse));
  EXPECT_GE(Wait(kNoMore, 23, 3), 0);
  EXPECT_EQ(BrowsedIds(), (std::vector<std::string>{"  11  - 1", "  11  - 1", "   6  - 1"}));
}

// Five ignored keys (x, Enter, F3, Up, F7) each produce a browse wait on the same member, plus the
// first one, for six in all.
TEST_F(MemberBrowseTest, OtherKeysAreIgnoredInTheBrowsePhase) {
  Run(kById, "11<Enter>1<Enter>x<Enter><F3><Up><F7><Esc>" + std::string(kQuitBrowse));
  EXPECT_EQ(BrowsedIds(), std::vector<std::string>(6, "  11  - 1"));
}

// The modify form takes name, account, status, comment one and comment two in order. The
// lower-case "i" is stored as "I", and the blank second comment is kept.
TEST_F(MemberBrowseTest, ModifyRewritesTheMemberWithItsNameInUpperCase) {
  Run(kById, "5<Enter>2<Enter><F5>smythe jane<Enter>AC-9<Enter>i<Enter>note<Enter><Enter>s<Enter>"
             "<F2><F1><Esc>" + std::string(kQuitBrowse));
  const MemberRecord changed = Member("00052", "SMYTHE JANE", "I", "AC-9", "note");
  EXPECT_EQ(bed_.Members()[0], changed);
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"Member Updated!"});
  // The first field-legend wait after browsing starts is the modify form, whose cursor starts on
  // the name, not the ID.
  const int modify = Wait("F1=PREV-F   F4=QUIT", 23, 3, Wait(kBrowseLegendText, 23, 3));
  EXPECT_EQ(bed_.terminal().waits().at(modify).cursor(), std::make_pair(11, 31));
  // The cursor sits at the answer column of the save prompt.
  const int saved = Wait("Save Changes?  S=Save, R=Revise", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(saved).cursor(), std::make_pair(23, 35));
  // Back to browsing, from the same place in the file.
  const int after = Wait(kBrowseLegendText, 23, 3, saved);
  EXPECT_EQ(bed_.terminal().waits().at(after).TextAt(11, 31, 11), "SMYTHE JANE");
  // The browse waits are the first read, the redisplay after the save, then F2 to 00061 and F1
  // back to the changed 00052.
  EXPECT_EQ(BrowsedIds(), (std::vector<std::string>{"   5  - 2", "   5  - 2", "   6  - 1",
                                                    "   5  - 2"}));
}

// After "Quit MODIFY?" is answered Q, the browse screen shows the member as stored. Neither the
// typed name nor the typed account survives, and the file is unchanged.
TEST_F(MemberBrowseTest, QuitModifyDropsTheChanges) {
  Run(kById, "5<Enter>2<Enter><F5>changed<Enter>XX<Esc>q<Enter><Esc>" + std::string(kQuitBrowse));
  const int quit = Wait("Quit MODIFY?  Q=Quit, R=Resume", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(quit).cursor(), std::make_pair(23, 34));
  const int after = Wait(kBrowseLegendText, 23, 3, quit);
  EXPECT_EQ(bed_.terminal().waits().at(after).TextAt(11, 31, 10), "SMITH JOHN");
  EXPECT_EQ(bed_.terminal().waits().at(after).TextAt(12, 31, 8), std::string(8, ' '));
  EXPECT_EQ(bed_.Members(), kClub);
}

TEST_F(MemberBrowseTest, ModifyRefusesABlankNameAndReviseGoesBackToCommentTwo) {
  // Ten Del keys clear "SMITH JOHN". Enter on the blank name is refused, and F1 on the first
  // detail field stays there. After Revise, entry resumes at comment two, and each F1 steps one
  // field up.
  Run(kById, "5<Enter>2<Enter><F5><Del><Del><Del><Del><Del><Del><Del><Del><Del><Del><Enter><Enter>"
             "<F1>jack<Enter><Enter><Enter><Enter><Enter>r<Enter><F1><F1>a<Enter><Enter><Enter>"
             "s<Enter><Esc>" + std::string(kQuitBrowse));
  EXPECT_GE(Wait("Must Not Be Blank!", 23, 3), 0);
  const int save = Wait("Save Changes?  S=Save, R=Revise", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(save + 2).cursor(), std::make_pair(15, 31));
  EXPECT_EQ(bed_.terminal().waits().at(save + 3).cursor(), std::make_pair(14, 31));
  EXPECT_EQ(bed_.terminal().waits().at(save + 4).cursor(), std::make_pair(13, 31));
  // The name is stored upper-cased; the other fields keep their values because only Enter was
  // pressed on them.
  EXPECT_EQ(bed_.Members()[0], Member("00052", "JACK"));
}

TEST_F(MemberBrowseTest, QuitBrowseResumeReturnsToTheSameField) {
  // "5" is typed and then Esc is pressed. After Resume, the cursor is back on the number field and
  // Enter keeps the 5.
  Run(kById, "5<Esc>r<Enter><Enter>2<Enter><Esc>" + std::string(kQuitBrowse));
  const int quit = Wait("Quit BROWSE?  Q=Quit, R=Resume", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(quit).cursor(), std::make_pair(23, 34));
  EXPECT_EQ(bed_.terminal().waits().at(quit + 2).cursor(), std::make_pair(10, 31));
  EXPECT_EQ(BrowsedIds(), std::vector<std::string>{"   5  - 2"});
}

TEST_F(MemberBrowseTest, MemberFileFailuresAreFatal) {
  struct Row {
    testing::FatalCase fatal;
    const char* switches;
    const char* keys;
  };
  // Each row fails the given call count of one operation on MEMBER.DAT. In ID mode, the second
  // read next is the one that F2 triggers. The third row fails the first read next, the read that
  // follows the name search itself.
  const Row kRows[] = {
      {{"read next", "MEMBER.DAT", FileOp::kReadNext, 2, FileStatus('3', '0'),
        "MEMBER FILE READ ERROR = 30"},
       kById, "11<Enter>1<Enter><F2>"},
      {{"read previous", "MEMBER.DAT", FileOp::kReadPrevious, 1, FileStatus('9', '3'),
        "MEMBER FILE READ ERROR = 93"},
       kByName, "<Enter><F1>"},
      {{"read after the search", "MEMBER.DAT", FileOp::kReadNext, 1, FileStatus('4', '6'),
        "MEMBER FILE READ ERROR = 46"},
       kByName, "b<Enter>"},
      {{"rewrite", "MEMBER.DAT", FileOp::kRewrite, 1, FileStatus('2', '3'),
        "MEMBER FILE REWRITE ERROR = 23"},
       kById, "11<Enter>1<Enter><F5><Enter><Enter><Enter><Enter><Enter>s<Enter>"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.fatal.what);
    // A fatal error ends the program, so every row needs its own freshly filled bed.
    TestBed bed;
    Fill(bed);
    ExpectFatalInScreen(bed, row.fatal, row.switches, row.keys);
  }
}

}  // namespace
}  // namespace members
