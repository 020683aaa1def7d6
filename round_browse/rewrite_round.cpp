// Rewriting the current round.
#include "round_browse/rewrite_round.h"

#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_browse {

void RewriteRound(BrowseContext& context) {
  shared::Program& program = context.program;
  context.stored = context.round;
  const platform::FileStatus status = program.rounds().Rewrite(context.round);
  if (!status.ok()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kRewrite,
                             status);
  }
  shared::ShowMessage(program.terminal(), kRoundChanged);
  shared::ClockPause(program);  // commits the change before the message is shown
}

}  // namespace round_browse
