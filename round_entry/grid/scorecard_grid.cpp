// Drawing the scorecard grid and preparing a round's values for it.
#include "round_entry/grid/scorecard_grid.h"

#include <string>

#include "shared/edit_pattern.h"
#include "shared/screen_frame.h"

namespace scorecard {
namespace {

constexpr int kLabelCol = 3;
constexpr int kTotalsCol = 69;
constexpr int kHoleNumberLine = 11;

int FirstHole(Half half) { return half == Half::kHoles1To9 ? 1 : 10; }

// |value| as |width| digits with leading zeros shown as spaces (the last digit always shown).
std::string Spaced(int value, int width) {
  // Zero-padding to |width| and then taking the last |width| characters keeps only the low digits
  // of a wider value. Spaced(7, 2) gives "07", then " 7"; Spaced(162, 2) would give "62".
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) {
    digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  }
  return shared::LeadingZerosAsSpaces(digits.substr(digits.size() - static_cast<size_t>(width)));
}

// Only the last digit is kept, so a value of 10 would show as "0".
std::string Digit(int value) { return std::to_string(value % 10); }

// The green case breaks out of the switch to the final return, so every statistic returns a count.
int Count(const shared::NineTotals& nine, Statistic statistic) {
  switch (statistic) {
    case Statistic::kScore: return nine.score;
    case Statistic::kPutts: return nine.putts;
    case Statistic::kPenalty: return nine.penalties;
    case Statistic::kFairway: return nine.fairways;
    case Statistic::kGreen: break;
  }
  return nine.greens;
}

}  // namespace

// Only holes of the round's type are touched. A par-3 hole's fairway becomes '-', and a '-' left
// on a hole that is not par 3 becomes a blank. In the tests, a front nine with four par-3 holes
// counts 5 fairway holes.
shared::RoundTotals PrepareGridValues(const shared::CourseRecord& course,
                                      shared::RoundRecord* round) {
  const char round_type = round->round_type[0];
  for (int hole = 1; hole <= 18; ++hole) {
    if (!Covers(round_type, hole)) continue;
    char& fairway = round->fairway[static_cast<size_t>(hole - 1)];
    if (course.par_of(hole) == '3') {
      fairway = '-';
    } else if (fairway == '-') {
      fairway = ' ';
    }
  }
  // The totals are computed after the pass, so they see the fairway characters it just changed.
  return shared::ComputeRoundTotals(*round, course.hole_par);
}

void ScorecardGrid::ToggleLabelMode() {
  label_mode_ = label_mode_ == LabelMode::kHoleNumbers ? LabelMode::kPar : LabelMode::kHoleNumbers;
}

void ScorecardGrid::DrawFrame() {
  using shared::GridLine;
  shared::DrawGridLine(terminal_, 10, GridLine::kTop);
  for (int line = 11; line <= 21; line += 2) shared::DrawGridLine(terminal_, line, GridLine::kSide);
  for (int line = 12; line <= 20; line += 2) {
    shared::DrawGridLine(terminal_, line, GridLine::kMiddle);
  }
  shared::DrawGridLine(terminal_, 22, GridLine::kBottom);
}

void ScorecardGrid::DrawHalf(Half half, const shared::RoundRecord& round,
                             const shared::CourseRecord& course) {
  // Recorded first, so half() reports this half even while it is being drawn.
  half_ = half;
  for (Statistic statistic : kStatistics) {
    terminal_.Display(StatisticLine(statistic), kLabelCol, StatisticLabel(statistic));
  }
  ShowLineEleven(half, round, course);
  const int first = FirstHole(half);
  for (Statistic statistic : kStatistics) {
    for (int hole = first; hole < first + 9; ++hole) ShowCell(hole, statistic, round);
  }
  // The totals follow the round type, not the half, so drawing holes 10-18 of an eighteen-hole
  // round still shows all of its totals.
  for (Statistic statistic : kStatistics) ShowTotals(statistic, round, course);
}

