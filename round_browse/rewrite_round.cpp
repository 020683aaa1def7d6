// Rewriting the current round.
#include "round_browse/rewrite_round.h"

#include "shared/clock_pause.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_browse {

void RewriteRound(BrowseContext& context) {
  shared::Program& program = context.program;
  context.stored = context.round;
  platform::FileStatus status = program.rounds().Rewrite(context.round);
  // The change is made durable before the user is told about it: the clock pause that
  // follows reads no key, so nothing else would commit it first.
  if (status.ok()) status = program.rounds().Commit();
  if (!status.ok()) {
    shared::FatalScreenError(program, shared::DataFile::kRounds, shared::FileOperation::kRewrite,
                             status);
  }
  shared::ShowMessage(program.terminal(), kRoundChanged);
  shared::ClockPause(program);
}

}  // namespace round_browse
