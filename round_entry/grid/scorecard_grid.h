// The scorecard grid on the screen (lines 10-22): the frame, the row labels, line 11 with
// hole numbers or pars, the nine values of every statistic and the totals column; and the
// preparation of a round's values for it (fairway applicability and totals).
#pragma once

#include "platform/terminal.h"
#include "round_entry/grid/grid_layout.h"
#include "shared/course_file.h"
#include "shared/round_file.h"
#include "shared/round_totals.h"

namespace scorecard {

// What line 11 shows over the cells: hole numbers (with "  TOTALS ") or the hole pars
// (with the par totals).
enum class LabelMode { kHoleNumbers, kPar };

// Prepare grid values: the fairway applicability pass over the holes of the round's round
// type (a par-3 hole's fairway flag becomes "-", a "-" on any other hole a space), then
// every total. Holes the round type does not cover are left as they are.
shared::RoundTotals PrepareGridValues(const shared::CourseRecord& course,
                                      shared::RoundRecord* round);

// The grid of one program's screen. It remembers the hole-label mode and the half drawn
// last; the records are passed to every call, so the caller may replace them at will.
class ScorecardGrid {
 public:
  // The terminal must outlive the grid.
  explicit ScorecardGrid(platform::Terminal& terminal) : terminal_(terminal) {}

  LabelMode label_mode() const { return label_mode_; }
  void set_label_mode(LabelMode mode) { label_mode_ = mode; }
  void ToggleLabelMode();
  // The half drawn last (holes 1-9 before anything was drawn).
  Half half() const { return half_; }

  // The empty grid frame: the grid lines of lines 10-22, blanks between.
  void DrawFrame();
  // Labels, line 11 in the current label mode, every value of |half| emphasised, and all
  // totals of |round| (those of the round type; a nine-hole round only its own nine).
  void DrawHalf(Half half, const shared::RoundRecord& round, const shared::CourseRecord& course);
  // The totals of one statistic's row, recomputed from |round| (9 blanks at column 69
  // first). A failed cell check leaves the refused value in the totals until corrected.
  void ShowTotals(Statistic statistic, const shared::RoundRecord& round,
                  const shared::CourseRecord& course);
  // The value of one cell, emphasised, at its position (whatever half is shown).
  void ShowCell(int hole, Statistic statistic, const shared::RoundRecord& round);

  platform::Terminal& terminal() { return terminal_; }

 private:
  void ShowLineEleven(Half half, const shared::RoundRecord& round,
                      const shared::CourseRecord& course);

  platform::Terminal& terminal_;
  LabelMode label_mode_ = LabelMode::kHoleNumbers;
  Half half_ = Half::kHoles1To9;
};

}  // namespace scorecard
