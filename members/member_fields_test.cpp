// Tests of the member form's entry fields: their checks, how each ending key is reported,
// the field cursor arithmetic and the answer prompts.
#include "members/member_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "members/test_bed.h"

namespace members {
namespace {

using shared::MemberRecord;
using shared::TestTerminal;

// Each row checks AdvanceFieldCursor's rule of subtracting 0, 1 or 2, flooring at 0, then adding
// 1. For example, going back from cursor 1 gives 1 - 2 = -1, raised to 0, plus 1 = 1, so the first
// field is kept. Nothing caps the cursor above: kNext from 7 gives 8, and the caller's loop range
// decides what that means.
TEST(FieldCursorTest, MovesOnStaysAndGoesBackButNotBeforeTheFirstField) {
  struct Row {
    int cursor;
    FieldMove move;
    int expected;
  };
  static constexpr Row kRows[] = {
      {1, FieldMove::kNext, 2},     {7, FieldMove::kNext, 8},     {1, FieldMove::kSame, 1},
      {5, FieldMove::kSame, 5},     {5, FieldMove::kPrevious, 4}, {2, FieldMove::kPrevious, 1},
      {1, FieldMove::kPrevious, 1},
  };
  // The streamed cursor and move number name the failing row, since one EXPECT covers the whole
  // table.
  for (const Row& row : kRows) {
    EXPECT_EQ(AdvanceFieldCursor(row.cursor, row.move), row.expected)
        << "cursor " << row.cursor << " move " << static_cast<int>(row.move);
  }
}

// Every entry row starts from this member: parsed from empty text, then number 0000, suffix 1 and
// status A. This is why an untouched number still shows "   0" after Esc or F3.
MemberRecord Blank() {
  MemberRecord member = MemberRecord::Parse("");
  member.member_number = "0000";
  member.member_suffix = "1";
  member.member_status = "A";
  return member;
}

// Thirty blanks, the stored width of a name or comment, expected where the name was left all
// blank.
constexpr char kBlank30[] = "                              ";

// Adapts EnterMemberName to the FieldEntry signature, so the blank-allowed case fits in the same
// table as kDetailFields[0], which refuses a blank name.
Entered NameBlankAllowed(platform::Terminal& terminal, MemberRecord* member) {
  return EnterMemberName(terminal, member, /*blank_allowed=*/true);
}

// Each row runs one entry over a scripted key string. It checks how the entry ended, the stored
// value, what the field or its label shows afterwards and, when a message is given, that a pause
// showed it.
TEST(MemberFieldsTest, ChecksOnEnterAndEndingKeys) {
  struct Row {
    const char* what;
    FieldEntry entry;
    const char* keys;  // the entry's keys, and Enter for the pause after a refusal
    Entered expected;
    // A pointer to member picks the record field to compare, so one loop covers number, suffix,
    // name, account, status and both comments.
    std::string MemberRecord::*field;
    const char* stored;
    int line;  // what the field (or its label) shows afterwards
    int col;
    const char* shown;
    const char* message;  // shown at the pause, "" when none
  };
  // Stored and shown values differ on purpose: "5" is stored as "0005" but shown as "   5". A name
  // ended by F1 stays "smith" because upper-casing happens only on Enter. A refused status keeps
  // "x" but clears its label. Each refused row ends with a second Enter for the pause.
  const Row kRows[] = {
      {"number right-aligned", EnterMemberNumber, "5<Enter>", Entered::kPassed,
       &MemberRecord::member_number, "0005", 10, 31, "   5", ""},
      {"number 0000 refused", EnterMemberNumber, "000<Enter><Enter>", Entered::kRefused,
       &MemberRecord::member_number, "0000", 10, 31, "   0", "Must Not Be Zero!"},
      {"number kept on F1", EnterMemberNumber, "12<F1>", Entered::kPrevious,
       &MemberRecord::member_number, "0012", 10, 31, "  12", ""},
      {"number, previous-field key", EnterMemberNumber, "<Up>", Entered::kPrevious,
       &MemberRecord::member_number, "0000", 10, 31, "   0", ""},
      {"number, Esc", EnterMemberNumber, "<Esc>", Entered::kQuitKey,
       &MemberRecord::member_number, "0000", 10, 31, "   0", ""},
      {"number, F4", EnterMemberNumber, "9999<F4>", Entered::kQuitKey,
       &MemberRecord::member_number, "9999", 10, 31, "9999", ""},
      {"number, F3", EnterMemberNumber, "<F3>", Entered::kOtherKey,
       &MemberRecord::member_number, "0000", 10, 31, "   0", ""},
      {"suffix 0 reset to 1", EnterMemberSuffix, "0<Enter><Enter>", Entered::kRefused,
       &MemberRecord::member_suffix, "1", 10, 39, "1", "Must Not Be Zero!"},
      {"suffix", EnterMemberSuffix, "2<Enter>", Entered::kPassed, &MemberRecord::member_suffix,
       "2", 10, 39, "2", ""},
      {"name upper case", kDetailFields[0], "smith john<Enter>", Entered::kPassed,
       &MemberRecord::member_name, "SMITH JOHN                    ", 11, 31, "SMITH JOHN", ""},
      {"blank name refused", kDetailFields[0], "<Enter><Enter>", Entered::kRefused,
       &MemberRecord::member_name, kBlank30, 11, 31, "          ",
       "Must Not Be Blank!"},
      {"blank name allowed", NameBlankAllowed, "<Enter>", Entered::kPassed,
       &MemberRecord::member_name, kBlank30, 11, 31, "          ", ""},
      {"name on F1 as typed", kDetailFields[0], "smith<F1>", Entered::kPrevious,
       &MemberRecord::member_name, "smith                         ", 11, 31, "smith", ""},
      {"account as typed", kDetailFields[1], "Ab-12<Enter>", Entered::kPassed,
       &MemberRecord::account_number, "Ab-12   ", 12, 31, "Ab-12   ", ""},
      {"status i", kDetailFields[2], "i<Enter>", Entered::kPassed, &MemberRecord::member_status,
       "I", 13, 31, "I   [Inactive]", ""},
      {"status a", kDetailFields[2], "a<Enter>", Entered::kPassed, &MemberRecord::member_status,
       "A", 13, 31, "A   [Active]  ", ""},
      {"status x refused", kDetailFields[2], "x<Enter><Enter>", Entered::kRefused,
       &MemberRecord::member_status, "x", 13, 31, "x             ", "A=Active, I=Inactive"},
      {"comment 1 as typed", kDetailFields[3], "Likes Mornings<Enter>", Entered::kPassed,
       &MemberRecord::comment_1, "Likes Mornings                ", 14, 31, "Likes Mornings", ""},
      {"comment 2 on F2", kDetailFields[4], "x<F2>", Entered::kOtherKey, &MemberRecord::comment_2,
       "x                             ", 15, 31, "x ", ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    TestTerminal terminal;
    terminal.Script(row.keys);
    MemberRecord member = Blank();
    EXPECT_EQ(row.entry(terminal, &member), row.expected);
    EXPECT_EQ(member.*row.field, row.stored);
    // Only as many columns as the expected text are read, so "x " for comment 2 checks just the
    // first two cells.
    EXPECT_EQ(terminal.TextAt(row.line, row.col, static_cast<int>(std::string(row.shown).size())),
              row.shown);
    // No keys left proves the entry, plus the pause after a refusal, used exactly the scripted
    // keys, neither stopping early nor waiting for more.
    EXPECT_EQ(terminal.keys_left(), 0u);
    if (*row.message != '\0') {
      EXPECT_GE(terminal.FindWait(row.message, 23, 3), 0);
      // After the pause the legend is back on the message line.
      EXPECT_EQ(terminal.TextAt(23, 3, 19), "F1=PREV-F   F4=QUIT");
    }
  }
}

// x is refused as not in "QR", q ended by F1 counts as no answer, and a bare Enter gives none.
// Only r ended by Enter is accepted, returned as R. The first pause shows the prompt at 23, 3 with
// the cursor at the answer column 31.
TEST(AskAnswerTest, RepeatsUntilAnAnswerEndedByEnter) {
  TestTerminal terminal;
  // A wrong letter, a right one ended by F1, an empty answer, then r.
  terminal.Script("x<Enter>q<F1><Enter>r<Enter>");
  EXPECT_EQ(AskAnswer(terminal, "Quit ADD?  Q=Quit, R=Resume", 31, "QR"), 'R');
  EXPECT_EQ(terminal.keys_left(), 0u);
  EXPECT_EQ(terminal.waits().at(0).TextAt(23, 3, 27), "Quit ADD?  Q=Quit, R=Resume");
  EXPECT_EQ(terminal.waits().at(0).cursor(), std::make_pair(23, 31));
}

}  // namespace
}  // namespace members
