// Deleting the current round.
#include "round_browse/delete_round.h"

#include "round_browse/browse_screen.h"
#include "round_browse/prompts.h"
#include "shared/clock_pause.h"
#include "shared/screen_frame.h"

namespace round_browse {
namespace {

constexpr int kDeleteAnswerCol = 30;

}  // namespace

void DeleteRound(BrowseContext& context) {
  shared::Program& program = context.program;
  platform::Terminal& terminal = program.terminal();
  if (AskChoice(terminal, kDeleteQuestion, kDeleteAnswerCol, "YN") == 'N') {
    shared::ShowMessage(terminal, kNoDelete);
    shared::ClockPause(program);
  } else {
    const platform::FileStatus status = program.rounds().Delete(context.round.primary_key());
    if (status.exact_ok()) {
      context.deleted = true;
      shared::ShowMessage(terminal, kRecordDeletedMessage);
      shared::ClockPause(program);  // commits the delete before the message is shown
    } else {
      // A round already deleted ("23") or a delete the file refused: the program goes on.
      shared::MessageAndPause(terminal, kCouldNotDelete);
    }
  }
  shared::ShowMessage(terminal, kBrowseLegend);
}

}  // namespace round_browse
