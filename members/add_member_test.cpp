// Tests of the add mode, run through the program on the memory terminal: what is written,
// what the screen shows at each wait, and the fatal file errors.
#include "members/add_member.h"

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

// The switch list that every add test runs the program with.
constexpr const char* kAdd = "(+1+5)";
// Esc, then q with Enter at "Quit ADD?", ends the run from whatever form is showing. It also shows
// that a lowercase q is taken as Quit.
constexpr const char* kQuitAdd = "<Esc>q<Enter>";

class AddMemberTest : public ::testing::Test {
 protected:
  // Every scripted key must be used up. A test whose keys end the run early, or never reach a wait
  // they were meant for, fails here instead of passing unnoticed.
  int Run(const std::string& keys) {
    bed_.terminal().Script(keys);
    const int code = bed_.Run(kAdd);
    EXPECT_EQ(bed_.terminal().keys_left(), 0u);
    return code;
  }
  // Gives the index of a recorded wait, from |from| on, whose screen shows |text| at |line|,|col|.
  // A negative index fails the test, with the text and place in the message.
  int Wait(std::string_view text, int line, int col, int from = 0) {
    const int index = bed_.terminal().FindWait(text, line, col, from);
    EXPECT_GE(index, 0) << "no wait shows \"" << text << "\" at " << line << "," << col;
    return index;
  }

  TestBed bed_;
};

// The ID "00052" is the number 5 in four digits followed by the suffix 2. The name "smith john" is
// stored in upper case. Enter on the status keeps its default A.
TEST_F(AddMemberTest, WritesTheMemberAsEnteredWithTheNameInUpperCase) {
  EXPECT_EQ(Run("5<Enter>2<Enter>smith john<Enter>AC-1<Enter><Enter>Likes Mornings<Enter>"
                "Cart<Enter>s<Enter>" +
                std::string(kQuitAdd)),
            0);
  EXPECT_EQ(bed_.Members(),
            std::vector<MemberRecord>{
                Member("00052", "SMITH JOHN", "A", "AC-1", "Likes Mornings", "Cart")});
  // In the stored record, the name starts right after the five-character member ID.
  EXPECT_EQ(bed_.Records(shared::DataFile::kMembers)[0].substr(0, 15), "00052SMITH JOHN");

  const int save = Wait("Save Member?  S=Save, R=Revise", 23, 3);
  // At the save prompt, the number is right-justified with blanks and followed by " - 2".
  EXPECT_EQ(bed_.terminal().waits().at(save).TextAt(10, 31, 9), "   5  - 2");
  EXPECT_EQ(bed_.terminal().waits().at(save).cursor(), std::make_pair(23, 34));
  // "Member Added!" goes through the clock pause, not a key pause, so it shows up in the clock's
  // messages.
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"Member Added!"});
  // Then a fresh form.
  const int fresh = Wait("   0  - 1", 10, 31, save + 1);
  EXPECT_EQ(bed_.terminal().waits().at(fresh).TextAt(11, 31, 30), std::string(30, ' '));
  EXPECT_EQ(bed_.terminal().waits().at(fresh).TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
}

// Wait 0 is the first key wait: the member number field with the default number 0 and suffix 1.
TEST_F(AddMemberTest, FirstFormShowsTitleLegendAndDefaults) {
  Run(kQuitAdd);
  const shared::TestTerminal& t = bed_.terminal();
  EXPECT_EQ(t.waits().at(0).TextAt(8, 31, 20), "*** ADD A MEMBER ***");
  EXPECT_EQ(t.waits().at(0).TextAt(10, 31, 9), "   0  - 1");
  EXPECT_EQ(t.waits().at(0).TextAt(13, 31, 14), "A   [Active]  ");
  EXPECT_EQ(t.waits().at(0).TextAt(23, 3, 76), "F1=PREV-F   F4=QUIT" + std::string(57, ' '));
  EXPECT_EQ(t.waits().at(0).cursor(), std::make_pair(10, 31));
}

