// End-to-end tests of VORNGS04 in a pseudo-terminal: adding members, searching and paging
// by ID and by name, deleting with the member's rounds, and what each leaves in the files.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "members/test_bed.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/work_dir.h"

namespace members {
namespace {

using e2e::Acknowledge;
using e2e::Answer;
using e2e::PtyProgram;
using testing::Member;
using testing::Round;

constexpr std::string_view kFieldLegend = "F1=PREV-F   F4=QUIT ";
constexpr std::string_view kBrowseLegend =
    "F1=PREV-R   F2=NEXT-R   F4=QUIT   F5=MODIFY   F6=DELETE ";

// The record's text as it stands in the data file, used both to load files and to compare what
// Dump returns, so expected lines match the stored layout character for character.
std::string Line(const shared::MemberRecord& member) { return member.Format(); }
std::string Line(const shared::RoundRecord& round) { return round.Format(); }

// Each test gets a new working directory prepared by InitReady, and Start runs VORNGS04 there with
// the switch list given.
class MembersE2eTest : public ::testing::Test {
 protected:
  MembersE2eTest() { dir_.InitReady(); }

  // The switch lists used here are "(+1+5)" for adding, "(+2+5)" for browsing by ID and "(+3+5)"
  // for browsing by name; the last test shows that "(+1)" alone is refused with code 9.
  std::unique_ptr<PtyProgram> Start(const char* switches) {
    return e2e::StartChild("VORNGS04", switches, dir_.path());
  }
  // Load adds these lines to what the file holds: MemberWithoutRoundsShowsZero loads a fourth
  // member over the fixture's three, and after its delete three remain.
  void LoadMembers(const std::vector<shared::MemberRecord>& members) {
    std::vector<std::string> lines;
    for (const auto& m : members) lines.push_back(Line(m));
    dir_.Load("MEMBER.DAT", lines);
  }
  void LoadRounds(const std::vector<shared::RoundRecord>& rounds) {
    std::vector<std::string> lines;
    for (const auto& r : rounds) lines.push_back(Line(r));
    dir_.Load("GOLFSTAT.DAT", lines);
  }

  // Once the cursor is at (line, col): types |text| and Enter.
  static void Field(PtyProgram& p, int line, int col, std::string_view text) {
    ASSERT_TRUE(p.WaitForCursor(line, col));
    p.Type(text);
    p.Enter();
  }
  // The add form from the member number to the save prompt.
  static void FillAddForm(PtyProgram& p, std::string_view number, std::string_view suffix,
                          std::string_view name, std::string_view account = "",
                          std::string_view status = "", std::string_view comment_1 = "",
                          std::string_view comment_2 = "") {
    Field(p, 10, 31, number);
    Field(p, 10, 39, suffix);
    Field(p, 11, 31, name);
    Field(p, 12, 31, account);
    Field(p, 13, 31, status);
    Field(p, 14, 31, comment_1);
    Field(p, 15, 31, comment_2);
  }
  // Esc and Q at the quit prompt of the add form or the search; the program ends with 0.
  static void Quit(PtyProgram& p, std::string_view prompt) {
    ASSERT_TRUE(p.WaitFor(kFieldLegend, 23, 3));
    p.Esc();
    ASSERT_TRUE(Answer(p, prompt, "q"));
    EXPECT_EQ(p.WaitExit(), 0);
  }
  // A search by member ID in the criteria fields.
  static void SearchId(PtyProgram& p, std::string_view number, std::string_view suffix) {
    // Enter on the suffix starts the search; the browse legend means a member was found and is
    // shown.
    Field(p, 10, 31, number);
    Field(p, 10, 39, suffix);
    ASSERT_TRUE(p.WaitFor(kBrowseLegend, 23, 3));
  }
  // The browse key: waits for the browse legend, then presses F|n|.
  static void Browse(PtyProgram& p, int n) {
    ASSERT_TRUE(p.WaitFor(kBrowseLegend, 23, 3));
    ASSERT_TRUE(p.WaitForCursor(23, 60));
    p.F(n);
  }

