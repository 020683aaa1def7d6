// The entry fields of the member form and their checks, shared by the add form, the
// search criteria and the modify fields; the field cursor's arithmetic; and the
// one-character answer prompts of the message line.
#pragma once

#include <string>
#include <string_view>

#include "platform/field_entry.h"
#include "platform/terminal.h"
#include "members/member_session.h"
#include "shared/member_file.h"

namespace members {

// Set by Save, Quit and a finished search: the field loop it is in ends.
inline constexpr int kEndOfFields = 98;

enum class FieldMove {
  kNext,      // Enter on a field that passed its check
  kSame,      // a refused value, a function key without a meaning here, R at a quit prompt
  kPrevious,  // F1 or the previous-field key
};

// The field cursor after |move| from |cursor|: 1 is added after subtracting 0, 1 or 2,
// where a result below 0 counts as 0; so going back from field 1 stays on field 1.
int AdvanceFieldCursor(int cursor, FieldMove move);

// How an entry of a form field ended, once its check has run.
enum class Entered {
  kPassed,    // Enter, and the value passed the check
  kRefused,   // Enter, and the check refused the value (message and pause done)
  kPrevious,  // F1 or the previous-field key
  kQuitKey,   // F4 or Esc: the caller asks its quit prompt
  kOtherKey,  // any other function key
};

// The field move for an ending other than kQuitKey.
FieldMove MoveOf(Entered entered);

// Each entry shows the field's current value, lets the user edit it and stores what was
// typed in |member| whichever key ended it; the check runs only on Enter. A refusal shows
// its message, makes the enter pause and writes kFieldLegend again.

// Member number (10, 31; four digits, shown with leading zeros as spaces). Refuses 0000
// with "Must Not Be Zero!".
Entered EnterMemberNumber(platform::Terminal& terminal, shared::MemberRecord* member);
// Member suffix (10, 39; one digit). Refuses 0 with "Must Not Be Zero!", the suffix then
// reset to 1 (and shown so).
Entered EnterMemberSuffix(platform::Terminal& terminal, shared::MemberRecord* member);
// Member name (11, 31; 30 characters). On Enter the name is converted to upper case and
// shown again; an all-blank name is refused with "Must Not Be Blank!" unless |blank_allowed|.
Entered EnterMemberName(platform::Terminal& terminal, shared::MemberRecord* member,
                        bool blank_allowed);
// Member status (13, 31). Enter with A or I in either case stores it in upper case with
// its label; anything else clears the label and is refused with "A=Active, I=Inactive".
// After every ending the status character is shown again.
Entered EnterMemberStatus(platform::Terminal& terminal, shared::MemberRecord* member);
// Account number (12, 31; 8), comment 1 (14, 31; 30), comment 2 (15, 31; 30): any text,
// stored as typed.
Entered EnterAccountNumber(platform::Terminal& terminal, shared::MemberRecord* member);
Entered EnterComment1(platform::Terminal& terminal, shared::MemberRecord* member);
Entered EnterComment2(platform::Terminal& terminal, shared::MemberRecord* member);

// The fields after the member ID, in entry order: name (never blank), account number,
// status, comment 1, comment 2. The add form enters them as fields 3 to 7, modify as 1 to 5.
using FieldEntry = Entered (*)(platform::Terminal& terminal, shared::MemberRecord* member);
extern const FieldEntry kDetailFields[5];

// Writes |prompt| on the message line and repeats a one-character entry at line 23
// |answer_col| until Enter ends it with one of |answers| (upper-case letters; lower case
// counts as upper case). A function key or the previous-field key counts as no answer.
// Returns the answer in upper case.
char AskAnswer(platform::Terminal& terminal, std::string_view prompt, int answer_col,
               std::string_view answers);

// A save prompt ("Save Member?  S=Save, R=Revise"): true on S; R writes kFieldLegend again
// and gives false.
bool AskSave(platform::Terminal& terminal, std::string_view prompt, int answer_col);

// A quit prompt of the add form or the search criteria ("Quit ADD?  Q=Quit, R=Resume").
// Q sets the quit flag to kQuit and gives true; R sets it to kGoOn, writes kFieldLegend
// again and gives false.
bool AskQuit(Session& session, std::string_view prompt, int answer_col);

}  // namespace members
