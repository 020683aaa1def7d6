// The member form's entry fields with their checks, the field cursor and answer prompts.
#include "members/member_fields.h"

#include <algorithm>

#include "members/member_screen.h"
#include "platform/system.h"
#include "shared/screen_frame.h"

namespace members {
namespace {

using platform::Field;
using platform::FieldKind;
using platform::KeyStatus;
using shared::MemberRecord;

constexpr Field kNumberField{10, 31, 4, FieldKind::kNumber, true};
constexpr Field kSuffixField{10, 39, 1, FieldKind::kDigit, true};
constexpr Field kNameField{11, 31, 30, FieldKind::kText, true};
constexpr Field kAccountField{12, 31, 8, FieldKind::kText, true};
constexpr Field kStatusField{13, 31, 1, FieldKind::kText, true};
constexpr Field kComment1Field{14, 31, 30, FieldKind::kText, true};
constexpr Field kComment2Field{15, 31, 30, FieldKind::kText, true};

constexpr std::string_view kMustNotBeZero = "Must Not Be Zero!";
constexpr std::string_view kMustNotBeBlank = "Must Not Be Blank!";
constexpr std::string_view kActiveOrInactive = "A=Active, I=Inactive";

// How a key status ends a field before any check: nothing (Enter) or the ending.
bool EndedByKey(const KeyStatus& key, Entered* entered) {
  // Enter is the only ending that returns false and leaves *entered as the caller set it; callers
  // run their checks only in that case.
  if (key.enter()) return false;
  if (key.function(1) || key.previous_field()) {
    *entered = Entered::kPrevious;
  } else if (key.function(4) || key.esc()) {
    *entered = Entered::kQuitKey;
  } else {
    *entered = Entered::kOtherKey;
  }
  // Every other ending skips the field's checks, so the value stays as edited, unchecked.
  return true;
}

// A refusal: the message, the enter pause and the field legend again.
Entered Refuse(platform::Terminal& terminal, std::string_view message) {
  // Always kRefused, which MoveOf turns into kSame, so the same field is asked again.
  MessageAndPause(terminal, message);
  shared::ShowMessage(terminal, kFieldLegend);
  return Entered::kRefused;
}

// No check: the value is kept as typed whatever key ended it.
Entered EnterText(platform::Terminal& terminal, const Field& field, std::string* value) {
  Entered entered = Entered::kPassed;
  EndedByKey(platform::AcceptField(terminal, field, value), &entered);
  return entered;
}

bool AllBlank(std::string_view text) {
  // Also true for an empty string, so an empty name counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Fits the FieldEntry signature for kDetailFields, where a blank name is never allowed.
Entered EnterRequiredName(platform::Terminal& terminal, MemberRecord* member) {
  return EnterMemberName(terminal, member, /*blank_allowed=*/false);
}

}  // namespace

// The cursor counts fields from 1. For example, from 3, next gives 4, same gives 3 and previous
// gives 2; previous from 1 stays at 1. Same or previous from 0 gives 1.
int AdvanceFieldCursor(int cursor, FieldMove move) {
  const int back = move == FieldMove::kNext ? 0 : move == FieldMove::kSame ? 1 : 2;
  return std::max(cursor - back, 0) + 1;
}

FieldMove MoveOf(Entered entered) {
  switch (entered) {
    case Entered::kPassed:
      return FieldMove::kNext;
    case Entered::kPrevious:
      return FieldMove::kPrevious;
    // kRefused, kQuitKey and kOtherKey all keep the cursor on the same field.
    default:
      return FieldMove::kSame;
  }
}

Entered EnterMemberNumber(platform::Terminal& terminal, MemberRecord* member) {
  // The entry starts from the number as shown, so Enter alone keeps it; the field editor
  // gives it back as four digits.
  std::string value = shared::MemberNumberDisplay(member->member_number);
  const KeyStatus key = platform::AcceptField(terminal, kNumberField, &value);
  member->member_number = value;
  // The number is redisplayed before any check, whatever key ended the field.
  ShowMemberNumber(terminal, *member);
  Entered entered = Entered::kPassed;
  if (EndedByKey(key, &entered)) return entered;
  // Only an Enter ending is checked against "0000"; a key ending passes a zero number through.
  if (value == "0000") return Refuse(terminal, kMustNotBeZero);
  return Entered::kPassed;
}

Entered EnterMemberSuffix(platform::Terminal& terminal, MemberRecord* member) {
  std::string value = member->member_suffix;
  const KeyStatus key = platform::AcceptField(terminal, kSuffixField, &value);
  member->member_suffix = value;
  Entered entered = Entered::kPassed;
  if (EndedByKey(key, &entered)) return entered;
  // A zero suffix is reset to "1" and shown emphasised before the refusal, so the field is asked
  // again from "1".
  if (value == "0") {
    member->member_suffix = "1";
    terminal.Display(kSuffixField.line, kSuffixField.col, member->member_suffix, true);
    return Refuse(terminal, kMustNotBeZero);
  }
  return Entered::kPassed;
}

Entered EnterMemberName(platform::Terminal& terminal, MemberRecord* member, bool blank_allowed) {
  const KeyStatus key = platform::AcceptField(terminal, kNameField, &member->member_name);
  Entered entered = Entered::kPassed;
  if (EndedByKey(key, &entered)) return entered;
  // The blank check runs before upper-casing, and only an Enter ending upper-cases and redisplays
  // the name.
  if (!blank_allowed && AllBlank(member->member_name)) return Refuse(terminal, kMustNotBeBlank);
  member->member_name = platform::ToUpper(member->member_name);
  terminal.Display(kNameField.line, kNameField.col, member->member_name, true);
  return Entered::kPassed;
}

Entered EnterMemberStatus(platform::Terminal& terminal, MemberRecord* member) {
  const KeyStatus key = platform::AcceptField(terminal, kStatusField, &member->member_status);
  Entered entered = Entered::kPassed;
  if (!EndedByKey(key, &entered)) {
    const std::string status = platform::ToUpper(member->member_status);
    // After Enter, "a" or "i" is stored upper-cased. Anything else, blank included, is refused
    // without changing the stored text.
    if (status == "A" || status == "I") {
      member->member_status = status;
    } else {
      entered = Entered::kRefused;
    }
  }
  // Shown again after every ending, so an accepted lower-case letter appears in upper case;
  // a refused one clears the label.
  ShowMemberStatus(terminal, *member);
  if (entered == Entered::kRefused) return Refuse(terminal, kActiveOrInactive);
  return entered;
}

Entered EnterAccountNumber(platform::Terminal& terminal, MemberRecord* member) {
  return EnterText(terminal, kAccountField, &member->account_number);
}

Entered EnterComment1(platform::Terminal& terminal, MemberRecord* member) {
  return EnterText(terminal, kComment1Field, &member->comment_1);
}

Entered EnterComment2(platform::Terminal& terminal, MemberRecord* member) {
  return EnterText(terminal, kComment2Field, &member->comment_2);
}

const FieldEntry kDetailFields[5] = {EnterRequiredName, EnterAccountNumber, EnterMemberStatus,
                                     EnterComment1, EnterComment2};

char AskAnswer(platform::Terminal& terminal, std::string_view prompt, int answer_col,
               std::string_view answers) {
  // The prompt is shown once; a rejected answer is asked again without redrawing it.
  shared::ShowMessage(terminal, prompt);
  const Field field{shared::kMessageLine, answer_col, 1, FieldKind::kText, true};
  for (;;) {
    // Each try starts blank, so a rejected letter is not kept in the field.
    std::string value = " ";
    const KeyStatus key = platform::AcceptField(terminal, field, &value);
    // Keys other than Enter, Esc and function keys included, never end the question.
    if (!key.enter()) continue;
    // Upper-cased first, so "y" matches "YN".
    const char answer = platform::ToUpper(value)[0];
    if (answer != ' ' && answers.find(answer) != std::string_view::npos) return answer;
  }
}

bool AskSave(platform::Terminal& terminal, std::string_view prompt, int answer_col) {
  if (AskAnswer(terminal, prompt, answer_col, "SR") == 'S') return true;
  // On Revise the field legend replaces the prompt so entry can go on.
  shared::ShowMessage(terminal, kFieldLegend);
  return false;
}

bool AskQuit(Session& session, std::string_view prompt, int answer_col) {
  if (AskAnswer(session.terminal(), prompt, answer_col, "QR") == 'Q') {
    session.quit_flag = kQuit;
    return true;
  }
  // Resume sets kGoOn, replacing a kQuit set earlier, for example by a delete.
  session.quit_flag = kGoOn;
  shared::ShowMessage(session.terminal(), kFieldLegend);
  return false;
}

}  // namespace members
