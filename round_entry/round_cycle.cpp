// The round cycle: one round from the fresh screen to its save or the quit.
#include "round_entry/round_cycle.h"

#include <string>

#include "round_entry/grid/cell_entry.h"
#include "round_entry/header_fields.h"
#include "round_entry/round_screen.h"
#include "round_entry/save_round.h"
#include "shared/date_check.h"

namespace round_entry {
namespace {

using scorecard::FieldOutcome;

// F7: the hole-label mode switches and the half holding the cursor's field is drawn again;
// during the header phase nothing happens.
void Toggle(RoundContext& context, int field) {
  if (context.header_phase) return;
  const int cell = field - kHeaderFields;
  const int cells = scorecard::CellCount(context.round_type);
  scorecard::Half half = scorecard::FirstHalf(context.round_type);
  if (cell >= 1) half = scorecard::HalfOfCell(context.round_type, cell > cells ? cells : cell);
  context.grid.ToggleLabelMode();
  context.grid.DrawHalf(half, context.round, context.course);
}

FieldOutcome EnterField(RoundContext& context, int field) {
  switch (field) {
    case kMemberNumberField: return EnterMemberNumber(context);
    case kMemberSuffixField: return EnterMemberSuffix(context);
    case kDatePlayedField: return EnterDatePlayed(context);
    case kTeeAreaField: return EnterTeeArea(context);
    default: break;
  }
  if (field == context.save_field()) return EnterSavePrompt(context);
  return scorecard::EnterCell(context.grid, field - kHeaderFields, &context.round,
                              context.course, kKeyLegend);
}

}  // namespace

shared::RoundRecord NewRoundRecord(std::string_view working_date, char round_type) {
  shared::RoundRecord round;  // zero scores and putts, blank flags, tee area "2"
  round.member_number = "0000";
  round.member_suffix = "1";
  round.tee_area = "2";
  round.round_type = std::string(1, round_type);
  round.accounting_date = shared::EntryToStored(working_date);
  return round;
}

bool RunRound(RoundContext& context) {
  context.header_phase = true;
  context.round = NewRoundRecord(context.program.working_date(), context.round_type);
  DrawRoundScreen(context);
  const scorecard::FieldSequence sequence{
      context.save_field(),
      {kQuitQuestion, kQuitAnswerCol, kKeyLegend},
      [&context](int field) { Toggle(context, field); }};
  const scorecard::SequenceEnd end = scorecard::RunFieldSequence(
      context.program.terminal(), sequence, kMemberNumberField,
      [&context](int field) { return EnterField(context, field); });
  return end == scorecard::SequenceEnd::kQuit;
}

}  // namespace round_entry
