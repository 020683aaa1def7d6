// The save prompt and the write of a new round.
#include "round_entry/save_round.h"

#include "round_entry/header_fields.h"
#include "round_entry/round_number.h"
#include "round_entry/round_screen.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_entry {
namespace {

// Writes the new round; false when it cannot be saved under any number of 1-9.
// A "22" means another terminal saved a round with the same key since the number was
// searched: the search runs again and the round is saved under the lowest number still free.
bool SaveRound(RoundContext& context) {
  shared::Program& program = context.program;
  platform::Terminal& terminal = program.terminal();
  platform::FileStatus status = program.rounds().Write(context.round);
  while (status.duplicate_key()) {
    switch (AssignRoundNumber(program.rounds(), context.round_type, &context.round, &status)) {
      case RoundNumberResult::kFailed:
        shared::FatalScreenError(program, shared::DataFile::kRounds,
                                 shared::FileOperation::kRead, status);
      case RoundNumberResult::kAllTaken:
        shared::MessageAndPause(terminal, kTooManyRounds);
        shared::ShowMessage(terminal, kKeyLegend);
        return false;
      case RoundNumberResult::kAssigned:
        break;
    }
    terminal.Display(9, 48, context.round.round_number, true);
    status = program.rounds().Write(context.round);
  }
  if (!status.ok()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kWrite,
                             status);
  }
  shared::ShowMessage(terminal, kRoundAdded);
  shared::ClockPause(program);  // commits the round before the message is shown
  return true;
}

}  // namespace

scorecard::FieldOutcome EnterSavePrompt(RoundContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  shared::ShowMessage(terminal, kSaveQuestion);
  for (;;) {
    const char answer = shared::OneCharacterEntry(terminal, shared::kMessageLine, 33);
    if (answer == 'S' || answer == 's') {
      if (SaveRound(context)) return scorecard::FieldOutcome::Next();
      return scorecard::FieldOutcome::JumpTo(kMemberNumberField);
    }
    if (answer == 'R' || answer == 'r') {
      shared::ShowMessage(terminal, kKeyLegend);
      return scorecard::FieldOutcome::Previous();
    }
  }
}

}  // namespace round_entry
