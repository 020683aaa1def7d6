// The round header fields.
#include "round_entry/header_fields.h"

#include <string>

#include "platform/field_entry.h"
#include "round_entry/round_number.h"
#include "round_entry/round_screen.h"
#include "shared/date_check.h"
#include "shared/fatal_error.h"
#include "shared/member_file.h"
#include "shared/screen_frame.h"
#include "shared/tee_area_name.h"

namespace round_entry {
namespace {

using scorecard::FieldOutcome;

// A user mistake: the message, the enter pause and the key legend again.
void Tell(RoundContext& context, std::string_view message) {
  // The key legend is shown again after the pause, so the message line does not keep the error.
  platform::Terminal& terminal = context.program.terminal();
  shared::MessageAndPause(terminal, message);
  shared::ShowMessage(terminal, kKeyLegend);
}

platform::KeyStatus Accept(RoundContext& context, platform::Field field, std::string* value) {
  return platform::AcceptField(context.program.terminal(), field, value);
}

void ShowTeeName(RoundContext& context) {
  // The name is looked up from the first character of the round's tee area and shown at 9/67.
  context.program.terminal().Display(9, 67, shared::TeeAreaName(context.round.tee_area[0]));
}

// Steps after an accepted tee area: round number, the tee area's course record, the grid.
FieldOutcome OpenGrid(RoundContext& context) {
  shared::Program& program = context.program;
  platform::FileStatus status;
  // When the round type has no free round number, the entry goes back to the member number field
  // and the grid is not opened.
  switch (AssignRoundNumber(program.rounds(), context.round_type, &context.round, &status)) {
    case RoundNumberResult::kFailed:
      shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kRead,
                               status);
    case RoundNumberResult::kAllTaken:
      Tell(context, kTooManyRounds);
      return FieldOutcome::JumpTo(kMemberNumberField);
    case RoundNumberResult::kAssigned:
      break;
  }
  // The assigned number is shown emphasised at 9/48 before the course record is read.
  program.terminal().Display(9, 48, context.round.round_number, true);

  // The course record is keyed by the tee area just accepted; any status other than exact_ok ends
  // in FatalScreenError.
  status = program.course().Read(context.round.tee_area, &context.course);
  if (!status.exact_ok()) {
    shared::FatalScreenError(program, shared::DataFile::kCourse, shared::FileOperation::kRead,
                             status);
  }
  // Hole values typed before stay; only fairway applicability and totals follow the tee area.
  scorecard::PrepareGridValues(context.course, &context.round);
  context.grid.DrawFrame();
  // The grid opens on the round type's first half: holes 10-18 for a back-nine round.
  context.grid.DrawHalf(scorecard::FirstHalf(context.round_type), context.round, context.course);
  shared::ShowMessage(program.terminal(), kKeyLegend);
  context.header_phase = false;
  return FieldOutcome::Next();
}

}  // namespace

FieldOutcome EnterMemberNumber(RoundContext& context) {
  // The number is presented as MemberNumberDisplay shows it. The record changes only on Enter, but
  // ShowMemberNumber redraws the field after any key.
  std::string value = shared::MemberNumberDisplay(context.round.member_number);
  const platform::KeyStatus key =
      Accept(context, {7, 20, 4, platform::FieldKind::kNumber, true}, &value);
  if (key.enter()) context.round.member_number = value;
  ShowMemberNumber(context);
  if (!key.enter()) return FieldOutcome::Key(key);
  // "0000" is refused without a message: the cursor stays on the field.
  return value == "0000" ? FieldOutcome::Stay() : FieldOutcome::Next();
}

FieldOutcome EnterMemberSuffix(RoundContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  std::string value = context.round.member_suffix;
  const platform::KeyStatus key =
      Accept(context, {7, 27, 1, platform::FieldKind::kDigit, true}, &value);
  // On any key other than Enter, the stored suffix is redrawn and the typed digit is discarded.
  if (!key.enter()) {
    terminal.Display(7, 27, context.round.member_suffix, true);
    return FieldOutcome::Key(key);
  }
  // A zero is replaced by 1 and the cursor stays, so the member is not looked up until the user
  // presses Enter again.
  if (value == "0") {
    context.round.member_suffix = "1";
    terminal.Display(7, 27, context.round.member_suffix, true);
    return FieldOutcome::Stay();
  }
  context.round.member_suffix = value;

  shared::MemberRecord member;
  const platform::FileStatus status =
      context.program.members().Read(context.round.member_id(), &member);
  // A missing member blanks the 30-character name area and sends the cursor back to the member
  // number.
  if (status.not_found()) {
    terminal.Display(7, 45, std::string(30, ' '), true);
    Tell(context, kMemberNotFound);
    return FieldOutcome::JumpTo(kMemberNumberField);
  }
  if (!status.exact_ok()) {
    shared::FatalScreenError(context.program, shared::DataFile::kMembers,
                             shared::FileOperation::kRead, status);
  }
  terminal.Display(7, 45, member.member_name, true);
  // An inactive member's name stays on the screen with the message, and the cursor goes back to
  // field 1.
  if (member.active()) return FieldOutcome::Next();
  Tell(context, kMemberNotActive);
  return FieldOutcome::JumpTo(kMemberNumberField);
}

FieldOutcome EnterDatePlayed(RoundContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  // The field is 8 characters wide for entry, but its MM/DD/YYYY display is 10, so all 10 columns
  // are blanked first.
  terminal.Display(9, 22, std::string(10, ' '));
  const platform::KeyStatus key =
      Accept(context, {9, 22, 8, platform::FieldKind::kText, true}, &context.date_entry);
  FieldOutcome outcome = FieldOutcome::Key(key);
  if (key.enter()) {
    // DateCheck is handed the terminal. After a refused date the key legend is shown again and the
    // cursor stays.
    if (shared::DateCheck(terminal, context.date_entry) == shared::kDateValid) {
      context.round.date_played = shared::EntryToStored(context.date_entry);
      outcome = FieldOutcome::Next();
    } else {
      shared::ShowMessage(terminal, kKeyLegend);
      outcome = FieldOutcome::Stay();
    }
  }
  // The buffer is redrawn in display form after every key, whether or not the date was accepted.
  terminal.Display(9, 22, shared::EntryToDisplay(context.date_entry), true);
  return outcome;
}

FieldOutcome EnterTeeArea(RoundContext& context) {
  ShowTeeName(context);
  std::string value = context.round.tee_area;
  const platform::KeyStatus key =
      Accept(context, {9, 64, 1, platform::FieldKind::kDigit, true}, &value);
  FieldOutcome outcome = FieldOutcome::Key(key);
  if (key.enter()) {
    // The value is one digit, so this string comparison accepts exactly "1", "2" and "3".
    if (value >= "1" && value <= "3") {
      context.round.tee_area = value;
      outcome = OpenGrid(context);
    } else {
      // Any other digit resets the tee area to 2 and the cursor stays on the field.
      context.round.tee_area = "2";
      context.program.terminal().Display(9, 64, context.round.tee_area, true);
      Tell(context, kTeeAreaMessage);
      outcome = FieldOutcome::Stay();
    }
  } else {
    context.program.terminal().Display(9, 64, context.round.tee_area, true);
  }
  // Redrawn after the entry, so the name matches the accepted or reset tee area.
  ShowTeeName(context);
  return outcome;
}

}  // namespace round_entry