  e2e::WorkDir dir_;
};

TEST_F(MembersE2eTest, AddShowsTheFormAndStoresTheMember) {
  auto p = Start("(+1+5)");
  ASSERT_TRUE(p->WaitForLines({
      "║                             *** ADD A MEMBER ***                             ║",
      "║                                                                              ║",
      "║                MEMBER ID  :    0  - 1                                        ║",
      "║                MEMBER NAME:                                                  ║",
      "║                ACCOUNT NBR:                                                  ║",
      "║                STATUS     : A   [Active]                                     ║",
      "║                COMMENT 1  :                                                  ║",
      "║                COMMENT 2  :                                                  ║",
  }, 8));
  EXPECT_EQ(p->Line(5), "║   COURSE: PINE VALLEY                 GROUP: SATURDAY GROUP                  ║");
  // The name is typed in lower case to show it is stored and shown in upper case.
  FillAddForm(*p, "5", "2", "smith john", "AC-1", "", "Likes Mornings", "Cart");
  ASSERT_TRUE(p->WaitFor("Save Member?  S=Save, R=Revise", 23, 3));
  // Member 5, suffix 2: the number right-aligned in its four columns.
  EXPECT_EQ(p->TextAt(10, 31, 9), "   5  - 2");
  EXPECT_EQ(p->TextAt(11, 31, 10), "SMITH JOHN");
  // In "   5  - 2" at column 31 the digit 5 sits at column 34 and the dash at 37: the entered
  // value is emphasised, the separator is not.
  EXPECT_TRUE(p->CellAt(10, 34).bold);
  EXPECT_FALSE(p->CellAt(10, 37).bold);
  EXPECT_TRUE(p->WaitForCursor(23, 34));
  // The mark makes WaitShown accept "Member Added!" only if it is drawn after this point, not if
  // it is left over from earlier output.
  const PtyProgram::Mark saving = p->MarkNow();
  p->Type("s");
  p->Enter();
  ASSERT_TRUE(p->WaitShown("Member Added!", 23, 3, saving));
  // After a save the form returns to 0 - 1 for the next member.
  ASSERT_TRUE(p->WaitFor("   0  - 1", 10, 31));
  Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
  // Number 5 and suffix 2 give the five-digit ID "00052" (four digits, then the suffix); the blank
  // status was stored as A.
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"),
            std::vector<std::string>{
                Line(Member("00052", "SMITH JOHN", "A", "AC-1", "Likes Mornings", "Cart"))});
}

// A name typed with accents is kept as its ASCII letters in every locale: under LANG=C a
// terminal still sends UTF-8 (two bytes for ü), and a Latin-1 terminal sends one byte.
TEST_F(MembersE2eTest, AccentedLettersAreTypedAsTheirAsciiLettersInAnyLocale) {
  struct Case {
    const char* locale;
    const char* typed;
  };
  // The same name sent as UTF-8 under two locales and as single bytes under the C locale.
  const Case cases[] = {
      {"C.UTF-8", "M\xc3\xbcller Zo\xc3\xab"},
      {"C", "M\xc3\xbcller Zo\xc3\xab"},
      {"C", "M\xfcller Zo\xeb"},
  };
  std::vector<std::string> stored;
  // Each case adds a different member, 00011, 00021 and 00031, so all three records must remain at
  // the end.
  int number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.typed);
    e2e::ChildOptions options;
    // Both variables are set so that the child's locale is the one named, whatever the test
    // runner's environment holds.
    options.env = {{"LANG", c.locale}, {"LC_ALL", c.locale}};
    auto p = e2e::StartChild("VORNGS04", "(+1+5)", dir_.path(), options);
    ASSERT_NE(p, nullptr);
    // The keys after the name all arrive: none is taken into a letter or lost.
    FillAddForm(*p, std::to_string(number), "1", c.typed, "AC-1");
    ASSERT_TRUE(p->WaitFor("Save Member?  S=Save, R=Revise", 23, 3));
    // Eleven columns include the one after the name: a blank there shows that no byte of the
    // accented letters became an extra character.
    EXPECT_EQ(p->TextAt(11, 31, 11), "MULLER ZOE ");
    EXPECT_EQ(p->TextAt(12, 31, 5), "AC-1 ");
    // No bell means no key was refused along the way.
    EXPECT_EQ(p->bells(), 0);
    const PtyProgram::Mark saving = p->MarkNow();
    p->Type("s");
    p->Enter();
    ASSERT_TRUE(p->WaitShown("Member Added!", 23, 3, saving));
    Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
    stored.push_back(
        Line(Member("000" + std::to_string(number) + "1", "MULLER ZOE", "A", "AC-1", "", "")));
    ++number;
  }
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"), stored);
}

