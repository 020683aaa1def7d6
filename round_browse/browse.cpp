// The browse loop and paging through the rounds.
#include "round_browse/browse.h"

#include <string>

#include "platform/field_entry.h"
#include "round_browse/accounting_date.h"
#include "round_browse/browse_screen.h"
#include "round_browse/delete_round.h"
#include "round_browse/modify_round.h"
#include "round_browse/prompts.h"
#include "shared/fatal_error.h"
#include "shared/screen_frame.h"

namespace round_browse {
namespace {

constexpr int kBrowseAnswerCol = 76;

[[noreturn]] void FatalRead(BrowseContext& context, platform::FileStatus status) {
  shared::FatalScreenError(context.program, shared::DataFile::kRounds,
                           shared::FileOperation::kRead, status);
}

// |round| becomes the current round and its stored copy, the deleted flag goes off, and it
// is shown.
void MakeCurrent(BrowseContext& context, const shared::RoundRecord& round) {
  context.round = round;
  context.stored = round;
  context.deleted = false;
  ShowCurrentRound(context);
}

// The read next that follows a successful start; anything but "00" is fatal.
void ReadAfterStart(BrowseContext& context) {
  shared::RoundRecord round;
  const platform::FileStatus status = context.program.rounds().ReadNext(&round);
  if (!status.exact_ok()) FatalRead(context, status);
  MakeCurrent(context, round);
}

// After "No More Records In The Direction You Are Going!": the start by |relation| on the
// current round's key finds the round to stay on; when it finds none the file is empty and
// the program ends.
void Reposition(BrowseContext& context, platform::Relation relation) {
  const platform::FileStatus status = context.program.rounds().Start(
      shared::kRoundPrimaryKey, relation, context.round.primary_key());
  if (status.not_found()) {
    platform::Terminal& terminal = context.program.terminal();
    shared::MessageAndPause(terminal, kNoRoundsLeft);
    context.quit = true;
    return;
  }
  if (!status.exact_ok()) FatalRead(context, status);
  ReadAfterStart(context);
}

void SwitchHalf(BrowseContext& context) {
  if (context.round.round_type[0] != scorecard::kEighteenHoles) return;
  context.grid_half = context.grid_half == scorecard::Half::kHoles1To9
                          ? scorecard::Half::kHoles10To18
                          : scorecard::Half::kHoles1To9;
  context.grid.DrawHalf(context.grid_half, context.round, context.course);
}

}  // namespace

void PreviousRound(BrowseContext& context) {
  const platform::FileStatus status = context.program.rounds().Start(
      shared::kRoundPrimaryKey, platform::Relation::kLess, context.round.primary_key());
  if (status.exact_ok()) {
    ReadAfterStart(context);
    return;
  }
  // "23": no round before this one. Any other failure of the start is a failure of the file.
  if (!status.not_found()) FatalRead(context, status);
  Tell(context.program.terminal(), kNoMoreRecords, kBrowseLegend);
  Reposition(context, platform::Relation::kNotLess);
}

void NextRound(BrowseContext& context) {
  shared::RoundRecord round;
  const platform::FileStatus status = context.program.rounds().ReadNext(&round);
  if (status.exact_ok()) {
    MakeCurrent(context, round);
    return;
  }
  if (!status.at_end()) FatalRead(context, status);
  Tell(context.program.terminal(), kNoMoreRecords, kBrowseLegend);
  Reposition(context, platform::Relation::kNotGreater);
}

void Browse(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  context.grid_half = scorecard::Half::kHoles1To9;
  context.deleted = false;
  context.grid.DrawFrame();
  ShowCurrentRound(context);
  while (!context.quit) {
    std::string typed = " ";
    const platform::KeyStatus key = platform::AcceptField(
        terminal, {shared::kMessageLine, kBrowseAnswerCol, 1, platform::FieldKind::kText, true},
        &typed);
    // A character typed at the prompt has no effect; only function keys act.
    if (key.key_class != '1') continue;
    switch (key.key_number) {
      case 0:
      case 4: return;
      case 1: PreviousRound(context); break;
      case 2: NextRound(context); break;
      case 3: SwitchHalf(context); break;
      case 5: ModifyRound(context); break;
      case 6: DeleteRound(context); break;
      case 7: ChangeAccountingDate(context); break;
      default: break;
    }
  }
}

}  // namespace round_browse
