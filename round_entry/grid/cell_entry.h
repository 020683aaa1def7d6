// Entry of one scorecard cell: the input at the cell's position, its check and message,
// and the totals of its statistic recomputed whether the check passed or not.
#pragma once

#include <string_view>

#include "round_entry/grid/field_sequence.h"
#include "round_entry/grid/scorecard_grid.h"
#include "shared/course_file.h"
#include "shared/round_file.h"

namespace scorecard {

// Enters cell |cell| (1-based, see CellOf) of |*round|. First draws the half that holds the
// cell when another half is shown (an eighteen-hole round switches halves between hole 9
// and hole 10 this way). SCORE and PUTTS take a digit, the marks any character, presented
// with the current value. A function key returns at once as FieldOutcome::Key and leaves
// the record as it was (an unchecked character is discarded). After Enter the value goes
// into the record and is checked (CheckCell); a failure shows its message on the message
// line, the enter pause and then |key_legend|, and gives Stay; a pass gives Next. Either
// way the cell shows the value now in the record and the statistic's totals are shown again.
FieldOutcome EnterCell(ScorecardGrid& grid, int cell, shared::RoundRecord* round,
                       const shared::CourseRecord& course, std::string_view key_legend);

}  // namespace scorecard