// A suffix of 0 is refused with a message and the field is set back to 1, so a following bare
// Enter keeps 1 and the member is stored as 00051.
TEST_F(MembersE2eTest, SuffixZeroIsResetToOne) {
  auto p = Start("(+1+5)");
  Field(*p, 10, 31, "5");
  Field(*p, 10, 39, "0");
  ASSERT_TRUE(p->WaitFor("Must Not Be Zero!", 23, 3));
  EXPECT_EQ(p->TextAt(10, 39, 1), "1");
  ASSERT_TRUE(Acknowledge(*p, "Must Not Be Zero!"));
  ASSERT_TRUE(p->WaitFor(kFieldLegend, 23, 3));
  Field(*p, 10, 39, "");
  Field(*p, 11, 31, "jones");
  for (int col : {12, 13, 14, 15}) Field(*p, col, 31, "");
  ASSERT_TRUE(Answer(*p, "Save Member?  S=Save, R=Revise", "S"));
  Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"), std::vector<std::string>{Line(Member("00051", "JONES"))});
}

// An ID already in the file fills the form from the stored record, status with its word, then
// clears it once the message is acknowledged; the file's text must be unchanged.
TEST_F(MembersE2eTest, ExistingMemberIdIsShownAndNothingIsWritten) {
  LoadMembers({Member("00052", "SMITH JOHN", "I", "ACC", "first", "second")});
  const std::vector<std::string> before = dir_.Dump("MEMBER.DAT");
  auto p = Start("(+1+5)");
  Field(*p, 10, 31, "5");
  Field(*p, 10, 39, "2");
  ASSERT_TRUE(p->WaitFor("Member Already Exists!", 23, 3));
  EXPECT_EQ(p->TextAt(11, 31, 10), "SMITH JOHN");
  EXPECT_EQ(p->TextAt(13, 31, 14), "I   [Inactive]");
  EXPECT_EQ(p->TextAt(15, 31, 6), "second");
  ASSERT_TRUE(Acknowledge(*p, "Member Already Exists!"));
  ASSERT_TRUE(p->WaitFor("   0  - 1", 10, 31));
  EXPECT_TRUE(p->WaitFor("          ", 11, 31));
  Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"), before);
}

// Only the ID has to be unique: a second SMITH JOHN is stored, and Dump lists the two in ID order.
TEST_F(MembersE2eTest, SecondMemberWithTheSameNameIsAdded) {
  LoadMembers({Member("00011", "SMITH JOHN")});
  auto p = Start("(+1+5)");
  FillAddForm(*p, "5", "2", "Smith John");
  ASSERT_TRUE(Answer(*p, "Save Member?  S=Save, R=Revise", "s"));
  Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"),
            (std::vector<std::string>{Line(Member("00011", "SMITH JOHN")),
                                      Line(Member("00052", "SMITH JOHN"))}));
}

TEST_F(MembersE2eTest, StatusXIsRefusedAndReviseReturnsToCommentTwo) {
  auto p = Start("(+1+5)");
  Field(*p, 10, 31, "5");
  Field(*p, 10, 39, "2");
  Field(*p, 11, 31, "ng");
  Field(*p, 12, 31, "");
  Field(*p, 13, 31, "x");
  ASSERT_TRUE(p->WaitFor("A=Active, I=Inactive", 23, 3));
  EXPECT_EQ(p->TextAt(13, 31, 14), "x             ");
  ASSERT_TRUE(Acknowledge(*p, "A=Active, I=Inactive"));
  Field(*p, 13, 31, "i");
  ASSERT_TRUE(p->WaitFor("I   [Inactive]", 13, 31));
  Field(*p, 14, 31, "");
  Field(*p, 15, 31, "");
  ASSERT_TRUE(Answer(*p, "Save Member?  S=Save, R=Revise", "R"));
  ASSERT_TRUE(p->WaitFor(kFieldLegend, 23, 3));
  Field(*p, 15, 31, "late");
  ASSERT_TRUE(Answer(*p, "Save Member?  S=Save, R=Revise", "s"));
  Quit(*p, "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(dir_.Dump("MEMBER.DAT"),
            std::vector<std::string>{Line(Member("00052", "NG", "I", "", "", "late"))});
}