// A suffix of 0 is refused with "Must Not Be Zero!", and the field is reset to 1. The Enter keys
// that follow take 1, so the record is written as "00051".
TEST_F(AddMemberTest, SuffixZeroIsResetToOne) {
  Run("5<Enter>0<Enter><Enter><Enter>jones<Enter><Enter><Enter><Enter><Enter>s<Enter>" +
      std::string(kQuitAdd));
  const int refused = Wait("Must Not Be Zero!", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(refused).TextAt(10, 39, 1), "1");
  EXPECT_EQ(bed_.Members(), std::vector<MemberRecord>{Member("00051", "JONES")});
}

// Once the suffix passes, the existence check shows every stored field and pauses at "Press
// [Enter]". The cycle then ends with a fresh form. The stored record stays as it was, and no
// "Member Added!" is recorded.
TEST_F(AddMemberTest, ExistingMemberIdIsShownAndNothingIsWritten) {
  const MemberRecord stored = Member("00052", "SMITH JOHN", "I", "ACC", "first", "second");
  bed_.AddMember(stored);
  Run("5<Enter>2<Enter><Enter>" + std::string(kQuitAdd));
  const int exists = Wait("Member Already Exists!", 23, 3);
  const shared::TestTerminal& t = bed_.terminal();
  EXPECT_EQ(t.waits().at(exists).TextAt(11, 31, 10), "SMITH JOHN");
  EXPECT_EQ(t.waits().at(exists).TextAt(12, 31, 3), "ACC");
  EXPECT_EQ(t.waits().at(exists).TextAt(13, 31, 14), "I   [Inactive]");
  EXPECT_EQ(t.waits().at(exists).TextAt(14, 31, 5), "first");
  EXPECT_EQ(t.waits().at(exists).TextAt(15, 31, 6), "second");
  EXPECT_EQ(t.waits().at(exists).TextAt(23, 64, 13), "Press [Enter]");
  // After the pause an empty form.
  EXPECT_EQ(t.waits().at(exists + 1).TextAt(10, 31, 9), "   0  - 1");
  EXPECT_EQ(t.waits().at(exists + 1).TextAt(11, 31, 10), std::string(10, ' '));
  EXPECT_EQ(bed_.Members(), std::vector<MemberRecord>{stored});
  EXPECT_TRUE(bed_.clock().messages().empty());
}

// Only the member ID is checked for existence, so a second member with the same name is written.
TEST_F(AddMemberTest, SecondMemberWithTheSameNameIsAdded) {
  bed_.AddMember(Member("00011", "SMITH JOHN"));
  Run("5<Enter>2<Enter>Smith John<Enter><Enter><Enter><Enter><Enter>s<Enter>" +
      std::string(kQuitAdd));
  EXPECT_EQ(bed_.Members(), (std::vector<MemberRecord>{Member("00011", "SMITH JOHN"),
                                                       Member("00052", "SMITH JOHN")}));
  EXPECT_EQ(bed_.clock().messages(), std::vector<std::string>{"Member Added!"});
}

