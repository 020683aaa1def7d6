// Entry of one scorecard cell.
#include "round_entry/grid/cell_entry.h"

#include <string>

#include "platform/field_entry.h"
#include "round_entry/grid/cell_check.h"
#include "shared/screen_frame.h"

namespace scorecard {

// The cell number is turned into a hole and statistic using the first character of round_type.
// This function works together with RunFieldSequence, which acts on the returned outcome.
FieldOutcome EnterCell(ScorecardGrid& grid, int cell, shared::RoundRecord* round,
                       const shared::CourseRecord& course, std::string_view key_legend) {
  const char round_type = round->round_type[0];
  const Half half = HalfOfCell(round_type, cell);
  if (grid.half() != half) grid.DrawHalf(half, *round, course);

  const GridCell at = CellOf(round_type, cell);
  // A reference into the record's string, so the assignment below and CheckCell's fairway rewrite
  // land in the round itself. For example, cell 46 of an eighteen-hole round is hole 10, which is
  // index 9.
  char& stored = HoleValues(*round, at.statistic)[static_cast<size_t>(at.hole - 1)];
  const bool digit = at.statistic == Statistic::kScore || at.statistic == Statistic::kPutts;
  const platform::Field field{StatisticLine(at.statistic), HoleColumn(at.hole), 1,
                              digit ? platform::FieldKind::kDigit : platform::FieldKind::kText,
                              true};
  // Seeded with the stored character so the field opens showing the current value.
  std::string value(1, stored);
  const platform::KeyStatus key = platform::AcceptField(grid.terminal(), field, &value);
  if (!key.enter()) {
    // Left without Enter: no check runs, so the typed character does not reach the record.
    grid.ShowCell(at.hole, at.statistic, *round);
    return FieldOutcome::Key(key);
  }

  // Stored before the check, so a failing value also stays in the record and CheckCell can replace
  // a par-3 fairway mark in place.
  stored = value[0];
  const CellCheckResult check = CheckCell(at.statistic, course.par_of(at.hole), &stored);
  // Drawn after the check so that a rewritten '-' is what the cell shows.
  grid.ShowCell(at.hole, at.statistic, *round);
  if (!check.passed) {
    platform::Terminal& terminal = grid.terminal();
    shared::MessageAndPause(terminal, check.message);
    shared::ShowMessage(terminal, key_legend);
  }
  // A failing value stays in the record, so the totals count it. A score of 8 that fails still
  // totals 8.
  grid.ShowTotals(at.statistic, *round, course);
  return check.passed ? FieldOutcome::Next() : FieldOutcome::Stay();
}

}  // namespace scorecard