// Esc on the account field, after the name, with Q at the quit prompt leaves MEMBER.DAT with no
// record.
TEST_F(MembersE2eTest, EscThenQWritesNothing) {
  auto p = Start("(+1+5)");
  Field(*p, 10, 31, "5");
  Field(*p, 10, 39, "2");
  Field(*p, 11, 31, "smith");
  ASSERT_TRUE(p->WaitForCursor(12, 31));
  p->Esc();
  ASSERT_TRUE(Answer(*p, "Quit ADD?  Q=Quit, R=Resume", "Q"));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(dir_.Dump("MEMBER.DAT").empty());
}

// In member ID order; name order: ADAMS (00111), BAKER (00061), SMITH (00052), SMITH
// (00072), ZULU (12311).
const std::vector<shared::MemberRecord> kClub = {
    Member("00052", "SMITH JOHN"), Member("00061", "BAKER BOB"), Member("00072", "SMITH JOHN"),
    Member("00111", "ADAMS ANN"),  Member("12311", "ZULU ZED", "I"),
};

// "smi" finds the first name not before it, SMITH JOHN 00052; F2 goes on to the other SMITH JOHN
// (00072), then ZULU ZED, whose ID 12311 shows as "1231  - 1". F4 returns to the criteria, where
// Esc gives the quit prompt.
TEST_F(MembersE2eTest, NameSearchOfAFewLettersBrowsesOnInNameOrder) {
  LoadMembers(kClub);
  auto p = Start("(+3+5)");
  ASSERT_TRUE(p->WaitFor(">>> BROWSE MEMBERS BY NAME <<<", 8, 27));
  ASSERT_TRUE(p->WaitFor("[Please Enter Search Criteria At Cursor]", 19, 21));
  Field(*p, 11, 31, "smi");
  ASSERT_TRUE(p->WaitFor(kBrowseLegend, 23, 3));
  EXPECT_EQ(p->TextAt(10, 31, 9), "   5  - 2");
  EXPECT_EQ(p->TextAt(11, 31, 10), "SMITH JOHN");
  Browse(*p, 2);
  ASSERT_TRUE(p->WaitFor("   7  - 2", 10, 31));  // the equal name next
  Browse(*p, 2);
  ASSERT_TRUE(p->WaitFor("1231  - 1", 10, 31));
  EXPECT_TRUE(p->WaitFor("I   [Inactive]", 13, 31));
  // F2 on the last member: the message, then the same member again.
  Browse(*p, 2);
  ASSERT_TRUE(Acknowledge(*p, "No More Records In The Direction You Are Going!"));
  ASSERT_TRUE(p->WaitFor(kBrowseLegend, 23, 3));
  EXPECT_EQ(p->TextAt(10, 31, 9), "1231  - 1");
  Browse(*p, 4);
  Quit(*p, "Quit BROWSE?  Q=Quit, R=Resume");
}

// An empty name starts at the first name in order, ADAMS ANN; F1 there gives the message and keeps
// her shown.
TEST_F(MembersE2eTest, BlankNameStartsAtTheFirstAndF1ThereShowsItAgain) {
  LoadMembers(kClub);
  auto p = Start("(+3+5)");
  Field(*p, 11, 31, "");
  ASSERT_TRUE(p->WaitFor(kBrowseLegend, 23, 3));
  EXPECT_EQ(p->TextAt(11, 31, 9), "ADAMS ANN");
  Browse(*p, 1);
  ASSERT_TRUE(Acknowledge(*p, "No More Records In The Direction You Are Going!"));
  ASSERT_TRUE(p->WaitFor(kBrowseLegend, 23, 3));
  EXPECT_EQ(p->TextAt(11, 31, 9), "ADAMS ANN");
  Browse(*p, 2);
  ASSERT_TRUE(p->WaitFor("BAKER BOB", 11, 31));
  Browse(*p, 4);
  Quit(*p, "Quit BROWSE?  Q=Quit, R=Resume");
}

// A name after every stored name finds nothing; the cursor goes back to the name field for another
// try.
TEST_F(MembersE2eTest, NameBeyondTheLastAsksAgain) {
  LoadMembers(kClub);
  auto p = Start("(+3+5)");
  Field(*p, 11, 31, "zzz");
  ASSERT_TRUE(Acknowledge(*p, "No Records Found Meeting Search Criteria!"));
  ASSERT_TRUE(p->WaitFor(kFieldLegend, 23, 3));
  ASSERT_TRUE(p->WaitForCursor(11, 31));
  Quit(*p, "Quit BROWSE?  Q=Quit, R=Resume");
}

