// Modify of the current round through the scorecard grid.
#include "round_browse/modify_round.h"

#include "round_browse/browse_screen.h"
#include "round_browse/prompts.h"
#include "round_browse/rewrite_round.h"
#include "round_entry/grid/cell_entry.h"
#include "round_entry/grid/field_sequence.h"
#include "shared/screen_frame.h"

namespace round_browse {
namespace {

using scorecard::FieldOutcome;

// The answer column sits two past the end of the question as shown from column 3: the 30-character
// "Quit MODIFY?  Q=Quit, R=Resume" ends at column 32, so the answer goes at 34.
constexpr int kQuitAnswerCol = 34;
// The 31-character save question ends at column 33, so its answer goes at 35.
constexpr int kSaveAnswerCol = 35;

// S rewrites the round and moves past the last field, which ends the sequence. R puts the modify
// legend back and steps back to the last grid cell, which is GREEN of hole 9 on a front nine.
FieldOutcome EnterSavePrompt(BrowseContext& context) {
  platform::Terminal& terminal = context.program.terminal();
  if (AskChoice(terminal, kSaveChanges, kSaveAnswerCol, "SR") == 'S') {
    RewriteRound(context);
    return FieldOutcome::Next();
  }
  shared::ShowMessage(terminal, kModifyLegend);
  return FieldOutcome::Previous();
}

// F7: the hole-label mode switches and the half holding the field (the last cell's half for
// the save prompt) is drawn again.
void Toggle(BrowseContext& context, int field, int cells) {
  const char round_type = context.round.round_type[0];
  context.grid.ToggleLabelMode();
  // A field above |cells| is the save prompt, so the half of the last cell is drawn.
  context.grid.DrawHalf(scorecard::HalfOfCell(round_type, field > cells ? cells : field),
                        context.round, context.course);
}

}  // namespace

void ModifyRound(BrowseContext& context) {
  if (RefuseIfDeleted(context)) return;
  platform::Terminal& terminal = context.program.terminal();
  shared::ShowMessage(terminal, kModifyLegend);
  const char round_type = context.round.round_type[0];
  // An eighteen-hole round may be showing holes 10-18 after F3. The sequence starts on hole 1, so
  // holes 1-9 are drawn first.
  if (round_type == scorecard::kEighteenHoles) {
    context.grid.DrawHalf(scorecard::Half::kHoles1To9, context.round, context.course);
  }
  const int cells = scorecard::CellCount(round_type);
  // Fields 1 to |cells| are grid cells, five per hole (45 for nine holes), and field |cells| + 1
  // is the save prompt.
  const scorecard::FieldSequence sequence{
      cells + 1,
      {kQuitModify, kQuitAnswerCol, kModifyLegend},
      [&context, cells](int field) { Toggle(context, field, cells); }};
  const scorecard::SequenceEnd end = scorecard::RunFieldSequence(
      terminal, sequence, 1, [&context, cells](int field) {
        if (field > cells) return EnterSavePrompt(context);
        return scorecard::EnterCell(context.grid, field, &context.round, context.course,
                                    kModifyLegend);
      });
  // Only a quit restores the stored copy. After a save, RewriteRound has already made the stored
  // copy equal to the round.
  if (end == scorecard::SequenceEnd::kQuit) context.round = context.stored;
  context.grid_half = scorecard::Half::kHoles1To9;
  ShowCurrentRound(context);
}

}  // namespace round_browse
