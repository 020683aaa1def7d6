// The save prompt and the write of a new round.
#include "round_entry/save_round.h"

#include "round_entry/round_screen.h"
#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_entry {
namespace {

void SaveRound(RoundContext& context) {
  shared::Program& program = context.program;
  const platform::FileStatus status = program.rounds().Write(context.round);
  // "22" cannot come in normal use (the round number was found free just before); it is a
  // failed write like any other status above "02".
  if (!status.ok()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kWrite,
                             status);
  }
  shared::ShowMessage(program.terminal(), kRoundAdded);
  shared::ClockPause(program);  // commits the round before the message is shown
}

}  // namespace

scorecard::FieldOutcome EnterSavePrompt(RoundContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  shared::ShowMessage(terminal, kSaveQuestion);
  for (;;) {
    const char answer = shared::OneCharacterEntry(terminal, shared::kMessageLine, 33);
    if (answer == 'S' || answer == 's') {
      SaveRound(context);
      return scorecard::FieldOutcome::Next();
    }
    if (answer == 'R' || answer == 'r') {
      shared::ShowMessage(terminal, kKeyLegend);
      return scorecard::FieldOutcome::Previous();
    }
  }
}

}  // namespace round_entry