class MemberDeleteE2eTest : public MembersE2eTest {
 protected:
  // Three members, and five rounds of which three belong to 00052: one on 20240101 and rounds 1
  // and 2 on 20240315.
  MemberDeleteE2eTest() {
    LoadMembers({Member("00051", "AARON"), Member("00052", "SMITH"), Member("00053", "TAYLOR")});
    LoadRounds({Round("00051", "20240101"), Round("00052", "20240101"),
                Round("00052", "20240315", "1"), Round("00052", "20240315", "2"),
                Round("00053", "20240101")});
  }
  // F6 and Y on the member shown.
  static void Delete(PtyProgram& p) {
    Browse(p, 6);
    ASSERT_TRUE(p.WaitFor("WARNING", 18, 37));
    EXPECT_TRUE(p.WaitFor("All Golf Rounds For This Member Will", 19, 25));
    EXPECT_TRUE(p.WaitFor("Be Deleted Along With This Member Record!", 20, 23));
    ASSERT_TRUE(Answer(p, "Delete This Record? (Y/N): ", "y"));
  }
  // Member 00052 deleted up to "DONE!" and its pause; null when a screen did not come.
  std::unique_ptr<PtyProgram> StartDeletingSmith() {
    auto p = Start("(+2+5)");
    SearchId(*p, "5", "2");
    Delete(*p);
    // The screen is logged so a failure shows where the program stopped.
    if (!p->WaitFor("DONE!", 23, 54) || !p->WaitFor("Press [Enter]", 23, 64)) {
      ADD_FAILURE() << p->FormatScreen();
      return nullptr;
    }
    return p;
  }
  // The files once member 00052 and its three rounds are deleted.
  void ExpectSmithAndItsRoundsGone() {
    EXPECT_EQ(dir_.Dump("MEMBER.DAT"),
              (std::vector<std::string>{Line(Member("00051", "AARON")),
                                        Line(Member("00053", "TAYLOR"))}));
    EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"),
              (std::vector<std::string>{Line(Round("00051", "20240101")),
                                        Line(Round("00053", "20240101"))}));
  }
};

TEST_F(MemberDeleteE2eTest, DeletesTheMemberWithItsThreeRounds) {
  auto p = Start("(+2+5)");
  SearchId(*p, "5", "2");
  Delete(*p);
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  // The count of the three rounds deleted, right-aligned after the label.
  EXPECT_EQ(p->TextAt(23, 3, 28), "Golf Rounds Deleted:       3");
  // The warning is cleared before the count is shown.
  EXPECT_EQ(p->TextAt(18, 37, 7), "       ");
  const PtyProgram::Mark acknowledged = p->MarkNow();
  ASSERT_TRUE(Acknowledge(*p, "Golf Rounds Deleted:"));
  ASSERT_TRUE(p->WaitShown("Member Deleted!", 23, 3, acknowledged));
  // The member's data stays; it can no longer be modified; F4 ends the program.
  ASSERT_TRUE(p->WaitFor(kBrowseLegend, 23, 3));
  EXPECT_EQ(p->TextAt(10, 31, 9), "   5  - 2");
  EXPECT_EQ(p->TextAt(11, 31, 5), "SMITH");
  // The deleted member stays on screen, but F5 on it is refused.
  Browse(*p, 5);
  ASSERT_TRUE(Acknowledge(*p, "Record Deleted - Can Not Modify!"));
  // After a delete F4 ends the program instead of returning to the search.
  Browse(*p, 4);
  EXPECT_EQ(p->WaitExit(), 0);
  ExpectSmithAndItsRoundsGone();
}

// VANCE is added to the fixture's members with no rounds; after the delete the fixture's three
// members and five rounds are all still there.
TEST_F(MemberDeleteE2eTest, MemberWithoutRoundsShowsZero) {
  dir_.Load("MEMBER.DAT", {Line(Member("00071", "VANCE"))});
  auto p = Start("(+2+5)");
  SearchId(*p, "7", "1");
  Delete(*p);
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 28), "Golf Rounds Deleted:       0");
  ASSERT_TRUE(Acknowledge(*p, "Golf Rounds Deleted:"));
  Browse(*p, 4);
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.Dump("MEMBER.DAT").size(), 3u);
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT").size(), 5u);
}