void ScorecardGrid::ShowLineEleven(Half half, const shared::RoundRecord& round,
                                   const shared::CourseRecord& course) {
  const int first = FirstHole(half);
  if (label_mode_ == LabelMode::kHoleNumbers) {
    terminal_.Display(kHoleNumberLine, kLabelCol, "HOLE #");
    for (int hole = first; hole < first + 9; ++hole) {
      // The two-wide hole number ends at the cell column. For example, hole 1 gives " 1" at
      // columns 15-16 and hole 10 gives "10".
      terminal_.Display(kHoleNumberLine, HoleColumn(hole) - 1, Spaced(hole, 2));
    }
    terminal_.Display(kHoleNumberLine, kTotalsCol, "  TOTALS ");
    return;
  }
  // "PAR   " has the same six-character width as "HOLE #", so it overwrites that label completely.
  terminal_.Display(kHoleNumberLine, kLabelCol, "PAR   ");
  for (int hole = first; hole < first + 9; ++hole) {
    terminal_.Display(kHoleNumberLine, HoleColumn(hole) - 1, "  ");
    terminal_.Display(kHoleNumberLine, HoleColumn(hole), std::string(1, course.par_of(hole)));
  }
  // The nine totals columns are blanked first, because the par totals take a layout that depends
  // on the round type.
  terminal_.Display(kHoleNumberLine, kTotalsCol, std::string(9, ' '));
  switch (round.round_type[0]) {
    case kFrontNine:
      terminal_.Display(kHoleNumberLine, 73, course.front_nine_par);
      break;
    case kBackNine:
      terminal_.Display(kHoleNumberLine, 73, course.back_nine_par);
      break;
    default:
      // For eighteen holes, the front par goes at 69, the back at 72 and the total at 75 with a
      // leading blank. With pars 35 and 36 the tests read "35 36  71".
      terminal_.Display(kHoleNumberLine, 69, course.front_nine_par);
      terminal_.Display(kHoleNumberLine, 72, course.back_nine_par);
      terminal_.Display(kHoleNumberLine, 75, " " + course.total_par);
      break;
  }
}

void ScorecardGrid::ShowCell(int hole, Statistic statistic, const shared::RoundRecord& round) {
  // Each statistic's string holds one character per hole at index hole - 1, so it must hold at
  // least |hole| characters.
  const char value = HoleValues(round, statistic)[static_cast<size_t>(hole - 1)];
  terminal_.Display(StatisticLine(statistic), HoleColumn(hole), std::string(1, value), true);
}

void ScorecardGrid::ShowTotals(Statistic statistic, const shared::RoundRecord& round,
                               const shared::CourseRecord& course) {
  // All totals are recomputed for each row, so DrawHalf computes them five times.
  const shared::RoundTotals totals = shared::ComputeRoundTotals(round, course.hole_par);
  const int line = StatisticLine(statistic);
  // Blanking first means a shorter value leaves no digits of an earlier, longer one.
  terminal_.Display(line, kTotalsCol, std::string(9, ' '));
  const char round_type = round.round_type[0];

  // Every case of this branch returns, so the eighteen-hole layout below is reached only for round
  // type '3'. Any other type shows the back nine's totals for '2' and the front's otherwise.
  if (round_type != kEighteenHoles) {
    // A nine-hole round shows only its own nine.
    const shared::NineTotals& nine = round_type == kBackNine ? totals.back : totals.front;
    switch (statistic) {
      case Statistic::kScore:
      case Statistic::kPutts:
        terminal_.Display(line, 73, Spaced(Count(nine, statistic), 2));
        return;
      case Statistic::kFairway:
        // The fairway count goes at 71, "of" at 73 and the count of fairway holes at 75, for
        // example "  3 of 5 ".
        terminal_.Display(line, 71, Digit(nine.fairways));
        terminal_.Display(line, 73, "of");
        terminal_.Display(line, 75, Spaced(nine.fairway_holes, 2));
        return;
      case Statistic::kPenalty:
      case Statistic::kGreen:
        terminal_.Display(line, 71, Digit(Count(nine, statistic)));
        // Penalties and greens are counted out of a fixed 9 holes.
        terminal_.Display(line, 73, "of 9");
        return;
    }
  }

  switch (statistic) {
    case Statistic::kScore:
      // The front and back totals are two digits at 69 and 72 and the round total three digits at
      // 75, for example "41 36  77".
      terminal_.Display(line, 69, Spaced(totals.front.score, 2));
      terminal_.Display(line, 72, Spaced(totals.back.score, 2));
      terminal_.Display(line, 75, Spaced(totals.round.score, 3));
      return;
    case Statistic::kPutts:
      terminal_.Display(line, 69, Spaced(totals.front.putts, 2));
      terminal_.Display(line, 72, Spaced(totals.back.putts, 2));
      terminal_.Display(line, 76, Spaced(totals.round.putts, 2));
      return;
    case Statistic::kFairway:
      // Over eighteen holes the fairway count widens to two digits at 70, for example " 12 of 14".
      terminal_.Display(line, 70, Spaced(totals.round.fairways, 2));
      terminal_.Display(line, 73, "of");
      terminal_.Display(line, 76, Spaced(totals.round.fairway_holes, 2));
      return;
    case Statistic::kPenalty:
    case Statistic::kGreen:
      terminal_.Display(line, 70, Spaced(Count(totals.round, statistic), 2));
      terminal_.Display(line, 73, "of 18");
      return;
  }
}

}  // namespace scorecard