// Status "x" is refused with the legend "A=Active, I=Inactive". The status field is then entered
// again, and the lowercase "i" is stored as "I".
TEST_F(AddMemberTest, StatusOtherThanAOrIIsRefused) {
  Run("5<Enter>2<Enter>ng<Enter><Enter>x<Enter><Enter>i<Enter><Enter><Enter>s<Enter>" +
      std::string(kQuitAdd));
  const int refused = Wait("A=Active, I=Inactive", 23, 3);
  EXPECT_EQ(bed_.terminal().waits().at(refused).TextAt(13, 31, 14), "x             ");
  // The same field again, with the legend back.
  EXPECT_EQ(bed_.terminal().waits().at(refused + 1).TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(bed_.terminal().waits().at(refused + 1).cursor(), std::make_pair(13, 31));
  EXPECT_EQ(bed_.Members(), std::vector<MemberRecord>{Member("00052", "NG", "I")});
}

TEST_F(AddMemberTest, ReviseGoesBackToCommentTwoAndF1OnThroughTheFields) {
  // R at the save prompt, then F1 from comment 2 and comment 1 to the status.
  Run("5<Enter>2<Enter>ng<Enter><Enter><Enter><Enter><Enter>r<Enter><F1><F1>i<Enter><Enter>"
      "late<Enter>s<Enter>" +
      std::string(kQuitAdd));
  // The first field legend after the save prompt is the first wait after R.
  const int revise = Wait("F1=PREV-F   F4=QUIT", 23, 3, Wait("Save Member?  S=Save, R=Revise", 23, 3));
  EXPECT_EQ(bed_.terminal().waits().at(revise).cursor(), std::make_pair(15, 31));
  EXPECT_EQ(bed_.terminal().waits().at(revise + 1).cursor(), std::make_pair(14, 31));
  EXPECT_EQ(bed_.terminal().waits().at(revise + 2).cursor(), std::make_pair(13, 31));
  EXPECT_EQ(bed_.Members(), std::vector<MemberRecord>{Member("00052", "NG", "I", "", "", "late")});
}

// Esc on the account field, then R, resumes that same field. F4 then Q quits with return code 0
// and writes nothing.
TEST_F(AddMemberTest, QuitWritesNothingAndResumeReturnsToTheSameField) {
  EXPECT_EQ(Run("5<Enter>2<Enter>smith<Enter><Esc>r<Enter><F4>Q<Enter>"), 0);
  const int quit = Wait("Quit ADD?  Q=Quit, R=Resume", 23, 3);
  // The cursor stops at column 31, the column the add cycle gives its quit prompt.
  EXPECT_EQ(bed_.terminal().waits().at(quit).cursor(), std::make_pair(23, 31));
  // R and Enter: the account number field again, with the legend.
  EXPECT_EQ(bed_.terminal().waits().at(quit + 2).TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
  EXPECT_EQ(bed_.terminal().waits().at(quit + 2).cursor(), std::make_pair(12, 31));
  EXPECT_TRUE(bed_.Members().empty());
}

// F1 and Up on the first field both leave the cursor on it. Enter with number 0 is refused, and
// after the pause the cursor is back on the number field.
TEST_F(AddMemberTest, MemberNumberZeroIsRefusedAndF1StaysOnTheFirstField) {
  Run("<F1><Up><Enter><Enter>" + std::string(kQuitAdd));
  const shared::TestTerminal& t = bed_.terminal();
  EXPECT_EQ(t.waits().at(1).cursor(), std::make_pair(10, 31));
  EXPECT_EQ(t.waits().at(2).cursor(), std::make_pair(10, 31));
  EXPECT_EQ(t.waits().at(3).TextAt(23, 3, 17), "Must Not Be Zero!");
  EXPECT_EQ(t.waits().at(4).cursor(), std::make_pair(10, 31));
}

// Each row fails the first member-file operation of one kind with the given status. It expects the
// fatal message-line text, with the code made of the status's two characters. A read status of 39
// is not "not found", so the existence check treats it as fatal.
TEST(AddMemberFatalTest, MemberFileFailuresAreFatal) {
  struct Row {
    testing::FatalCase fatal;
    const char* keys;
  };
  const Row kRows[] = {
      {{"write", "MEMBER.DAT", FileOp::kWrite, 1, FileStatus('3', '0'),
        "MEMBER FILE WRITE ERROR = 30"},
       "5<Enter>2<Enter>ng<Enter><Enter><Enter><Enter><Enter>s<Enter>"},
      {{"existence check", "MEMBER.DAT", FileOp::kRead, 1, FileStatus('3', '9'),
        "MEMBER FILE READ ERROR = 39"},
       "5<Enter>2<Enter>"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.fatal.what);
    // Each row gets a fresh bed, so no fault or record carries over from one row to the next.
    TestBed bed;
    ExpectFatalInScreen(bed, row.fatal, kAdd, row.keys);
  }
}

}  // namespace
}  // namespace members