// Q at "Quit MODIFY?" on another member puts F4 back to returning to the search criteria, unlike
// the test above.
TEST_F(MemberDeleteE2eTest, QuitModifyAfterADeleteLetsF4ReturnToTheSearch) {
  auto p = Start("(+2+5)");
  SearchId(*p, "5", "2");
  Delete(*p);
  ASSERT_TRUE(Acknowledge(*p, "Golf Rounds Deleted:"));
  Browse(*p, 2);
  ASSERT_TRUE(p->WaitFor("TAYLOR", 11, 31));
  Browse(*p, 5);
  ASSERT_TRUE(p->WaitForCursor(11, 31));
  p->Esc();
  ASSERT_TRUE(Answer(*p, "Quit MODIFY?  Q=Quit, R=Resume", "q"));
  Browse(*p, 4);
  ASSERT_TRUE(p->WaitFor("[Please Enter Search Criteria At Cursor]", 19, 21));
  Quit(*p, "Quit BROWSE?  Q=Quit, R=Resume");
}

TEST_F(MemberDeleteE2eTest, DeletingTheOnlyMemberThenF2EndsTheProgram) {
  // A separate directory so that the deleted member is the only one in the file.
  e2e::WorkDir only;
  only.InitReady();
  only.Load("MEMBER.DAT", {Line(Member("00052", "SMITH"))});
  only.Load("GOLFSTAT.DAT", {Line(Round("00052", "20240101"))});
  auto p = e2e::StartChild("VORNGS04", "(+2+5)", only.path());
  ASSERT_NE(p, nullptr);
  SearchId(*p, "5", "2");
  Delete(*p);
  ASSERT_TRUE(Acknowledge(*p, "Golf Rounds Deleted:"));
  Browse(*p, 2);
  // With no member left, F2 finds nothing, then the program reports the empty file and ends with
  // 0.
  ASSERT_TRUE(Acknowledge(*p, "No More Records In The Direction You Are Going!"));
  ASSERT_TRUE(Acknowledge(*p, "No Members Now Exist In The File!"));
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(only.Dump("MEMBER.DAT").empty());
  EXPECT_TRUE(only.Dump("GOLFSTAT.DAT").empty());
}

TEST_F(MemberDeleteE2eTest, KilledAtDoneLeavesNeitherTheMemberNorItsRounds) {
  auto p = StartDeletingSmith();
  ASSERT_NE(p, nullptr);
  // The kill comes while "DONE!" waits for Enter; the files must already be without the member and
  // its rounds, so both deletes are written before that pause.
  kill(p->pid(), SIGKILL);
  // The harness reports a child killed by a signal as 128 plus the signal number.
  EXPECT_EQ(p->WaitExit(), 128 + SIGKILL);
  ExpectSmithAndItsRoundsGone();
}

TEST_F(MemberDeleteE2eTest, AnotherProgramWritesTheRoundFileWhileDoneWaits) {
  auto p = StartDeletingSmith();
  ASSERT_NE(p, nullptr);
  // A round saved by another program while "DONE!" waits for its key.
  dir_.Load("GOLFSTAT.DAT", {Line(Round("00053", "20240202"))});
  ASSERT_TRUE(Acknowledge(*p, "Golf Rounds Deleted:"));
  Browse(*p, 4);
  EXPECT_EQ(p->WaitExit(), 0);
  // The round added during the pause is still there after the program ends, beside the two that
  // were left.
  EXPECT_EQ(dir_.Dump("GOLFSTAT.DAT"),
            (std::vector<std::string>{Line(Round("00051", "20240101")),
                                      Line(Round("00053", "20240101")),
                                      Line(Round("00053", "20240202"))}));
}

TEST_F(MembersE2eTest, RefusedWithoutTheLaunchMarkerAfterItsOwnStartUp) {
  {
    auto p = Start("(+1)");
    EXPECT_EQ(p->WaitExit(), 9);
    EXPECT_EQ(e2e::RightTrimmed(p->Line(24)), "ILLEGAL EXECUTION OF VORNGS04.EXE!");
    EXPECT_EQ(p->bells(), 0);
  }
  // Without DATE.CTL its own start-up failure comes first and waits for a key.
  std::remove(dir_.File("DATE.CTL").c_str());
  // With DATE.CTL removed, even an empty switch list fails first on reading the date, then waits
  // for a key before ending with 9.
  auto p = Start("()");
  ASSERT_TRUE(p->WaitFor("DATE READ ERROR = 35", 24, 1));
  p->Type("x");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
}

}  // namespace
}  // namespace members
